// Missing or unreadable pictures: one question per build, and a placeholder in each
// cell whose picture cannot be drawn.
#include "lists/ListFileFormat.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"
#include "print/Rounding.h"

#include "core/StepTrap.h"

#include <QSet>

#include <algorithm>
#include <QCoreApplication>

namespace lexicard {

namespace {
// An upper limit: a card font of 14 points drops to 9 for the note, one of 8 stays at 8.
constexpr double PlaceholderPoints = 9;
} // namespace

// Gathers the grids that this build draws as pictures, then tries to load each different path
// once. Other kinds of list gather no grids and give an empty result.
QStringList PageBuilder::missingPictureFiles()
{
    QList<const TextGrid *> grids;
    if (m_listKind == PictureListKind) {
        if (m_options.flash) {
            grids << &m_set.BackGrid;
        } else {
            if (!m_options.printWords)
                for (const TextGrid &card : m_set.BingoCards)
                    grids << &card;
            if (m_options.callCards && !m_options.printWordsCall)
                grids << &m_set.FrontGrid;
        }
    }
    QSet<QString> seen;
    QStringList missing;
    for (const TextGrid *grid : std::as_const(grids)) {
        // Bingo cards leave their free space out.
        const bool card = grid != &m_set.BackGrid && grid != &m_set.FrontGrid;
        for (int r = 0; r < grid->rows(); ++r) {
            for (int c = 0; c < grid->cols(); ++c) {
                // Until a free space is set, FreeRow and FreeCol are -1 and no cell is skipped.
                if (card && r == FreeRow && c == FreeCol)
                    continue;
                const QString &path = grid->at(r, c);
                if (path.isEmpty() || seen.contains(path))
                    continue;
                seen.insert(path);
                try {
                    m_pictures.load(path);
                } catch (const Failure &) {
                    missing << path;
                }
            }
        }
    }
    // Sorted so that the list doesn't depend on where the cards hold their pictures:
    // missingPictureGoesOn compares it with the list kept from an earlier answer.
    missing.sort();
    return missing;
}

bool PageBuilder::missingPictureGoesOn(StepTrap &trap, const Failure &failure)
{
    // The answer holds for the rest of this build, so later missing pictures neither ask nor
    // search again.
    if (m_missingDecided)
        return m_missingGoOn;
    m_missingDecided = true;
    const QStringList files = missingPictureFiles();
    MissingPictureAnswer *kept = m_input.missingPictures;
    // An answer kept in the input is used again only while exactly the same files are missing; one
    // more or one fewer asks anew.
    if (kept && kept->files == files) {
        m_missingGoOn = kept->goOn;
        return m_missingGoOn;
    }
    Failure first = failure;
    // The failure at hand already names one picture, so 3 missing files read as "and 2 more".
    const qsizetype more = files.size() - 1;
    const char *const sentence =
        more <= 0   ? QT_TRANSLATE_NOOP("lexicard::PageBuilder", "%1. Yes shows each missing picture as a frame with its file name.")
        : more == 1 ? QT_TRANSLATE_NOOP("lexicard::PageBuilder", "%1 (and 1 more picture of this set). Yes shows each missing "
                                                     "picture as a frame with its file name.")
                    : QT_TRANSLATE_NOOP("lexicard::PageBuilder", "%1 (and %2 more pictures of this set). Yes shows each missing "
                                                     "picture as a frame with its file name.");
    const QString text = QCoreApplication::translate("lexicard::PageBuilder", sentence);
    // Both values go in with one call, so a "%2" inside the description, perhaps from a file name,
    // is not taken for the marker.
    first.description = more > 1 ? text.arg(first.description, QString::number(more))
                                 : text.arg(first.description);
    m_missingGoOn = trap.handle(first);
    if (kept)
        *kept = MissingPictureAnswer{files, m_missingGoOn};
    return m_missingGoOn;
}

void PageBuilder::drawPlaceholder(const QString &path, int row, int col, int rowHeight,
                                  int colWidth)
{
    const int left = m_surface.marginLeft() + col * colWidth + CellPadding;
    const int top = m_surface.marginTop() + GridTop + row * rowHeight + CellPadding;
    const int width = colWidth - 2 * CellPadding;
    const int height = rowHeight - 2 * CellPadding;
    // Pen width and font belong to the surface and are shared with the cells drawn next, so both
    // are put back after use.
    const int pen = m_surface.penWidth();
    m_surface.setPenWidth(m_surface.twipsPerPixel());
    m_surface.line(left, top, left + width, top);
    m_surface.line(left + width, top, left + width, top + height);
    m_surface.line(left + width, top + height, left, top + height);
    m_surface.line(left, top + height, left, top);
    m_surface.setPenWidth(pen);

    // The name without its folder, shortened in the middle when the frame is narrow. It
    // is a note rather than card text, so it need not be larger than a small size.
    const int font = m_surface.fontIndex();
    const SurfaceFont &cardFont = m_surface.currentFont();
    m_surface.setFont(cardFont.name, std::min(cardFont.size, PlaceholderPoints));
    // Cut at both kinds of slash, so "pets/small\cat.png" gives "cat.png".
    const QString fileName = path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    const int room = width - 2 * m_surface.twipsPerPixel();
    // An odd count gives the extra character to the front: keeping 5 of "elephant.png" gives
    // "ele…ng".
    const auto shortened = [&](qsizetype keep) {
        return fileName.left(keep - keep / 2) + QChar(0x2026) + fileName.right(keep / 2);
    };
    QString name = fileName;
    if (m_surface.textWidth(name) > room) {
        // The most characters that fit, found by halving: a name of any length is
        // measured some twenty times, not once per character.
        qsizetype fits = 0;
        // The whole name is known to be too wide, so the answer lies below its length. Each round
        // moves one bound to the middle: from 0 and 12 it tries 6, then 3 or 9, until the bounds
        // are neighbours.
        qsizetype tooMany = fileName.size();
        while (tooMany - fits > 1) {
            const qsizetype keep = fits + (tooMany - fits) / 2;
            (m_surface.textWidth(shortened(keep)) > room ? tooMany : fits) = keep;
        }
        // When not even one character fits, the first is still shown with the ellipsis, even if
        // that is wider than the room.
        name = shortened(std::max<qsizetype>(fits, 1));
    }
    // Dividing by 2.0 keeps a half twip for roundEven to settle, where whole-number division would
    // drop it.
    m_surface.setCurrentX(left + roundEven((width - m_surface.textWidth(name)) / 2.0));
    m_surface.setCurrentY(top + roundEven((height - m_surface.textHeight(name)) / 2.0));
    m_surface.text(name);
    m_surface.selectFont(font);
}

} // namespace lexicard
