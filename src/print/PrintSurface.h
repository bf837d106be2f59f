#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVarLengthArray>

#include "print/TextMeasure.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QPainter;

namespace lexicard {

class Picture;

// Where a recorded page goes on the paper: its drawing moved by `offset` (twips, right
// and down as the page is read), then turned half round when `turned`. Backs of flash
// cards use it so that they land behind their fronts on a given printer.
struct PagePlacement
{
    QPoint offset;
    bool turned = false;

    bool isNeutral() const { return offset.isNull() && !turned; }
    bool operator==(const PagePlacement &) const = default;
};

// Letter paper, the default page.
inline constexpr int LetterWidthTwips = 12240;
inline constexpr int LetterHeightTwips = 15840;

// One recorded drawing item. Kept small: a document of thousands of pages holds
// hundreds of thousands of them. Coordinates are twips from the page's top left corner.
struct SurfaceItem
{
    enum Kind : std::uint8_t { Text, Line, Picture };
    Kind kind = Text;
    std::uint16_t font = 0; // Text: index into the surface's font table
    std::int32_t a = 0;     // Text: x; Line: x1; Picture: left
    std::int32_t b = 0;     // Text: y (top of the text); Line: y1; Picture: top
    std::int32_t c = 0;     // Line: x2; Picture: right
    std::int32_t d = 0;     // Line: y2; Picture: bottom
    std::int32_t ref = 0;   // Text: string index; Line: pen width; Picture: picture index
};

// How a style a face lacks is made up, alike on every output: the slant of the
// upright outlines (about 12 degrees), and the width of the stroke that thickens
// them, as a part of the em.
inline constexpr double MadeUpSlant = 0.2126;
inline constexpr double MadeUpBoldStroke = 1.0 / 24;

// A font as the page builders set it (texts converted), with what the surface
// needs to measure and draw it. Fonts are interned: every item refers to one entry.
struct SurfaceFont
{
    QString name;     // as stored, e.g. "Arial"
    double size = 12; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QFont font;            // resolved face, for measuring and drawing
    QFontMetricsF metrics; // at 1440 dpi: every length is in twips
    double height = 0;     // height of one line of text
    double ascent = 0;
    QRawFont face;         // the one face drawn, its pixels are twips
    // A style the face lacks, made up as it is drawn (outlines thickened, slanted).
    bool madeUpBold = false;
    bool madeUpItalic = false;
    std::shared_ptr<const TextMeasure> measure; // shapes; widths in twips
    // Width of a text drawn in this font alone (see PrintSurface::textWidthF for a
    // text that may need other fonts).
    double width(QStringView text) const { return measure->width(text); }
    // Whether this font's face has a glyph for `c`.
    bool draws(char32_t c) const;
    // Answers of draws(), kept: Latin-1 in a flat table (-1 = not asked yet), the rest
    // of the basic plane in two bits a character (text of another script asks about
    // thousands, each letter several times), characters past it in a hash.
    mutable std::vector<std::int8_t> latinDrawn;
    mutable QHash<char32_t, bool> drawn;
    mutable std::vector<std::uint8_t> planeDrawn; // per character: 0 not asked, 1 no, 2 yes
};

// Records a document as pages of drawing items in twips, and paints any recorded
// page on any QPainter. The recording side (fonts, margins, text, paragraphs, lines,
// pictures) is what the page builders use; the preview and the print job use only
// the reading side below.
class PrintSurface
{
public:
    PrintSurface();
    ~PrintSurface();
    PrintSurface(const PrintSurface &) = delete;
    PrintSurface &operator=(const PrintSurface &) = delete;

    // --- reading side (stable: the preview window and print job rely on it) ---
    int pageCount() const;
    QSize pageSizeTwips() const; // width and height of every page, in twips
    // Paints page `index` (0-based) with its top-left at the painter's origin,
    // `scale` device units per twip.
    void renderPage(QPainter &painter, int index, double scale) const;

