/*
 * Lets the user choose one deck of an Anki file, or all of them, and shows what the choice would
 * give. The constructor builds the widgets and calls refresh() once; after that, a change in the
 * combo box calls it again. refresh() takes the choice from deckName(), stores the outcome in
 * m_selection and m_problem, and redraws the table, the summary and the import button from those
 * two. m_deck is a reference, so the caller's deck has to outlive the dialog.
 */
#include "editors/ui/DeckImportPreview.h"

#include "core/Failure.h"
#include "editors/ui/PreviewParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexicard {

namespace {

// A free function has no tr() of its own, so it borrows the dialog's and its texts land in that
// translation context.
QString notes(int n)
{
    return countedPhrase(n, DeckImportPreview::tr("%L1 note"), DeckImportPreview::tr("%L1 notes"));
}

// What will be taken, as one sentence: `shown` of the `count` entries are in the table.
QString takenOfDeck(int count, int shown, bool pictures)
{
    if (pictures) {
        // With 120 pictures and 50 table rows this says that 120 are taken and the first 50 shown;
        // with 3 pictures the shorter sentence below is used.
        if (count > shown)
            return DeckImportPreview::tr("%L1 pictures will be taken (the first %L2 are shown), as "
                                         "a picture list; the pictures go into a \"pictures\" "
                                         "folder beside the list.")
                .arg(count)
                .arg(shown);
        return countedPhrase(
            count,
            DeckImportPreview::tr("%L1 picture will be taken, as a picture list; the "
                                  "pictures go into a \"pictures\" folder beside the "
                                  "list."),
            DeckImportPreview::tr("%L1 pictures will be taken, as a picture list; the "
                                  "pictures go into a \"pictures\" folder beside the "
                                  "list."));
    }
    return takenSentence(count, shown);
}

// Works on its own copy, so the entry keeps its line breaks and only the table cell shows marks.
QString oneLine(QString text)
{
    text.replace(u'\n', QStringLiteral(" \u21B5 "));
    return text;
}

} // namespace

DeckImportPreview::DeckImportPreview(const QString &fileName, const AnkiDeck &deck, QWidget *parent)
    : QDialog(parent), m_deck(deck)
{
    setObjectName(QStringLiteral("DeckImportPreview"));
    setWindowTitle(tr("Import List"));
    auto *layout = new QVBoxLayout(this);

    auto *file = new QLabel(tr("File: %1").arg(QFileInfo(fileName).fileName()), this);
    file->setToolTip(fileName);
    // Otherwise QLabel guesses the format, and a file name containing tags could be drawn as rich
    // text.
    file->setTextFormat(Qt::PlainText);
    layout->addWidget(file);

    auto *form =
        new QLabel(tr("Recognised as: Anki deck (%1), %2")
                       .arg(deck.currentFormat ? tr("current format") : tr("legacy format"),
                            notes(int(deck.notes.size()))),
                   this);
    form->setObjectName(QStringLiteral("FormLabel"));
    layout->addWidget(form);

    auto *choice = new QFormLayout;
    m_decks = new QComboBox(this);
    m_decks->setObjectName(QStringLiteral("DeckChoice"));
    m_decks->setAccessibleName(tr("Deck"));
    // The empty string stored here is what deckName() returns for all decks, and what
    // setDeckName() finds when given an empty name.
    m_decks->addItem(tr("All decks"), QString());
    // The caption includes the note count, so the bare name is stored as item data for deckName()
    // and setDeckName() to use.
    for (const DeckInfo &info : deck.decks)
        m_decks->addItem(QStringLiteral("%1 (%2)").arg(info.name, notes(info.notes)), info.name);
    // A file of one deck offers no choice.
    m_decks->setEnabled(deck.decks.size() > 1);
    // Row 0 is "All decks", so row 1 is the first real deck. A file with a single deck stays on
    // row 0.
    if (deck.decks.size() > 1)
        m_decks->setCurrentIndex(1);
    auto *label = new QLabel(tr("&Deck:"), this);
    label->setBuddy(m_decks);
    choice->addRow(label, m_decks);
    layout->addLayout(choice);

    const PreviewParts parts = addPreviewParts(this, layout, tr("&Import..."), tr("Import"));
    m_table = parts.table;
    m_summary = parts.summary;
    m_ok = parts.ok;
    // Connected only now because refresh() writes to the table, summary and button; the
    // setCurrentIndex() above therefore triggers nothing, and the call below fills the first view.
    connect(m_decks, &QComboBox::currentIndexChanged, this, &DeckImportPreview::refresh);
    resize(560, 440);
    refresh();
}

