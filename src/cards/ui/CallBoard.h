#pragma once

#include <QStringList>
#include <QWidget>

namespace lexicard {

struct BingoGame;

// "Class Board": every call of a bingo game (the words, or the definitions or facts
// when those are called) in a grid for the class screen, the called ones marked and the
// last one called standing out. It shows only what is called, never an answer.
// Keys: F11 switches full screen on and off, Esc leaves full screen, then the window.
class CallBoard : public QWidget
{
    Q_OBJECT
public:
    explicit CallBoard(BingoGame *game, QWidget *parent = nullptr);

    void setGame(BingoGame *game);
    // The calls changed: the marks follow.
    void refresh();
    void toggleFullScreen();

    // What the board shows, cell by cell, and which of them are marked called.
    QStringList cellTexts() const;
    QStringList calledTexts() const;
    // Rows and columns of the grid and the pixel size of its text, as last laid out.
    int columns() const { return m_cols; }
    int textPixelSize() const { return m_pixelSize; }
    // Where the cell of cellTexts()[index] is drawn.
    QRect cellRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layOut();

    BingoGame *m_game = nullptr;
    std::vector<int> m_entries; // the calls in the order shown
    int m_cols = 1;
    int m_rows = 1;
    int m_pixelSize = 12;
};

} // namespace lexicard