    // Page header text of a page (empty for none), and its recorded items.
    QString pageHeader(int index) const;
    // Where the header's base line starts (twips), and the font it is drawn in.
    QPointF pageHeaderOrigin(int index) const;
    int headerFont() const { return m_headerFont; }
    std::span<const SurfaceItem> pageItems(int index) const;
    PagePlacement pagePlacement(int index) const;
    // Twips of the recorded page to twips of the paper.
    QTransform pageTransform(int index) const;
    const SurfaceFont &font(int index) const { return *m_fonts[std::size_t(index)]; }
    const QString &itemText(const SurfaceItem &item) const { return m_strings[item.ref]; }
    // The file a picture item was loaded from, and the picture.
    QString itemPictureFile(const SurfaceItem &item) const;
    // What a picture item shows, in words (its caption): its alternate text.
    QString itemPictureText(const SurfaceItem &item) const;
    // The language of the document's text (a BCP 47 code), empty when not known.
    QString language() const { return m_language; }
    void setLanguage(const QString &code) { m_language = code; }
    const lexicard::Picture &itemPicture(const SurfaceItem &item) const;

    // A stretch of a text drawn in one font.
    struct FontRun
    {
        int font;
        qsizetype start;
        qsizetype length;
    };
    // A font run and where it starts across, in twips from the line's left end.
    struct PlacedRun
    {
        int font;
        qsizetype start;
        qsizetype length;
        double x;
    };
    // The font runs of one line side by side. Left to right they follow each other; right
    // to left (a line of the program's own text in a right-to-left language) they run
    // from the right end, while a stretch of left-to-right words and numbers keeps its
    // order inside. Each run is shaped in its own direction.
    QVarLengthArray<PlacedRun, 4> placedRuns(int font, QStringView text, bool rightToLeft) const;
    // Whether the page's header runs right to left.
    bool pageHeaderRightToLeft(int index) const;
    // The text cut where a character needs another font than the one before: each
    // face draws only what it has itself, and an italic or serif face may have nothing
    // for a script (boxes instead of Arabic letters). A mark goes with its letter.
    QVarLengthArray<FontRun, 2> fontRuns(int font, QStringView text) const;

    // --- document ---
    void setPageSizeTwips(QSize size);
    // Drops every page and begins page 1; resets margins, columns, alignment, header.
    void startDoc();
    void newPage();
    void endDoc() {}

    // --- page and layout ---
    int pageWidth() const { return m_pageSize.width(); }
    int pageHeight() const { return m_pageSize.height(); }
    int marginLeft() const { return m_marginLeft; }
    int marginRight() const { return m_marginRight; }
    int marginTop() const { return m_marginTop; }
    int marginBottom() const { return m_marginBottom; }
    void setMarginLeft(int twips) { m_marginLeft = twips; }
    void setMarginRight(int twips) { m_marginRight = twips; }
    void setMarginTop(int twips) { m_marginTop = twips; }
    void setMarginBottom(int twips) { m_marginBottom = twips; }
    // Placement of the current page and of the pages that follow it.
    void setPagePlacement(const PagePlacement &placement);
    // Header of the current page and of the pages that follow it.
    void setHeader(const QString &text);
    // Columns for flowing paragraphs (1 to 3 are used).
    void setTextColumns(int columns);
    int textColumns() const { return m_columns; }
    // 0 left, 1 centred.
    void setTextAlign(int alignment) { m_align = alignment; }
    // Whether the program's own texts (headers, and paragraphs given as the program's)
    // run right to left, as in an Arabic interface: their lines then stand at the right.
    // The teacher's words keep their own direction. Kept over startDoc().
    void setProgramRightToLeft(bool on) { m_programRightToLeft = on; }
    bool programRightToLeft() const { return m_programRightToLeft; }
    static constexpr int ColumnSpacing = 180;

