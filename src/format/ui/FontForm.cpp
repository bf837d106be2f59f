#include "format/ui/FontForm.h"

#include "core/ErrorTrap.h"
#include "core/SettingsStore.h"
#include "core/UserInterface.h"
#include "widgets/Centre.h"

#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

namespace lexicard {

using namespace format;

namespace {

// Shown in the interface language (FontForm::tr).
const char *const SampleTexts[FontCount] = {
    QT_TRANSLATE_NOOP("lexicard::FontForm", "Flash card fronts"),
    QT_TRANSLATE_NOOP("lexicard::FontForm", "Flash card backs"),
    QT_TRANSLATE_NOOP("lexicard::FontForm", "Bingo cards"),
    QT_TRANSLATE_NOOP("lexicard::FontForm", "Bingo title\n"),
    QT_TRANSLATE_NOOP("lexicard::FontForm", "Call cards\n"),
    QT_TRANSLATE_NOOP("lexicard::FontForm", "Call list\n"),
    QT_TRANSLATE_NOOP("lexicard::FontForm", "Bingo Column Letter\n")};

// Rows from top to bottom: the column letters sit with the other bingo slots.
constexpr int RowOrder[FontCount] = {FrontFont,       BackFont,     BingoFont,   TitleFont,
                                     BingoHeaderFont, CallCardFont, CallListFont};

// The stored font of a slot as the font dialog takes it.
FontChoice storedChoice(int slot)
{
    const StoredFont stored = readFont(slot);
    FontChoice choice;
    choice.name = stored.name;
    const auto size = parseNumber(stored.size);
    if (size && *size > 0)
        choice.size = *size;
    choice.bold = settings::parseBoolean(stored.bold).value_or(false);
    choice.italic = settings::parseBoolean(stored.italic).value_or(false);
    return choice;
}

// The face the platform draws for a font name. The font dialog lists only faces the
// platform has, so a name it substitutes (Arial, say) would preselect some other
// face, and OK would store that one.
QString shownFace(const QString &name)
{
    const QString face = QFontInfo(QFont(name)).family();
    return face.isEmpty() ? name : face;
}

void showIn(QTextEdit *box, const FontChoice &choice)
{
    // A face the screen lacks shows in the nearest one the platform finds.
    QFont font(choice.name);
    font.setPointSizeF(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    box->setFont(font);
}

void store(const QString &section, const QString &key, const QString &value)
{
    if (!settings::write(settings::Lexicard, section, key, value))
        fail(failure::PathFileAccessError, FontForm::tr("Path/File access error"));
}

} // namespace

FontForm::FontForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontForm"));
    setWindowTitle(tr("Fonts"));

    auto *grid = new QGridLayout(this);
    auto *intro = new QLabel(tr(
        "Click the Change Font command to change the font for flash card fronts, flash card "
        "backs, bingo cards, bingo title, call cards, or call list."));
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0);

    m_ok = new QPushButton(tr("OK"));
    m_ok->setObjectName(QStringLiteral("OKCommand"));
    // Accepting hides the form and tells the window that opened it (finished()).
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(m_ok, 0, 1, Qt::AlignTop);

    // Room for one line of a large title font; larger fonts are cut off at the bottom.
    QFont tall = font();
    tall.setPointSize(24);
    const int sampleHeight = QFontMetrics(tall).height() + 16;
    for (int row = 0; row < FontCount; ++row) {
        const int slot = RowOrder[row];
        const QString sampleText = tr(SampleTexts[slot]);
        const QString title = sampleText.trimmed();
        auto *sample = new QTextEdit;
        sample->setObjectName(QStringLiteral("FontText%1").arg(slot));
        sample->setAccessibleName(tr("%1 sample").arg(title));
        sample->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        sample->setPlainText(sampleText);
        sample->setReadOnly(true);
        sample->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sample->setFixedHeight(sampleHeight);
        sample->setMinimumWidth(sample->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
        auto *change = new QPushButton(tr("Change Font"));
        change->setObjectName(QStringLiteral("FontCommand%1").arg(slot));
        change->setAccessibleName(tr("Change Font: %1").arg(title));
        connect(change, &QPushButton::clicked, this, [this, slot] { changeFont(slot); });
        m_fontText[size_t(slot)] = sample;
        m_fontCommand[size_t(slot)] = change;
        grid->addWidget(sample, row + 1, 0);
        grid->addWidget(change, row + 1, 1, Qt::AlignVCenter);
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Load: centred on the screen.
    adjustSize();
    centreOnScreen(this);
}

void FontForm::refreshSamples()
{
    for (int slot = 0; slot < FontCount; ++slot)
        showIn(m_fontText[size_t(slot)], storedChoice(slot));
}

void FontForm::changeFont(int slot)
{
    ErrorTrap trap(QStringLiteral("FontForm.FontCommand_Click"), TrapStyle::Ask);
    FontChoice choice;
    const bool shown = trap.run(
        [&] { choice = storedChoice(slot); },
        // A cancelled font dialog leaves the preset, which is then stored again. Keeping
        // the face the dialog was preset with keeps the stored name.
        [&] {
            FontChoice preset = choice;
            preset.name = shownFace(choice.name);
            const FontChoice chosen = ui().chooseFont(preset).value_or(choice);
            const QString storedName = choice.name;
            choice = chosen;
            if (choice.name == preset.name)
                choice.name = storedName;
        },
        [&] { showIn(m_fontText[size_t(slot)], choice); });
    if (!shown)
        return;
    StoredFont font;
    font.name = choice.name;
    font.size = singleText(choice.size);
    font.bold = settings::booleanText(choice.bold);
    font.italic = settings::booleanText(choice.italic);
    // Each part is its own step: Yes after a failed one goes on with the next.
    for (const auto &field : fontFields(slot)) {
        if (field.written && !trap.step([&] {
                store(field.section, field.key, settings::keptText(field, font));
            }))
            return;
    }
}

void FontForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        refreshSamples();
    QDialog::showEvent(event);
}

void FontForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshSamples();
    QDialog::changeEvent(event);
}

} // namespace lexicard
