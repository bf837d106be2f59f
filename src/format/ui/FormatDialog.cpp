/*
 * Builds the Format dialog and moves its values between the boxes and the settings store. Each
 * showing reads the stored texts into the boxes, and OK checks them, writes them back and hands
 * the row and column counts of a chosen card size to the paper object. While the dialog is open, a
 * change of line width redraws its sample, and a change of card size, paper or margin unit goes
 * through showCardLayout(), which rewrites the margins. That method and OK share m_layout, which
 * holds a value only while a chosen card size fits the current paper. Cancel reloads the stored
 * values before closing.
 */
#include "format/ui/FormatDialog.h"

#include "core/UserInterface.h"
#include "widgets/Centre.h"
#include "widgets/SettingsControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lexicard {

using namespace format;

namespace {

// The box takes any text, as it has no validator: line widths are checked at each change by
// checkLineWidthBox(), the other numbers when OK is clicked or a card is laid out. It is created
// without a parent and gets one when its layout is installed on a frame. The width limit leaves
// room for about ten digits.
QLineEdit *numberBox(const QString &name, const QString &accessibleName)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    return box;
}

// Editing is off: a unit box holds one of its two items and nothing else, so a
// stored unit always has its factor. Typing still picks an item by its first letters.
QComboBox *unitBox(const QString &name, const QString &accessibleName)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    // The order of the items is the stored unit index, 0 for inches and 1 for centimetres.
    // showCardLayout() passes the current index straight to unitFactor(), so a new unit belongs at
    // the end and needs a factor there.
    box->addItem(FormatDialog::tr("inches"), InchTwips);
    box->addItem(FormatDialog::tr("centemeters"), CentimetreTwips);
    return box;
}