    // --- text in the current font ---
    // Texts as stored ("Arial", "12", "False"); a text the surface cannot take
    // fails with a type mismatch and leaves the current font as it was.
    void setFont(const QString &name, const QString &size, const QString &bold,
                 const QString &italic, const QString &underline);
    void setFont(const QString &name, double size, bool bold = false, bool italic = false,
                 bool underline = false);
    const SurfaceFont &currentFont() const { return font(m_currentFont); }
    // The current font as an index of the font table, to set it back later.
    int fontIndex() const { return m_currentFont; }
    void selectFont(int index) { m_currentFont = index; }
    int fontCount() const { return int(m_fonts.size()); }
    int currentY() const { return m_y; }
    void setCurrentX(int twips) { m_x = twips; }
    void setCurrentY(int twips) { m_y = twips; }
    int textWidth(const QString &text) const;
    // Height of the text's lines (one line for a text without line breaks).
    int textHeight(const QString &text) const;
    double textWidthF(const QString &text) const;
    // Draws the text with its top left at the current position; X moves past it.
    void text(const QString &text);
    // The same for a line of the program's own text: right to left when those run so.
    void programText(const QString &text);
    // Flows the text from the current Y within the margins and the current column,
    // wrapping at spaces, moving on to the next column or page when full; leaves Y
    // below it and X at the column's left.
    void paragraph(const QString &text);
    // A paragraph of the program's own text: as paragraph(), but right to left and at
    // the right of the column when the program's texts run so.
    void programParagraph(const QString &text);

    // --- drawing ---
    static constexpr int TwipsPerPixel = 15;
    int twipsPerPixel() const { return TwipsPerPixel; }
    void setPenWidth(int twips) { m_penWidth = twips; }
    int penWidth() const { return m_penWidth; }
    void line(int x1, int y1, int x2, int y2);
    void setPictureRect(int left, int top, int right, int bottom);
    // Left, top, width and height of the picture rectangle.
    QRect pictureRect() const
    {
        return QRect(m_picLeft, m_picTop, m_picRight - m_picLeft, m_picBottom - m_picTop);
    }
    // Draws the picture stretched into the picture rectangle.
    void picture(const std::shared_ptr<const Picture> &picture, const QString &file,
                 const QString &caption = QString());

private:
    struct Page
    {
        std::size_t firstItem = 0;
        QString header;
        int headerTop = 0; // top margin when the header was set
        PagePlacement placement;
        bool headerRightToLeft = false;
    };
    struct PictureRef
    {
        std::shared_ptr<const Picture> picture;
        QString file;
        QString caption;
    };

    int internFont(const QString &name, double size, bool bold, bool italic,
                   bool underline) const;
    // The text cut where a character needs another font than the one before: Qt
    // falls back per character only within a face's own fallbacks, and an italic or
    // serif face may have none for a script (boxes instead of Arabic letters).
    int fallbackFont(int font, char32_t c) const;
    // The colour emoji face at the size of `font`, -1 when none is installed.
    int colourFont(int font) const;
    double widthIn(int font, QStringView text) const;
    void addTextItem(int font, int x, int y, const QString &text);
    std::size_t pageEnd(int index) const;
    void addText(int x, int y, const QString &text, bool rightToLeft = false);
    void flowParagraph(const QString &text, bool rightToLeft);
    int columnLeft(int column) const;
    int columnWidth() const;

    QSize m_pageSize{LetterWidthTwips, LetterHeightTwips};
    std::vector<SurfaceItem> m_items;
    std::vector<Page> m_pages;
    QStringList m_strings;
    // Grows while measuring when a text needs a fallback font.
    mutable std::vector<std::unique_ptr<SurfaceFont>> m_fonts;
    mutable QHash<quint64, int> m_fallbacks; // font index and script -> font index
    // Font index and character -> font index, for characters the script's face lacks.
    mutable QHash<quint64, int> m_characterFallbacks;
    mutable QHash<int, QList<int>> m_fallbackFaces; // font index -> fallbacks in order chosen
    mutable QHash<int, int> m_colourFonts;             // font index -> its colour emoji font
    // The last fallback found: a text of another script asks for the same one at
    // every letter.
    mutable quint64 m_lastFallbackKey = ~quint64(0);
    mutable int m_lastFallback = -1;
    std::vector<PictureRef> m_pictures;

    int m_marginLeft = 1440, m_marginRight = 1440, m_marginTop = 1440, m_marginBottom = 1440;
    int m_columns = 1, m_column = 0, m_align = 0;
    bool m_programRightToLeft = false;
    QString m_header;
    QString m_language;
    PagePlacement m_placement;
    int m_currentFont = 0;
    int m_x = 0, m_y = 0;
    int m_penWidth = 15;
    int m_picLeft = 0, m_picTop = 0, m_picRight = 0, m_picBottom = 0;
    int m_headerFont = 0;
};

} // namespace lexicard
