/*
 * Runs the calling of a bingo game. Buttons and keys lead to the same methods, which change the
 * game's caller; refresh then rebuilds the word, the count, the list, the button states and the
 * class board from it. No copy of the calls is kept here, so a change to them shows only once
 * refresh has run. callNext and takeBack emit callsChanged after that, and only when a call was
 * really made or taken back. Speech is an extra: without an engine the calling works just the
 * same.
 */
#include "cards/ui/CallerWindow.h"

#include "cards/BingoGame.h"
#include "cards/ui/CallBoard.h"
#include "speech/Speaker.h"
#include "speech/ui/LanguageBox.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lexicard {

namespace {

using controls::Control;
using controls::Kind;

// The window's design size in twips, the unit of the control table below. resizeEvent measures the
// window's growth against it.
constexpr int DesignWidth = 10800;
constexpr int DesignHeight = 6780;

const QList<Control> &callWordsControls()
{
    // clang-format off
    static const QList<Control> table{
        {Kind::Label, QStringLiteral("WordLabel"), {}, 240, 240, 10320, 3480,
         QT_TRANSLATE_NOOP("lexicard::CallerWindow", "Called word"), {0, 0, 100, 100}},
        {Kind::Button, QStringLiteral("CallNextCommand"), QT_TRANSLATE_NOOP("lexicard::CallerWindow", "Call &Next"), 240, 3900,
         1800, 435, {}, {0, 100, 0, 0}},
        {Kind::Button, QStringLiteral("TakeBackCommand"), QT_TRANSLATE_NOOP("lexicard::CallerWindow", "&Take Back"), 2160, 3900,
         1800, 435, {}, {0, 100, 0, 0}},
        {Kind::Button, QStringLiteral("FullScreenCommand"), QT_TRANSLATE_NOOP("lexicard::CallerWindow", "&Full Screen"), 4080,
         3900, 1800, 435, {}, {0, 100, 0, 0}},
        {Kind::Button, QStringLiteral("BoardCommand"), QT_TRANSLATE_NOOP("lexicard::CallerWindow", "Class &Board"), 6000,
         3900, 1680, 435, {}, {0, 100, 0, 0}},
        {Kind::Label, QStringLiteral("CountLabel"), {}, 7800, 3900, 2760, 450,
         QT_TRANSLATE_NOOP("lexicard::CallerWindow", "Words called"), {0, 100, 100, 0}},
        {Kind::List, QStringLiteral("CalledList"), {}, 240, 4500, 10320, 1560,
         QT_TRANSLATE_NOOP("lexicard::CallerWindow", "Called words"), {0, 100, 100, 0}},
        {Kind::Check, QStringLiteral("ReadAloudCheck"), QT_TRANSLATE_NOOP("lexicard::CallerWindow", "&Read aloud"), 240, 6180,
         1800, 375, {}, {0, 100, 0, 0}},
        {Kind::Button, QStringLiteral("SayAgainCommand"), QT_TRANSLATE_NOOP("lexicard::CallerWindow", "Say a&gain"), 2160, 6150,
         1800, 435, {}, {0, 100, 0, 0}},
        {Kind::Custom, QStringLiteral("LanguageBox"), {}, 4080, 6180, 3000, 375,
         QT_TRANSLATE_NOOP("lexicard::CallerWindow", "Language of the words"), {0, 100, 0, 0}, {}, true,
         [](QWidget *parent) { return new LanguageBox(parent); }},
    };
    // clang-format on
    return table;
}

} // namespace