// The buddy link lets an & shortcut in the label's text move the focus to the box.
QLabel *labelFor(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// A length in twips as a margin box shows it: four decimals keep it to the twip.
QString lengthText(int twips, int unitIndex)
{
    // Four decimals are fine enough because one twip is about 0.0007 inches or 0.0018 centimetres.
    // For 720 twips this gives "0.5000" in inches, trimmed to "0.5", and "1.2698" in centimetres.
    // The fixed format also ensures a decimal point, so the loop below stops there and cannot eat
    // the zeros of a whole number such as 10.
    QString text = QString::number(double(twips) / unitFactor(unitIndex), 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // A whole number has only its point left by now: 1440 twips in inches went from "1.0000" to
    // "1." and ends as "1".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The card size box: none, the named sizes, then custom.
constexpr int NoCardSize = 0;
// Index of the last entry. Entry 0 is "None" and named size i sits at i + 1, so with five named
// sizes they would take 1 to 5 and custom would be 6. Code that turns an index back into a named
// size must subtract 1 and rule out both ends first.
int customCardSize()
{
    return int(namedCardSizes().size()) + 1;
}

} // namespace

LineSample::LineSample(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// The width is also given as the accessible description, since a screen reader cannot convey the
// drawn line. update() only schedules the repaint, so several changes in a row may be drawn once.
void LineSample::setLineWidth(int pixels)
{
    m_width = pixels;
    setAccessibleDescription(QString::number(pixels));
    update();
}

QSize LineSample::sizeHint() const
{
    return {60, 24};
}

// The line is centred by height and stops 4 pixels short of each side. In a sample 24 pixels high,
// a width of 4 starts at y = 10, while a width of 40 starts at y = -8 and fills the whole height.
void LineSample::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A wide line is clipped by the sample's own height.
    p.fillRect(QRect(4, (height() - m_width) / 2, width() - 8, m_width), palette().windowText());
}

FormatDialog::FormatDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormatForm"));
    setWindowTitle(tr("Format"));

    // Line widths.
    auto *lineFrame = new QGroupBox(tr("Line Width"));
    auto *lineGrid = new QGridLayout(lineFrame);
    // Each kind of line with the names of its box and its sample, whole for translation.
    struct LineTexts
    {
        const char *label, *box, *sample;
    };
    // The entries must stay in the order of LineKind, because the same index picks the texts here,
    // the object names, and the box and sample in the member arrays.
    static constexpr LineTexts lineTexts[LineKindCount] = {
        {QT_TR_NOOP("Flashcard front"), QT_TR_NOOP("Flashcard front line width"),
         QT_TR_NOOP("Flashcard front sample line")},
        {QT_TR_NOOP("Flashcard back"), QT_TR_NOOP("Flashcard back line width"),
         QT_TR_NOOP("Flashcard back sample line")},
        {QT_TR_NOOP("Bingo card"), QT_TR_NOOP("Bingo card line width"),
         QT_TR_NOOP("Bingo card sample line")},
        {QT_TR_NOOP("Call card"), QT_TR_NOOP("Call card line width"),
         QT_TR_NOOP("Call card sample line")}};
    for (int i = 0; i < LineKindCount; ++i) {
        const LineTexts &texts = lineTexts[i];
        auto *box = numberBox(QStringLiteral("LineWidthText%1").arg(i), tr(texts.box));
        auto *sample = new LineSample;
        sample->setObjectName(QStringLiteral("Line1_%1").arg(i));
        sample->setAccessibleName(tr(texts.sample));
        m_lineWidthText[size_t(i)] = box;
        m_line1[size_t(i)] = sample;
        lineGrid->addWidget(labelFor(tr(texts.label), box), i, 0);
        lineGrid->addWidget(box, i, 1);
        lineGrid->addWidget(sample, i, 2);
        // Captures i by value, as the loop variable is gone when the signal arrives. From here on,
        // text set by code is checked just like typed text.
        connect(box, &QLineEdit::textChanged, this, [this, i] { checkLineWidthBox(i); });
    }
    lineGrid->setColumnStretch(2, 1);

    // Margins.
    auto *marginFrame = new QGroupBox(tr("Margins"));
    auto *marginGrid = new QGridLayout(marginFrame);
    m_marginTop = numberBox(QStringLiteral("MarginTopText"), tr("Top margin"));
    m_marginBottom = numberBox(QStringLiteral("MarginBottomText"), tr("Bottom margin"));
    m_marginLeft = numberBox(QStringLiteral("MarginLeftText"), tr("Left margin"));
    m_marginRight = numberBox(QStringLiteral("MarginRightText"), tr("Right margin"));
    m_marginMeas = unitBox(QStringLiteral("MarginMeas"), tr("Margin unit"));
    marginGrid->addWidget(labelFor(tr("Top"), m_marginTop), 0, 0);
    marginGrid->addWidget(m_marginTop, 0, 1);
    marginGrid->addWidget(labelFor(tr("Bottom"), m_marginBottom), 0, 2);
    marginGrid->addWidget(m_marginBottom, 0, 3);
    marginGrid->addWidget(labelFor(tr("Left"), m_marginLeft), 1, 0);
    marginGrid->addWidget(m_marginLeft, 1, 1);
    marginGrid->addWidget(labelFor(tr("Right"), m_marginRight), 1, 2);
    marginGrid->addWidget(m_marginRight, 1, 3);
    marginGrid->addWidget(m_marginMeas, 2, 1, 1, 3, Qt::AlignLeft);

    // Shift of the flash card fronts.
    auto *alignFrame = new QGroupBox(tr("Flash Card Alignment "));
    auto *alignGrid = new QGridLayout(alignFrame);
    m_leftOption = new QRadioButton(tr("left"));
    m_leftOption->setObjectName(QStringLiteral("LeftOption"));
    m_leftOption->setAccessibleName(tr("Shift front sides left"));
    m_rightOption = new QRadioButton(tr("right"));
    m_rightOption->setObjectName(QStringLiteral("RightOption"));
    m_rightOption->setAccessibleName(tr("Shift front sides right"));
    // The group makes the two options exclude each other, so choosing one side clears the other.
    auto *sides = new QButtonGroup(this);
    sides->addButton(m_leftOption);
    sides->addButton(m_rightOption);
    m_shiftText = numberBox(QStringLiteral("ShiftText"), tr("Shift amount"));
    m_alignMeas = unitBox(QStringLiteral("AlignMeas"), tr("Shift unit"));
    alignGrid->addWidget(labelFor(tr("Shift front sides"), m_shiftText), 0, 0, 1, 2);
    alignGrid->addWidget(m_leftOption, 1, 0);
    alignGrid->addWidget(m_rightOption, 1, 1);
    alignGrid->addWidget(m_shiftText, 2, 0);
    alignGrid->addWidget(m_alignMeas, 2, 1, Qt::AlignLeft);

    // Cell padding.
    auto *padFrame = new QGroupBox(tr("Cell Padding"));
    auto *padRow = new QHBoxLayout(padFrame);
    m_padText = numberBox(QStringLiteral("PadText"), tr("Cell padding"));
    m_padMeas = unitBox(QStringLiteral("PadMeas"), tr("Cell padding unit"));
    padRow->addWidget(m_padText);
    padRow->addWidget(m_padMeas);
    padRow->addStretch();

    // Card size: rows, columns and margins worked out for cards of one size.
    auto *cardFrame = new QGroupBox(tr("Flash Card Size"));
    auto *cardGrid = new QGridLayout(cardFrame);
    m_cardSizeBox = new QComboBox;
    m_cardSizeBox->setObjectName(QStringLiteral("CardSizeBox"));
    m_cardSizeBox->setAccessibleName(tr("Card size"));
    m_cardSizeBox->addItem(tr("None"));
    // The sizes are added in the order of namedCardSizes(), with "None" before and "Custom" after,
    // which is the numbering customCardSize() and askedCardSize() count on.
    for (const NamedCardSize &named : namedCardSizes())
        m_cardSizeBox->addItem(cardSizeCaption(named));
    m_cardSizeBox->addItem(tr("Custom"));
    m_cardWidth = numberBox(QStringLiteral("CardWidthText"), tr("Card width in mm"));
    m_cardHeight = numberBox(QStringLiteral("CardHeightText"), tr("Card height in mm"));
    m_cardLayoutLabel = new QLabel;
    m_cardLayoutLabel->setObjectName(QStringLiteral("CardLayoutLabel"));
    m_cardLayoutLabel->setAccessibleName(tr("Card layout"));
    m_cardLayoutLabel->setWordWrap(true);
    cardGrid->addWidget(labelFor(tr("Card si&ze"), m_cardSizeBox), 0, 0);
    cardGrid->addWidget(m_cardSizeBox, 0, 1, 1, 4);
    cardGrid->addWidget(labelFor(tr("&Width"), m_cardWidth), 1, 0);
    cardGrid->addWidget(m_cardWidth, 1, 1);
    cardGrid->addWidget(labelFor(tr("&Height"), m_cardHeight), 1, 2);
    cardGrid->addWidget(m_cardHeight, 1, 3);
    cardGrid->addWidget(new QLabel(tr("mm")), 1, 4);
    cardGrid->addWidget(m_cardLayoutLabel, 2, 0, 1, 5);
    cardGrid->setColumnStretch(4, 1);
    // Connected only after the box is filled and the label exists: adding the first item to an
    // empty combo box already changes its current index, and the slot uses the size boxes and the
    // label.
    connect(m_cardSizeBox, &QComboBox::currentIndexChanged, this, &FormatDialog::cardSizeChosen);
    for (QLineEdit *box : {m_cardWidth, m_cardHeight})
        connect(box, &QLineEdit::textChanged, this, [this] { showCardLayout(); });
    // The margins follow their unit while they centre cards.
    connect(m_marginMeas, &QComboBox::currentIndexChanged, this, [this] {
        // Without a layout the margins are the user's own numbers, and a change of unit leaves
        // them as typed: 1 inch becomes 1 centimetre.
        if (m_layout)
            showCardLayout();
    });

    // Bingo cards to a sheet: the usual one, one filling it, or two or four to save paper.
    auto *bingoFrame = new QGroupBox(tr("Bingo Cards"));
    auto *bingoRow = new QHBoxLayout(bingoFrame);
    // Kept in no member, so code outside this constructor can reach the box only as a child of the
    // dialog, for instance by its object name. The order of its items gives each choice its index.
    auto *bingoCards = new QComboBox;
    bingoCards->setObjectName(QStringLiteral("BingoCardsBox"));
    bingoCards->setAccessibleName(tr("Bingo cards to a sheet"));
    bingoCards->addItems({tr("One card to a sheet"),
                          tr("One card filling the sheet"),
                          tr("Two cards to a sheet"),
                          tr("Four cards to a sheet")});
    bingoCards->setToolTip(tr(
        "A card filling the sheet has larger text; two or four to a sheet save paper"));
    bingoRow->addWidget(labelFor(tr("&Bingo cards"), bingoCards));
    bingoRow->addWidget(bingoCards);
    bingoRow->addStretch();

    m_shrinkCheck = new QCheckBox(tr("Shrink text that does not fit its card"));
    m_shrinkCheck->setObjectName(QStringLiteral("ShrinkCheck"));
    m_shrinkCheck->setAccessibleName(m_shrinkCheck->text());
    m_cropMarksCheck = new QCheckBox(tr("Crop marks"));
    m_cropMarksCheck->setObjectName(QStringLiteral("CropMarksCheck"));
    m_cropMarksCheck->setAccessibleName(m_cropMarksCheck->text());
    m_cropMarksCheck->setToolTip(
        tr("Short marks outside the flash card grid at every card edge, on fronts "
           "and backs, to cut the sheets along"));

    m_ok = new QPushButton(tr("OK"));
    m_ok->setObjectName(QStringLiteral("OKCommand"));
    // Enter in one of the text boxes therefore clicks OK.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("CancelCommand"));
    connect(m_ok, &QPushButton::clicked, this, &FormatDialog::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &FormatDialog::cancelClicked);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *leftColumn = new QVBoxLayout;
    leftColumn->addWidget(lineFrame);
    leftColumn->addWidget(padFrame);
    leftColumn->addWidget(cardFrame);
    leftColumn->addStretch();
    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(marginFrame);
    rightColumn->addWidget(alignFrame);
    rightColumn->addWidget(bingoFrame);
    rightColumn->addWidget(m_shrinkCheck);
    rightColumn->addWidget(m_cropMarksCheck);
    rightColumn->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(leftColumn);
    columns->addLayout(rightColumn);
    auto *main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(buttons);
    // Ties the dialog to its size hint: it cannot be resized by hand and adapts when the layout
    // label changes its text.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Load: centred on the screen.
    adjustSize();
    // Called after adjustSize(), when the dialog already has the size its layout asks for.
    centreOnScreen(this);
}

// Loads the store into the boxes. The order matters: the fields come first, so that the card
// layout at the end uses the margin unit just loaded and its margins replace the stored ones.
void FormatDialog::getFormatSettings()
{
    m_layout.reset(); // the unit box below must not lay out the last showing's size
    const FormatTexts texts = readFormatTexts();
    // An unchanged line width text raises no change, but its sample must still follow it.
    std::array<QString, LineKindCount> shownWidths;
    for (int i = 0; i < LineKindCount; ++i)
        shownWidths[size_t(i)] = m_lineWidthText[size_t(i)]->text();
    // A line width box whose text changes here runs checkLineWidthBox() through its signal. One
    // that showed "2" and gets "2" again sends no signal, which is why the texts were noted above
    // and are compared below.
    showFields(this, formatFields(), texts);
    for (int i = 0; i < LineKindCount; ++i)
        if (m_lineWidthText[size_t(i)]->text() == shownWidths[size_t(i)])
            checkLineWidthBox(i);
    {
        // A stored card size lays its cards out afresh on the paper chosen now.
        const QString stored = texts.cardSize.trimmed();
        const auto size = parseCardSize(stored);
        // A text that parses as a size counts as custom at first; the loop below overrides that
        // when the text is the name of a listed size. The third name, for instance, gives i = 2
        // and index 3. Anything else leaves "None".
        int index = size ? customCardSize() : NoCardSize;
        const auto named = namedCardSizes();
        for (std::size_t i = 0; i < named.size(); ++i)
            if (stored.compare(QString::fromUtf8(named[i].name), Qt::CaseInsensitive) == 0)
                index = int(i) + 1;
        // Without the blockers, setting the index would run cardSizeChosen() with the index of the
        // last showing and might copy that size into the boxes, and each setText() would lay the
        // cards out with half of the new values. They last to the end of this block, so the layout
        // is asked for once by hand.
        const QSignalBlocker quietBox(m_cardSizeBox);
        const QSignalBlocker quietWidth(m_cardWidth);
        const QSignalBlocker quietHeight(m_cardHeight);
        m_cardSizeBox->setCurrentIndex(index);
        // Set by hand because cardSizeChosen(), which otherwise keeps it up to date, is blocked
        // here.
        m_cardSizeIndex = index;
        const bool custom = index == customCardSize();
        // Reading size is valid here: the index is the custom one only if the text parsed, as a
        // matching name gives a smaller index.
        m_cardWidth->setText(custom ? QString::number(size->widthMm) : QString());
        m_cardHeight->setText(custom ? QString::number(size->heightMm) : QString());
        showCardLayout();
    }
}

// The card size is not taken from the field list but added separately. It is stored even while the
// box is disabled for lack of a flash card paper, so saving from there keeps the earlier choice.
// "None" and an unusable custom size are both stored as an empty text. Returns false when the
// write fails.
bool FormatDialog::saveFormatSettings()
{
    FormatTexts texts = shownFields(this, formatFields());
    const auto cardSize = askedCardSize();
    texts.cardSize = cardSize ? cardSizeText(*cardSize) : QString();
    return writeFormatTexts(texts);
}

void FormatDialog::okClicked()
{
    // A size that does not fit would leave the margins and the grid apart.
    if (cardSizeApplies() && m_cardSizeBox->currentIndex() != NoCardSize && !m_layout) {
        // The label already holds the reason, put there by the last showCardLayout().
        ui().message(m_cardLayoutLabel->text());
        return;
    }
    for (const QLineEdit *box :
         {m_marginTop, m_marginBottom, m_marginLeft, m_marginRight, m_padText, m_shiftText}) {
        // Zero passes; a text that is no number or a value below zero keeps the dialog open. Line
        // widths are absent from this list because checkLineWidthBox() has already replaced the
        // unusable ones.
        const auto value = parseNumber(box->text());
        if (!value || *value < 0) {
            ui().message(tr("Please enter postitive numbers in the boxes"));
            return;
        }
    }
    if (!saveFormatSettings()) {
        // Saying nothing would let the teacher believe the new format is kept.
        ui().message(tr("The format could not be saved."));
        return;
    }
    // Done only after the save succeeded, so that the new row and column counts are never applied
    // without the margins worked out with them.
    if (m_layout && cardSizeApplies())
        m_paper.useGrid(m_layout->rows, m_layout->cols);
    accept();
}

// A chosen size is laid out again for the new paper, which rewrites the margin boxes or reports
// that the cards do not fit.
void FormatDialog::setFlashCardPaper(FlashCardPaper paper)
{
    m_paper = std::move(paper);
    showCardLayout();
}

std::optional<CardSize> FormatDialog::askedCardSize() const
{
    const int index = m_cardSizeBox->currentIndex();
    // Also covers -1, the index of a combo box without a current item.
    if (index <= NoCardSize)
        return std::nullopt;
    if (index < customCardSize())
        return namedCardSizes()[std::size_t(index - 1)].size;
    // Custom needs both numbers; with either one unreadable there is no size, and showCardLayout()
    // asks for them.
    const auto width = parseNumber(m_cardWidth->text());
    const auto height = parseNumber(m_cardHeight->text());
    if (!width || !height)
        return std::nullopt;
    return checkedCardSize(*width, *height);
}

// Brings the boxes, the label and m_layout into line with the chosen size and paper. The result is
// true both for "None" and for a size that fits, so code that needs an actual layout must test
// m_layout instead.
bool FormatDialog::showCardLayout()
{
    // Cleared first, so that each early return below leaves no layout from an earlier size or
    // paper behind.
    m_layout.reset();
    const int index = m_cardSizeBox->currentIndex();
    const bool applies = cardSizeApplies();
    const bool chosen = index != NoCardSize;
    m_cardSizeBox->setEnabled(applies);
    m_cardWidth->setEnabled(applies && index == customCardSize());
    m_cardHeight->setEnabled(applies && index == customCardSize());
    // Worked out from the size, the margins are not typed.
    for (QLineEdit *box : {m_marginTop, m_marginBottom, m_marginLeft, m_marginRight})
        box->setReadOnly(applies && chosen);
    if (!applies) {
        m_cardLayoutLabel->setText(
            tr("A card size is chosen from the preview of a flash card set."));
        return false;
    }
    if (!chosen) {
        m_cardLayoutLabel->setText(
            tr("Rows and columns as the main window sets them."));
        return true;
    }
    const auto size = askedCardSize();
    if (!size) {
        m_cardLayoutLabel->setText(
            tr("Please enter a width and a height from 10 to 1000 mm."));
        return false;
    }
    // A custom size is tried at every keystroke, so a half-typed number may well end here or at
    // the check above. Neither case opens a message box; the label alone tells about it.
    const auto layout = cardLayout(m_paper.pageTwips, *size);
    if (!layout) {
        m_cardLayoutLabel->setText(cardsDoNotFitText(*size, m_paper.pageTwips));
        return false;
    }
    m_layout = layout;
    // The margins are written in the unit now shown, so this must be read afresh each time: a top
    // margin of 720 twips reads 0.5 in inches and 1.2698 in centimetres.
    const int unit = m_marginMeas->currentIndex();
    m_marginTop->setText(lengthText(layout->top, unit));
    m_marginBottom->setText(lengthText(layout->bottom, unit));
    m_marginLeft->setText(lengthText(layout->left, unit));
    m_marginRight->setText(lengthText(layout->right, unit));
    // Singular and plural as whole sentences, for languages that say them otherwise.
    const char *sentence =
        layout->rows == 1
            ? (layout->cols == 1 ? QT_TR_NOOP("%1 row × %2 column on %3 paper, centred by the margins.")
                                 : QT_TR_NOOP("%1 row × %2 columns on %3 paper, centred by the margins."))
            : (layout->cols == 1 ? QT_TR_NOOP("%1 rows × %2 column on %3 paper, centred by the margins.")
                                 : QT_TR_NOOP("%1 rows × %2 columns on %3 paper, centred by the margins."));
    // The sentences above are only marked for translation; tr() looks up the picked one here. Two
    // rows and one column give "2 rows × 1 column". The paper name is filled in last, so a % sign
    // followed by a digit in it is not taken for a placeholder.
    m_cardLayoutLabel->setText(
        tr(sentence).arg(layout->rows).arg(layout->cols).arg(m_paper.paperName));
    return true;
}

void FormatDialog::cardSizeChosen(int index)
{
    // Custom starts from the size chosen before it.
    if (index == customCardSize() && m_cardSizeIndex != NoCardSize &&
        m_cardSizeIndex != customCardSize()) {
        // m_cardSizeIndex still holds the previous choice, as it is updated only at the end. Going
        // from entry 2 to custom copies namedCardSizes()[1]. Coming from "None" there is nothing
        // to copy and the boxes stay as they are.
        const CardSize before = namedCardSizes()[std::size_t(m_cardSizeIndex - 1)].size;
        // Keeps the new width from being laid out with the old height; showCardLayout() below runs
        // once with both.
        const QSignalBlocker quietWidth(m_cardWidth);
        const QSignalBlocker quietHeight(m_cardHeight);
        m_cardWidth->setText(QString::number(before.widthMm));
        m_cardHeight->setText(QString::number(before.heightMm));
    }
    // A size that does not fit is only told about here, so that the arrow keys can pass
    // over it on the way to another; OK refuses it.
    showCardLayout();
    m_cardSizeIndex = index;
}

void FormatDialog::cancelClicked()
{
    getFormatSettings();
    // Names the base class on purpose: this class's own reject() calls cancelClicked(), so a plain
    // reject() would recurse without end.
    QDialog::reject();
}

// Escape and the window's close button arrive here through QDialog, so they restore the stored
// values just as the Cancel button does.
void FormatDialog::reject()
{
    cancelClicked();
}

// Runs at each change of the box, and from getFormatSettings() for unchanged texts. The sample is
// updated only with a width that passed the check. After a refused text, setText() below sends the
// change signal and so enters this method a second time, where "1" ends the matter.
void FormatDialog::checkLineWidthBox(int kind)
{
    QLineEdit *box = m_lineWidthText[size_t(kind)];
    if (const auto width = checkLineWidth(box->text())) {
        m_line1[size_t(kind)]->setLineWidth(*width);
        return;
    }
    ui().message(tr("Please enter a positive integer"));
    box->setText(QStringLiteral("1")); // passes the check and sets the sample
}

void FormatDialog::showEvent(QShowEvent *event)
{
    // Each showing starts from the store, dropping edits left from the last one.
    if (!event->spontaneous())
        getFormatSettings();
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They skip the reload, so edits in progress survive.
    QDialog::showEvent(event);
}

} // namespace lexicard