QString DeckImportPreview::deckName() const
{
    return m_decks->currentData().toString();
}

bool DeckImportPreview::setDeckName(const QString &name)
{
    for (int i = 0; i < m_decks->count(); ++i) {
        // Ignores case and takes the first match. A name that isn't found leaves the choice as it
        // was.
        if (m_decks->itemData(i).toString().compare(name, Qt::CaseInsensitive) == 0) {
            m_decks->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void DeckImportPreview::refresh()
{
    m_problem.clear();
    try {
        m_selection = selectDeckEntries(m_deck, deckName());
    } catch (const Failure &f) {
        // The assignment above didn't happen, so without this the previous deck's entries would
        // stay on show beside the new problem.
        m_selection = {};
        m_problem = f.description;
    }
    const ImportResult &result = m_selection.result;
    // Set on each refresh, as one deck may give pictures and the next one words.
    m_table->setHorizontalHeaderLabels(m_selection.pictures
                                           ? QStringList{tr("Caption"), tr("Picture")}
                                           : QStringList{tr("Word"), tr("Definition")});
    const int shown = int(std::min<qsizetype>(result.entries.size(), PreviewRows));
    m_table->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const ImportedEntry &entry = result.entries.at(row);
        m_table->setItem(row, 0, new QTableWidgetItem(oneLine(entry.word)));
        m_table->setItem(row, 1, new QTableWidgetItem(oneLine(entry.definition)));
    }

    QStringList lines;
    // One of three opening lines is chosen; the lines about notes left out, sounds and missing
    // definitions are then added independently of it.
    if (!m_problem.isEmpty()) {
        lines << m_problem;
    } else if (result.entries.isEmpty()) {
        lines << nothingToTakeSentence();
    } else {
        lines << takenOfDeck(int(result.entries.size()), shown, m_selection.pictures);
    }
    QStringList left;
    if (result.emptyRows > 0)
        left << countedPhrase(result.emptyRows, tr("%L1 empty note"), tr("%L1 empty notes"));
    if (result.rowsWithoutWord > 0)
        left << countedPhrase(result.rowsWithoutWord, tr("%L1 note without a word"),
                              tr("%L1 notes without a word"));
    // The same counter has two readings: in a picture list it counts notes without a picture, in a
    // word list the picture notes.
    if (m_selection.notesLeftOut > 0)
        left << countedPhrase(
            m_selection.notesLeftOut,
            m_selection.pictures ? tr("%L1 note without a picture") : tr("%L1 picture note"),
            m_selection.pictures ? tr("%L1 notes without a picture") : tr("%L1 picture notes"));
    if (m_selection.missingPictures > 0)
        left << countedPhrase(m_selection.missingPictures, tr("%L1 note whose picture is missing"),
                              tr("%L1 notes whose pictures are missing"));
    if (!left.isEmpty())
        lines << leftOutSentence(left);
    if (m_selection.soundFields > 0)
        lines << countedPhrase(m_selection.soundFields,
                               tr("Sounds skipped: %L1 field (a list holds no sounds)."),
                               tr("Sounds skipped: %L1 fields (a list holds no sounds)."));
    if (result.rowsWithoutDefinition > 0)
        lines << withoutDefinitionSentence(result.rowsWithoutDefinition);
    m_summary->setText(lines.join(u'\n'));
    // A failure and an empty result both block the import, so it can't be started with nothing to
    // take.
    m_ok->setEnabled(m_problem.isEmpty() && !result.entries.isEmpty());
}

} // namespace lexicard