CallerWindow::CallerWindow(BingoGame *game, QWidget *parent) : QWidget(parent, Qt::Window), m_game(game)
{
    setObjectName(QStringLiteral("CallWords"));
    setWindowTitle(tr("Call Words"));
    setFocusPolicy(Qt::StrongFocus);
    // Must come before the lookups below. The context has to equal the one in the table's
    // QT_TRANSLATE_NOOP marks, or translations of the captions would not be found.
    m_controls.build(this, callWordsControls(), "lexicard::CallerWindow");
    m_word = m_controls.get<QLabel>(QStringLiteral("WordLabel"));
    m_word->setAlignment(Qt::AlignCenter);
    m_word->setWordWrap(true);
    // A word holding angle brackets is shown as it stands instead of being read as rich text.
    m_word->setTextFormat(Qt::PlainText);
    m_count = m_controls.get<QLabel>(QStringLiteral("CountLabel"));
    m_called = m_controls.get<QListWidget>(QStringLiteral("CalledList"));
    m_next = m_controls.get<QPushButton>(QStringLiteral("CallNextCommand"));
    m_back = m_controls.get<QPushButton>(QStringLiteral("TakeBackCommand"));
    m_fullScreen = m_controls.get<QPushButton>(QStringLiteral("FullScreenCommand"));
    auto *board = m_controls.get<QPushButton>(QStringLiteral("BoardCommand"));
    // Space and Enter always call the next word, whichever button was clicked last.
    for (QWidget *w : {static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_back),
                       static_cast<QWidget *>(m_fullScreen), static_cast<QWidget *>(board),
                       static_cast<QWidget *>(m_called)})
        w->setFocusPolicy(Qt::NoFocus);
    connect(board, &QPushButton::clicked, this, &CallerWindow::showBoard);
    connect(m_next, &QPushButton::clicked, this, &CallerWindow::callNext);
    connect(m_back, &QPushButton::clicked, this, &CallerWindow::takeBack);
    connect(m_fullScreen, &QPushButton::clicked, this, &CallerWindow::toggleFullScreen);
    // Has to precede refresh, which uses the speech controls fetched there.
    setUpSpeech();
    resize(twips::toPixels(QSize(DesignWidth, DesignHeight)));
    refresh();
}

void CallerWindow::setGame(BingoGame *game)
{
    m_game = game;
    // refresh only has the board redraw the entries it already holds, and without a game it
    // returns before reaching the board, so the new game is handed over here.
    if (m_board)
        m_board->setGame(game);
    m_language->followList(m_game ? m_game->listPath : QString());
    refresh();
}

// Makes the board on first use. As a child of this window it is deleted with it; closing the board
// only hides it, so later calls give the same one back.
CallBoard *CallerWindow::board()
{
    if (!m_board)
        m_board = new CallBoard(m_game, this);
    return m_board;
}

void CallerWindow::showBoard()
{
    board()->show();
    // A board already open behind other windows is brought to the front.
    board()->raise();
    board()->activateWindow();
}

void CallerWindow::callNext()
{
    // Without a game, or when the caller answers with a negative number, nothing is shown, spoken
    // or signalled.
    if (!m_game || m_game->caller.callNext() < 0)
        return;
    refresh();
    if (m_readAloud->isChecked())
        sayLastCall();
    emit callsChanged();
}

// Speaks even while Read aloud is unchecked, since that box governs only new calls.
void CallerWindow::sayAgain()
{
    sayLastCall();
}

void CallerWindow::setUpSpeech()
{
    m_readAloud = m_controls.get<QCheckBox>(QStringLiteral("ReadAloudCheck"));
    m_sayAgain = m_controls.get<QPushButton>(QStringLiteral("SayAgainCommand"));
    m_language = qobject_cast<LanguageBox *>(m_controls.widget(QStringLiteral("LanguageBox")));
    // A focused check box or button would take Space for itself, and the window would not call the
    // next word.
    for (QWidget *w : {static_cast<QWidget *>(m_readAloud), static_cast<QWidget *>(m_sayAgain),
                       static_cast<QWidget *>(m_language)})
        w->setFocusPolicy(Qt::NoFocus);
    m_language->followList(m_game ? m_game->listPath : QString());
    // Speaking never holds up the calls: without an engine the option just stays off.
    if (speech::speaker().available()) {
        // Set before `toggled` is connected below, so that restoring the choice does not pass it
        // to chooseReadAloud again.
        m_readAloud->setChecked(speech::readAloudChosen());
        m_readAloud->setToolTip(tr("Says each word aloud as it is called"));
    } else {
        // refresh reads this disabled state to keep Say again disabled as well.
        m_readAloud->setEnabled(false);
        m_readAloud->setToolTip(speech::missingEngineText());
        m_sayAgain->setToolTip(speech::missingEngineText());
    }
    connect(m_readAloud, &QCheckBox::toggled, this, [this](bool on) {
        speech::chooseReadAloud(on);
        // Also cuts off a word that is still being spoken.
        if (!on)
            speech::speaker().stop();
    });
    connect(m_sayAgain, &QPushButton::clicked, this, &CallerWindow::sayAgain);
}

void CallerWindow::sayLastCall()
{
    // F5 gets here without passing the Say again button, so its disabled state is no protection
    // and the conditions are tested again.
    if (!m_game || m_game->caller.calls().empty() || !speech::speaker().available())
        return;
    speech::speaker().say(m_game->callText(m_game->caller.calls().back()), m_language->language());
}

