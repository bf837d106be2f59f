#pragma once

#include <QHash>

#include "cards/CardSet.h"
#include "lists/ListEntry.h"
#include "print/BuildInput.h"
#include "pictures/Pictures.h"

#include "core/Failure.h"

#include <QSize>
#include <QString>

namespace lexicard {

class PrintSurface;
class StepTrap;

// One build of a document: the preview-level values the page builders share
// (CellPadding, GridTop, FreeCol, FreeRow, the page counts) and the builders
// themselves, each appending its pages to the surface. Made afresh by every build.
class PageBuilder
{
public:
    PageBuilder(PrintSurface &surface, const CardSet &set, const CardOptions &options,
                const BuildInput &input);

    // The whole build: fronts, new page, backs; or bingo sheets, then call cards and
    // the call list when the options ask for them.
    BuildResult refreshPages();

    // Page geometry.
    void setMargins(bool front);
    // The margins of the build in twips: given by the input, or as stored.
    QMargins marginTwips() const;
    void alignMargins();
    void readCellPadding();
    void selectFont(int index);
    void drawLines(int numCol, int numRow, int colWidth, int rowHeight, int width);
    // Short marks in the margins at every cell edge of the grid drawLines would draw,
    // never inside it; a side whose margin has no room for them gets none.
    void drawCropMarks(int numCol, int numRow, int colWidth, int rowHeight);
    // A stored length in twips, rounded (halves to even). Fails with 6 when it is
    // larger than any page, before anything is converted.
    // `tooLarge` is the message when it is larger than any page: %1 the value, %2 its unit.
    static int twipsOf(double value, int unit, const char *tooLarge);
    // Fail with a message when the stored margins leave no room on the page, or the
    // cell padding no room in cells of this size: such a page would be blank or off
    // the paper.
    void checkPrintableArea();
    void checkCellRoom(int rowHeight, int colWidth, bool pictures);
    // (available − reduction) / count, halves to even.
    static int cellSize(int available, int count);
    // Smallest P ≥ 1 with P × rows × cols ≥ entries.
    static int pagesFor(int entries, int rows, int cols);

    // Cell placement.
    void placeText(const QString &textString, int row, int col, int rowHeight, int colWidth);
    void placeHeader(const QString &textString, int col, int colWidth);
    // Sets the surface's picture rectangle for the picture in the holder.
    void placePicture(int row, int col, int rowHeight, int colWidth);
    void readFreeSpace();
    void printFreeSpace(int j, int i, int colWidth, int rowHeight);

    // Page builders.
    void printFront();
    void printBack();
    void printBingo();
    void printCallCards();
    void printCallList();

    // Preview-level values.
    int CellPadding = 0;
    int GridTop = 0;
    int FreeCol = -1;
    int FreeRow = -1;
    int FrontPageCount = 0;
    int CallCardPageCount = 0;

    // Natural size of the picture last loaded into the holder (twips).
    QSize holderSize() const { return m_holder; }
    // Loads a picture into the holder (the first of the two loads of a cell).
    void loadHolder(const QString &path);
    // The second load: draws the picture into the rectangle placePicture set.
    void drawPicture(const QString &path);

    // The call list items in list order, before sorting.
    QStringList callListItems() const;
    // Sorted as the call list shows them: alphabetically, letter case ignored.
    static void sortCallList(QStringList &items);

private:
    void caption(const QString &text);
    void flashPages(bool front);
    // Fills the cells of grid page `page` (rows page × rows on), column by column, as
    // text or pictures. Returns false when the trap's answer ends the builder.
    bool fillGridPage(StepTrap &trap, const TextGrid &grid, int page, int rows, int cols,
                      int rowHeight, int colWidth, bool pictures);
    // Loads, places and draws the picture of one cell. False when the trap's answer
    // ends the builder.
    bool pictureCell(StepTrap &trap, const QString &path, int row, int col, int rowHeight,
                     int colWidth);
    void placePicture(int row, int col, int rowHeight, int colWidth, QSize natural, int innerWidth,
                      int innerHeight);
    // Draws the lines of a cell's text block, centred, with the current font.
    void drawTextBlock(StepTrap &trap, const QStringList &lines, int lineHeight, int row, int col,
                       int rowHeight, int colWidth);
    // Wraps a text into lines of at most `available` twips in the current font.
    QStringList wrapWords(const QString &textString, int available) const;
    // The widest line of a block, measured without its outer spaces.
    int widestLine(const QStringList &lines) const;
    // Smaller sizes of the current font, down to 6 pt, until the block fits the padded
    // cell; clipped to the cell at the smallest. Leaves the chosen font current.
    QStringList shrinkToFit(const QString &textString, int rowHeight, int colWidth,
                            int &lineHeight);
    void noteOverflow(const QString &text, int row, int col);
    // Asks once per build about missing pictures; whether the builder goes on.
    bool missingPictureGoesOn(StepTrap &trap, const Failure &failure);
    // Every picture file this build draws that cannot be loaded, sorted.
    QStringList missingPictureFiles();
    // A thin frame in the padded cell with the file's name in it.
    void drawPlaceholder(const QString &path, int row, int col, int rowHeight, int colWidth);
    // The height the preview window's own interface font gives a text.
    int windowFontTextHeight(const QString &text);
    // "Set 4821 · Card 17", small, at the bottom of the current bingo sheet.
    void printCardNumber(int cardNumber);
    // Bingo cards to a sheet: 0 for one card as laid out, else 1 (filling the sheet), 2
    // or 4.
    int bingoCardsPerSheet() const;
    // The margins of each card's place on a sheet, from the page's own margins.
    QList<QMargins> bingoCardPlaces(int perSheet, const QMargins &page, int numberSpace) const;

    PrintSurface &m_surface;
    const CardSet &m_set;
    const CardOptions &m_options;
    const BuildInput &m_input;
    int m_entryCount = 0;
    short m_listKind = 0;
    QSize m_holder;
    PictureCache m_pictures;
    format::PageFormat m_format;
    bool m_shrinkText = false;
    // Fonts grow or shrink with bingo cells that are larger or smaller than the usual.
    double m_fontScale = 1.0;
    PagePlacement m_backPlacement;
    bool m_cropMarks = false;
    bool m_missingDecided = false;
    bool m_missingGoOn = true;
    BuildResult m_overflow;
    QHash<QString, QString> m_captions; // picture path -> caption
};

} // namespace lexicard
