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

QString plural(int n, const QString &one, const QString &many)
{
    return QStringLiteral("%L1 %2").arg(n).arg(n == 1 ? one : many);
}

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
    setWindowTitle(QStringLiteral("Import List"));
    auto *layout = new QVBoxLayout(this);

    auto *file = new QLabel(QStringLiteral("File: %1").arg(QFileInfo(fileName).fileName()), this);
    file->setToolTip(fileName);
    file->setTextFormat(Qt::PlainText);
    layout->addWidget(file);

    auto *form = new QLabel(QStringLiteral("Recognised as: Anki deck (%1), %2")
                                .arg(deck.currentFormat ? QStringLiteral("current format")
                                                        : QStringLiteral("legacy format"),
                                     plural(int(deck.notes.size()), QStringLiteral("note"),
                                            QStringLiteral("notes"))),
                            this);
    form->setObjectName(QStringLiteral("FormLabel"));
    layout->addWidget(form);

    auto *choice = new QFormLayout;
    m_decks = new QComboBox(this);
    m_decks->setObjectName(QStringLiteral("DeckChoice"));
    m_decks->setAccessibleName(QStringLiteral("Deck"));
    m_decks->addItem(QStringLiteral("All decks"), QString());
    for (const DeckInfo &info : deck.decks)
        m_decks->addItem(QStringLiteral("%1 (%2)").arg(info.name, plural(info.notes, QStringLiteral("note"),
                                                                          QStringLiteral("notes"))),
                         info.name);
    // A file of one deck offers no choice.
    m_decks->setEnabled(deck.decks.size() > 1);
    if (deck.decks.size() > 1)
        m_decks->setCurrentIndex(1);
    auto *label = new QLabel(QStringLiteral("&Deck:"), this);
    label->setBuddy(m_decks);
    choice->addRow(label, m_decks);
    layout->addLayout(choice);

    const PreviewParts parts = addPreviewParts(this, layout, QStringLiteral("&Import..."),
                                               QStringLiteral("Import"));
    m_table = parts.table;
    m_summary = parts.summary;
    m_ok = parts.ok;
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
        m_selection = {};
        m_problem = f.description;
    }
    const ImportResult &result = m_selection.result;
    m_table->setHorizontalHeaderLabels(m_selection.pictures
                                           ? QStringList{QStringLiteral("Caption"), QStringLiteral("Picture")}
                                           : QStringList{QStringLiteral("Word"), QStringLiteral("Definition")});
    const int shown = int(std::min<qsizetype>(result.entries.size(), PreviewRows));
    m_table->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const ImportedEntry &entry = result.entries.at(row);
        m_table->setItem(row, 0, new QTableWidgetItem(oneLine(entry.word)));
        m_table->setItem(row, 1, new QTableWidgetItem(oneLine(entry.definition)));
    }

    QStringList lines;
    if (!m_problem.isEmpty()) {
        lines << m_problem;
    } else if (result.entries.isEmpty()) {
        lines << QStringLiteral("No entries were found to take.");
    } else {
        QString taken = plural(int(result.entries.size()),
                               m_selection.pictures ? QStringLiteral("picture will be taken")
                                                    : QStringLiteral("entry will be taken"),
                               m_selection.pictures ? QStringLiteral("pictures will be taken")
                                                    : QStringLiteral("entries will be taken"));
        if (result.entries.size() > shown)
            taken += QStringLiteral(" (the first %L1 are shown)").arg(shown);
        if (m_selection.pictures)
            taken += QStringLiteral(", as a picture list; the pictures go into a \"pictures\" "
                                    "folder beside the list");
        lines << taken + u'.';
    }
    QStringList left;
    if (result.emptyRows > 0)
        left << plural(result.emptyRows, QStringLiteral("empty note"), QStringLiteral("empty notes"));
    if (result.rowsWithoutWord > 0)
        left << plural(result.rowsWithoutWord, QStringLiteral("note without a word"),
                       QStringLiteral("notes without a word"));
    if (m_selection.notesLeftOut > 0)
        left << plural(m_selection.notesLeftOut,
                       m_selection.pictures ? QStringLiteral("note without a picture")
                                            : QStringLiteral("picture note"),
                       m_selection.pictures ? QStringLiteral("notes without a picture")
                                            : QStringLiteral("picture notes"));
    if (m_selection.missingPictures > 0)
        left << plural(m_selection.missingPictures, QStringLiteral("note whose picture is missing"),
                       QStringLiteral("notes whose pictures are missing"));
    if (!left.isEmpty())
        lines << QStringLiteral("Left out: %1.").arg(left.join(QStringLiteral(", ")));
    if (m_selection.soundFields > 0)
        lines << QStringLiteral("Sounds skipped: %1 (a list holds no sounds).")
                     .arg(plural(m_selection.soundFields, QStringLiteral("field"), QStringLiteral("fields")));
    if (result.rowsWithoutDefinition > 0)
        lines << QStringLiteral("Taken without a definition: %1.")
                     .arg(plural(result.rowsWithoutDefinition, QStringLiteral("entry"),
                                 QStringLiteral("entries")));
    m_summary->setText(lines.join(u'\n'));
    m_ok->setEnabled(m_problem.isEmpty() && !result.entries.isEmpty());
}

} // namespace lexicard
