#pragma once

#include "cards/BingoGame.h"
#include "widgets/ControlSet.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

namespace lexicard {

class CardView;

// The "Check a Card" window: a card number and the words called (taken from the caller
// or ticked by hand, in the order ticked) give the card drawn with its called cells
// marked, and the answer: bingo or not, which lines, and at which call.
class CardCheckWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CardCheckWindow(BingoGame *game, QWidget *parent = nullptr);

    void setGame(BingoGame *game);
    void setCardNumber(int number);
    // Ticks the caller's calls, in their order, in place of the ticks there were.
    void takeCallsFromCaller();
    // Ticks or unticks a word of the call list as a click would.
    void setWordTicked(const QString &word, bool ticked);
    QString answerText() const;
    const CardCheck &lastCheck() const { return m_check; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillWords();
    void itemChanged(QListWidgetItem *item);
    void check();
    // Gives the answer the height its lines need, taken from the card above it.
    void placeAnswer();

    BingoGame *m_game = nullptr;
    controls::ControlSet m_controls;
    QSpinBox *m_number = nullptr;
    QListWidget *m_words = nullptr;
    QLabel *m_answer = nullptr;
    CardView *m_view = nullptr;
    std::vector<int> m_calls; // entries in the order they were ticked
    CardCheck m_check;
    bool m_filling = false;
};

} // namespace lexicard
