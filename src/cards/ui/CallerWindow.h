#pragma once

#include "widgets/ControlSet.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace lexicard {

struct BingoGame;
class CallBoard;
class LanguageBox;

// The "Call Words" window: calls the words of a bingo set one at a time, at random and
// never twice, large enough to read across a classroom. The calls belong to the game,
// so the window can be closed and opened again without losing them.
// With "Read aloud" on, each call is said in the list's language as it is shown.
// Keys: Space or Enter calls the next word, Backspace takes the last call back, F5 says
// the call again, F11 switches full screen on and off, Esc leaves full screen, then the
// window. What it shows may be projected: only what is called, never the answer.
class CallerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CallerWindow(BingoGame *game, QWidget *parent = nullptr);

    // Shows another game's calls (a new set was made).
    void setGame(BingoGame *game);
    void callNext();
    void takeBack();
    void toggleFullScreen();
    void sayAgain();
    // The text the large display shows.
    QString shownText() const;
    // "Class Board": the whole game for the class screen, made at its first showing.
    CallBoard *board();
    void showBoard();

signals:
    void callsChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void fitWord();
    void setUpSpeech();
    void sayLastCall();

    BingoGame *m_game = nullptr;
    controls::ControlSet m_controls;
    QLabel *m_word = nullptr;
    QLabel *m_count = nullptr;
    QListWidget *m_called = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_fullScreen = nullptr;
    CallBoard *m_board = nullptr;
    QCheckBox *m_readAloud = nullptr;
    QPushButton *m_sayAgain = nullptr;
    LanguageBox *m_language = nullptr;
};

} // namespace lexicard
