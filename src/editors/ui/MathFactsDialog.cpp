/*
 * Generates arithmetic facts from the dialog's choices and puts them into a list from a given
 * position on. The controls are built by name from a table, filled from the settings store, and
 * read back as one set of options when the person presses the add button. addFacts then rewrites
 * the range, checks the request, generates the facts, stores them in the list, announces them and
 * saves the settings, stopping at the first step that fails. The random source comes from a
 * replaceable factory shared by all instances of the dialog.
 */
#include "editors/ui/MathFactsDialog.h"

#include "core/RandomSource.h"
#include "core/ErrorTrap.h"
#include "core/UserInterface.h"
#include "editors/EditorSettings.h"
#include "lists/ListDocument.h"
#include "editors/ui/EditMathFormControls.h"
#include "widgets/DesignFont.h"
#include "widgets/SettingsControls.h"
#include "widgets/Centre.h"
#include "widgets/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>

namespace lexicard {

namespace {

// Seeded once per press: many pairs drawn within one tick of the clock must still
// differ, which seeding at every draw would not give.
std::unique_ptr<RandomSource> clockSeeded()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return makeSeededRandom(
        quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

// The static inside the function is made on first use and returned by reference, so
// setRandomFactory can assign to it and later presses see the change.
MathFactsDialog::RandomFactory &randomFactory()
{
    static MathFactsDialog::RandomFactory factory = clockSeeded;
    return factory;
}

} // namespace

// An empty factory restores seeding from the clock, so addFacts never calls an empty function.
void MathFactsDialog::setRandomFactory(RandomFactory factory)
{
    randomFactory() = factory ? std::move(factory) : RandomFactory(clockSeeded);
}

// The list is kept by reference and must outlive the dialog.
MathFactsDialog::MathFactsDialog(ListDocument &list, int firstIndex, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_list(list), m_firstIndex(firstIndex)
{
    setUpWindow(this, QStringLiteral("EditMathForm"), tr("Add Math Funtions To List"));
    setModal(true);

    m_controls.build(this, editMathFormControls(), "lexicard::MathFactsDialog");
    setFixedSize(twips::toPixelsX(EditMathFormWidth), twips::toPixelsY(EditMathFormHeight));

    // These lookups need the controls built above; the names must match those in the control
    // table.
    m_add = m_controls.get<QCheckBox>(QStringLiteral("AddCheck"));
    m_sub = m_controls.get<QCheckBox>(QStringLiteral("SubCheck"));
    m_mult = m_controls.get<QCheckBox>(QStringLiteral("MultCheck"));
    m_div = m_controls.get<QCheckBox>(QStringLiteral("DivCheck"));
    m_from = m_controls.get<QLineEdit>(QStringLiteral("FromText"));
    m_to = m_controls.get<QLineEdit>(QStringLiteral("ToText"));
    m_all = m_controls.get<QRadioButton>(QStringLiteral("AllOption"));
    m_random = m_controls.get<QRadioButton>(QStringLiteral("RandomOption"));
    m_number = m_controls.get<QLineEdit>(QStringLiteral("RandomText"));
    m_negative = m_controls.get<QCheckBox>(QStringLiteral("NegCheck"));
    m_fraction = m_controls.get<QCheckBox>(QStringLiteral("FractionCheck"));
    m_controls.get<QLabel>(QStringLiteral("FromLabel"))->setBuddy(m_from);
    m_controls.get<QLabel>(QStringLiteral("ToLabel"))->setBuddy(m_to);

    // Design values; the store overrides them.
    for (QCheckBox *box : {m_add, m_sub, m_mult, m_div})
        box->setChecked(true);
    m_all->setChecked(true);

    auto *addFunctions = m_controls.get<QPushButton>(QStringLiteral("Command1"));
    auto *cancel = m_controls.get<QPushButton>(QStringLiteral("Command2"));
    addFunctions->setDefault(true);
    connect(addFunctions, &QPushButton::clicked, this, &MathFactsDialog::addFacts);
    connect(cancel, &QPushButton::clicked, this, &MathFactsDialog::cancel);
    // Connected before readSettings, so text loaded into the box passes the same check as typed
    // text.
    connect(m_number, &QLineEdit::textChanged, this, &MathFactsDialog::randomTextChanged);

    readSettings();
}

void MathFactsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

// Runs at each change of the text, not just when the person leaves the box.
void MathFactsDialog::randomTextChanged()
{
    if (math::numberIn(m_number->text()))
        return;
    ui().message(tr("Please enter a number"));
    // The reset passes this check, so each bad entry gives one message.
    m_number->setText(QStringLiteral("1"));
}

// Uses the same field table as currentOptions, so what is shown and what is read back stay in
// step.
void MathFactsDialog::readSettings()
{
    showFields(this, mathsettings::fields(), mathsettings::read());
}

math::FactOptions MathFactsDialog::currentOptions() const
{
    math::FactOptions o = shownFields(this, mathsettings::fields());
    // Derived rather than read from its own button, so exactly one of the two modes is set.
    o.allCombinations = !o.random;
    return o;
}

void MathFactsDialog::storeSettings()
{
    mathsettings::write(currentOptions());
}

// An early return leaves the dialog open for another try; accept is reached only once the facts
// are in the list.
void MathFactsDialog::addFacts()
{
    ErrorTrap trap(QStringLiteral("EditMathForm.Command1_Click"));
    math::Range range;
    if (!trap.step([&] {
            // The rewritten limits go back into the boxes before the options are read, so the
            // person sees the range that is used, even if the request is then refused.
            range = math::rewriteRange(m_from->text(), m_to->text());
            m_from->setText(range.fromText);
            m_to->setText(range.toText);
        }))
        return;

    const math::FactOptions options = currentOptions();
    const int first = m_firstIndex;
    // Everything is checked before the first fact is made, so a request is added
    // whole or not at all.
    const QString refused = math::refusal(options, range, first);
    if (!refused.isEmpty()) {
        ui().message(refused);
        return;
    }

    QList<ListEntry> facts;
    if (!trap.step([&] {
            // The first call gets the factory, the second makes the source. All facts of one press
            // draw from it in turn.
            const std::unique_ptr<RandomSource> random = randomFactory()();
            facts = math::generateFacts(options, range, *random);
        }))
        return;
    if (!trap.step([&] {
            // The facts are unsaved work like any typed entry.
            m_list.putEntries(first, facts);
            emit factsAdded(first, int(facts.size()));
        }))
        return;
    // The result is not checked: the facts are already in the list, so the dialog closes whether
    // or not this step succeeds.
    trap.step([&] { storeSettings(); });
    accept();
}

// Closes without calling storeSettings, so changed choices are not kept.
void MathFactsDialog::cancel()
{
    reject();
}

} // namespace lexicard