void CallerWindow::takeBack()
{
    if (!m_game || !m_game->caller.takeBack())
        return;
    refresh();
    emit callsChanged();
}

void CallerWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    // Asks the window again instead of assuming the switch worked, so the caption follows its
    // actual state.
    if (isFullScreen())
        // Never shown beside "&Full Screen": a context of its own lets the two share a
        // key letter.
        m_fullScreen->setText(
            QCoreApplication::translate("lexicard::CallerWindow/FullScreen", "Leave &Full Screen"));
    else
        m_fullScreen->setText(tr("&Full Screen"));
    // Renewed with the caption, so that a screen reader announces what the button now does.
    m_fullScreen->setAccessibleName(controls::plainCaption(m_fullScreen->text()));
}

QString CallerWindow::shownText() const
{
    return m_word->text();
}

void CallerWindow::refresh()
{
    // The list is rebuilt from nothing, so a call taken back or a change of game needs no handling
    // of its own.
    m_called->clear();
    if (!m_game) {
        m_word->clear();
        return;
    }
    const std::vector<int> &calls = m_game->caller.calls();
    // The class may see this window: it lists what was called, never the answers
    // (Check a Card shows the words for the teacher).
    for (size_t i = 0; i < calls.size(); ++i)
        m_called->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(m_game->callText(calls[i])));
    // Keeps the latest call in view once the list is longer than its box.
    m_called->scrollToBottom();
    const int total = m_game->caller.wordCount();
    m_word->setText(calls.empty() ? tr("Press Space or Enter to call the first word.")
                                  : m_game->callText(calls.back()));
    // Without the test of total, a game with no words would claim that every word has been called.
    const bool allCalled = total > 0 && m_game->caller.remaining() == 0;
    m_count->setText((allCalled ? tr("%1 of %2 words called: every word has been called.")
                                : tr("%1 of %2 words called"))
                         .arg(calls.size())
                         .arg(total));
    m_back->setEnabled(!calls.empty());
    m_sayAgain->setEnabled(!calls.empty() && m_readAloud->isEnabled());
    m_next->setEnabled(m_game->caller.remaining() > 0);
    // Tests the member instead of calling board(), which would create a board nobody asked for.
    if (m_board)
        m_board->refresh();
    // Comes after setText, since the length of the new text decides the size.
    fitWord();
}

void CallerWindow::fitWord()
{
    // As large as the space allows: a word should be readable from the back of a room.
    const QRect room = m_word->contentsRect().adjusted(8, 8, -8, -8);
    // Eight pixels are taken off each side, so a very small label leaves nothing to fit into.
    if (room.width() <= 0 || room.height() <= 0)
        return;
    QFont font = m_word->font();
    font.setBold(true);
    // Starts at two thirds of the height and shrinks by about a tenth until the wrapped text fits:
    // a room 135 pixels high tries 90, 81, 72, 64 and so on. From 9 the next step is 81 / 10 = 8,
    // so the size never falls below 8, where a long text may still not fit.
    int size = std::max(8, room.height() * 2 / 3);
    for (; size > 8; size = size * 9 / 10) {
        font.setPixelSize(size);
        const QRect need = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                                           m_word->text());
        if (need.width() <= room.width() && need.height() <= room.height())
            break;
    }
    // Needed because the loop ends on reaching 8 without having put that size into the font.
    font.setPixelSize(size);
    m_word->setFont(font);
}

// Keys arrive here because the buttons, the list and the speech controls refuse the focus. Return
// is the main key and Enter the one on the number pad.
void CallerWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        callNext();
        return;
    case Qt::Key_Backspace:
        takeBack();
        return;
    case Qt::Key_F11:
        toggleFullScreen();
        return;
    case Qt::Key_F5:
        sayAgain();
        return;
    case Qt::Key_Escape:
        // Out of full screen first, then the window closes; the calls stay with the game.
        if (isFullScreen())
            toggleFullScreen();
        else
            close();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void CallerWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Passes the whole difference from the design size, not the step since the last resize: a
    // window 100 pixels wider than designed gives 100 however it got there.
    m_controls.follow(size() - twips::toPixels(QSize(DesignWidth, DesignHeight)));
    // Only after the controls have moved does the word label have its new room.
    fitWord();
}

} // namespace lexicard
