#pragma once

#include "lists/AnkiDeck.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lexicard {

// "Import List" for a flash-card deck: which of its decks to take, and the first
// entries that deck gives (words, or pictures with their captions).
class DeckImportPreview : public QDialog
{
    Q_OBJECT

public:
    DeckImportPreview(const QString &fileName, const AnkiDeck &deck, QWidget *parent = nullptr);

    // The chosen deck's name; empty for all of them.
    QString deckName() const;
    // Chooses the deck called `name` (empty: all); false when there is none.
    bool setDeckName(const QString &name);
    const DeckSelection &selection() const { return m_selection; }
    QString problem() const { return m_problem; }

    static constexpr int PreviewRows = 50;

private:
    void refresh();

    const AnkiDeck &m_deck;
    DeckSelection m_selection;
    QString m_problem;
    QComboBox *m_decks = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace lexicard
