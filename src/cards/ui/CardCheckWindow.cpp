/*
 * Checks one bingo card against the words called and shows the result as a drawn card and a
 * sentence. The calls are kept in m_calls in call order, because the answer tells at which call
 * the first line was complete. Taking the caller's calls, clearing the ticks or changing the game
 * replaces m_calls, refills the word list from it and then runs check(). A tick made by hand
 * updates m_calls through itemChanged() and then runs check() as well. check() works out the
 * result, hands it to CardView to paint and lets placeAnswer() fit the sentence.
 */
#include "cards/ui/CardCheckWindow.h"

#include "widgets/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace lexicard {

// A bingo card drawn on screen: called cells shaded and ringed, completed lines struck
// through.
class CardView : public QWidget
{
public:
    explicit CardView(QWidget *parent) : QWidget(parent)
    {
        setAccessibleName(CardCheckWindow::tr("Card"));
        setMinimumSize(120, 120);
    }

    // Hides QWidget::show(): this one takes the data to draw and asks for a repaint, and does not
    // make the widget visible.
    void show(const TextGrid &grid, std::optional<std::pair<int, int>> free, const CardCheck &check)
    {
        m_grid = grid;
        m_free = free;
        m_check = check;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        const int rows = m_grid.rows();
        const int cols = m_grid.cols();
        // An empty grid, which check() passes when there is no card to show, leaves just the
        // background; going on would divide by zero below.
        if (rows <= 0 || cols <= 0)
            return;
        p.setRenderHint(QPainter::Antialiasing);
        // Cells are square, so the tighter direction decides, with 2 pixels kept back for the
        // outer lines. For a 5 by 5 card in 602 x 502 pixels, side is min(120, 100) = 100, and the
        // origin (51, 1) centres the card.
        const double side = std::min((width() - 2.0) / cols, (height() - 2.0) / rows);
        const QPointF origin((width() - side * cols) / 2, (height() - side * rows) / 2);
        auto cellRect = [&](int r, int c) {
            return QRectF(origin.x() + c * side, origin.y() + r * side, side, side);
        };
        QFont font = p.font();
        font.setPixelSize(std::max(7, int(side / 6)));
        p.setFont(font);
        // Marks first, then the strike-through, then grid and texts on top, so every
        // word stays readable.
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // Marks are stored row by row: with 5 columns, row 2, column 3 is index 13. The
                // size test lets a CardCheck without marks be drawn too.
                const size_t index = size_t(r * cols + c);
                if (index >= m_check.called.size() || !m_check.called[index])
                    continue;
                const QRectF cell = cellRect(r, c);
                p.fillRect(cell, QColor(255, 236, 150));
                p.setPen(QPen(QColor(210, 140, 0), std::max(2.0, side / 40)));
                p.drawEllipse(cell.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1));
            }
        }
        // The pen is partly transparent, so the yellow marks still show under the strike.
        p.setPen(QPen(QColor(220, 0, 0, 110), std::max(3.0, side / 8), Qt::SolidLine, Qt::RoundCap));
        for (const CardLine &line : m_check.lines) {
            // The line's cell indexes are turned back into rows and columns, 13 with 5 columns
            // giving row 2, column 3. The strike runs from the first cell to the last, so the list
            // must not be empty and its ends must be the ends of the line.
            const std::vector<int> cells = line.cells(rows, cols);
            const QRectF a = cellRect(cells.front() / cols, cells.front() % cols);
            const QRectF b = cellRect(cells.back() / cols, cells.back() % cols);
            p.drawLine(a.center(), b.center());
        }
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const QRectF cell = cellRect(r, c);
                p.setPen(QPen(palette().text().color(), 1.5));
                p.drawRect(cell);
                const bool isFree = m_free && m_free->first == r && m_free->second == c;
                const QString text = isFree ? QStringLiteral("FREE") : m_grid.at(r, c);
                p.drawText(cell.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
            }
        }
    }

private:
    TextGrid m_grid;
    std::optional<std::pair<int, int>> m_free;
    CardCheck m_check;
};

namespace {

using controls::Control;
using controls::Kind;

// The control table below is laid out for this size, and placeAnswer() measures the window's
// growth from it. Change both together: the card view, for one, ends at 3360 + 6000 = 9360, which
// leaves a margin of 240 on the right.
constexpr int DesignWidth = 9600;
constexpr int DesignHeight = 6600;

const QList<Control> &checkCardControls()
{
    static const auto spinBox = [](QWidget *parent) -> QWidget * {
        auto *box = new QSpinBox(parent);
        // Without keyboard tracking, typing 12 does not report 1 on the way, so no check is run
        // for a half-typed card number.
        box->setKeyboardTracking(false);
        return box;
    };
    static const auto cardView = [](QWidget *parent) -> QWidget * { return new CardView(parent); };
    // clang-format off
    static const QList<Control> table{
        {Kind::Caption, QStringLiteral("CardNumberLabel"), QT_TRANSLATE_NOOP("lexicard::CardCheckWindow", "Card number"), 240,
         285, 1320, 255},
        {Kind::Custom, QStringLiteral("CardNumberBox"), {}, 1620, 240, 1020, 345,
         QT_TRANSLATE_NOOP("lexicard::CardCheckWindow", "Card number"), {}, {}, true, spinBox},
        {Kind::Button, QStringLiteral("FromCallerCommand"),
         QT_TRANSLATE_NOOP("lexicard::CardCheckWindow", "Take Calls from the &Caller"), 240, 780, 2880, 375},
        {Kind::Caption, QStringLiteral("WordsLabel"), QT_TRANSLATE_NOOP("lexicard::CardCheckWindow", "Words called (tick them):"),
         240, 1290, 2880, 255},
        {Kind::List, QStringLiteral("WordList"), {}, 240, 1560, 2880, 4200,
         QT_TRANSLATE_NOOP("lexicard::CardCheckWindow", "Words called"), {0, 0, 0, 100}},
        {Kind::Button, QStringLiteral("ClearCommand"), QT_TRANSLATE_NOOP("lexicard::CardCheckWindow", "C&lear Ticks"), 240, 5940,
         1440, 375, {}, {0, 100, 0, 0}},
        {Kind::Custom, QStringLiteral("CardView"), {}, 3360, 240, 6000, 5040,
         QT_TRANSLATE_NOOP("lexicard::CardCheckWindow", "Card"), {0, 0, 100, 100}, {}, true, cardView},
        {Kind::Label, QStringLiteral("AnswerLabel"), {}, 3360, 5460, 6000, 855,
         QT_TRANSLATE_NOOP("lexicard::CardCheckWindow", "Answer"), {0, 100, 100, 0}},
    };
    // clang-format on
    return table;
}

// No line gives an empty text and one line its bare name; three lines give "A, B and C", the last
// name being taken off before the others are joined with commas.
QString joinLines(const std::vector<CardLine> &lines)
{
    QStringList names;
    for (const CardLine &line : lines)
        names << line.shownName();
    if (names.size() <= 1)
        return names.join(QString());
    const QString last = names.takeLast();
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" inside
    // a name is not taken for a place.
    return CardCheckWindow::tr("%1 and %2", "the last two of the lines named")
        .arg(names.join(CardCheckWindow::tr(", ", "between the lines named")), last);
}

} // namespace

// Qt::Window makes this a window of its own even when it has a parent. The control pointers are
// set before the signals are connected and before setGame(), because check() uses them.
CardCheckWindow::CardCheckWindow(BingoGame *game, QWidget *parent) : QWidget(parent, Qt::Window), m_game(game)
{
    setObjectName(QStringLiteral("CheckCard"));
    m_controls.build(this, checkCardControls(), "lexicard::CardCheckWindow");
    m_number = m_controls.get<QSpinBox>(QStringLiteral("CardNumberBox"));
    m_words = m_controls.get<QListWidget>(QStringLiteral("WordList"));
    m_answer = m_controls.get<QLabel>(QStringLiteral("AnswerLabel"));
    m_answer->setTextFormat(Qt::PlainText);
    m_answer->setWordWrap(true);
    QFont big = m_answer->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_answer->setFont(big);
    // The cast is unchecked: the table's "CardView" entry must go on making a CardView.
    m_view = static_cast<CardView *>(m_controls.widget(QStringLiteral("CardView")));
    connect(m_number, &QSpinBox::valueChanged, this, &CardCheckWindow::check);
    connect(m_words, &QListWidget::itemChanged, this, &CardCheckWindow::itemChanged);
    connect(m_controls.get<QPushButton>(QStringLiteral("FromCallerCommand")), &QPushButton::clicked,
            this, &CardCheckWindow::takeCallsFromCaller);
    connect(m_controls.get<QPushButton>(QStringLiteral("ClearCommand")), &QPushButton::clicked,
            this, [this] {
                // The list is refilled from the emptied calls instead of being unticked item by
                // item, which would run check() once for each word.
                m_calls.clear();
                fillWords();
                check();
            });
    resize(twips::toPixels(QSize(DesignWidth, DesignHeight)));
    setGame(game);
}

// Accepts null: the number range becomes 0 to 0, the word list is emptied and check() clears the
// card and the answer.
void CardCheckWindow::setGame(BingoGame *game)
{
    m_game = game;
    m_calls.clear();
    const int cards = m_game ? int(m_game->set.BingoCards.size()) : 0;
    // Narrowing the range can change the number, as when card 30 is shown and the new set has 20
    // cards. The box then signals and check() runs at once, so m_game and m_calls must already
    // belong together here. An unchanged number sends no signal, hence the explicit check() at the
    // end.
    m_number->setRange(cards > 0 ? 1 : 0, cards);
    setWindowTitle(m_game ? tr("Check a Card - Set %1").arg(m_game->set.number)
                          : tr("Check a Card"));
    // Most often the caller is running: start from its calls.
    if (m_game)
        m_calls = m_game->caller.calls();
    fillWords();
    check();
}

// The box keeps the number within the set's cards, and its change signal runs check().
void CardCheckWindow::setCardNumber(int number)
{
    m_number->setValue(number);
}

void CardCheckWindow::takeCallsFromCaller()
{
    if (!m_game)
        return;
    m_calls = m_game->caller.calls();
    fillWords();
    check();
}

// The change of check state reaches itemChanged(), which updates the calls. The text must match
// exactly, letter case included; a word that is not listed changes nothing.
void CardCheckWindow::setWordTicked(const QString &word, bool ticked)
{
    for (int i = 0; i < m_words->count(); ++i) {
        QListWidgetItem *item = m_words->item(i);
        if (item->text() == word)
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

QString CardCheckWindow::answerText() const
{
    return m_answer->text();
}

// Rebuilds the list from the game's words and m_calls. m_calls itself is left alone, so the
// alphabetical order on screen does not disturb the order of the calls.
void CardCheckWindow::fillWords()
{
    // The call list's order: alphabetical, letter case ignored.
    m_filling = true;
    m_words->clear();
    if (m_game) {
        std::vector<int> words = m_game->words.firsts();
        std::stable_sort(words.begin(), words.end(), [&](int a, int b) {
            return QString::compare(m_game->word(a), m_game->word(b), Qt::CaseInsensitive) < 0;
        });
        for (int entry : words) {
            // The item is in the list from its creation, so the settings below send itemChanged
            // signals. m_filling keeps them from being taken for ticks by hand.
            auto *item = new QListWidgetItem(m_game->word(entry), m_words);
            // The sorted row says nothing about the entry, so the item carries its entry number
            // for itemChanged() to read back.
            item->setData(Qt::UserRole, entry);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            const bool called = std::find(m_calls.begin(), m_calls.end(), entry) != m_calls.end();
            item->setCheckState(called ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_filling = false;
}

// A new tick goes to the end of the calls. With calls 4, 9, 2, unticking 9 leaves 4, 2, and
// ticking it again gives 4, 2, 9, which can move the call at which a line is complete. Looking the
// entry up first avoids doubles, and changes other than to the tick leave the calls as they are.
void CardCheckWindow::itemChanged(QListWidgetItem *item)
{
    if (m_filling)
        return;
    const int entry = item->data(Qt::UserRole).toInt();
    const auto at = std::find(m_calls.begin(), m_calls.end(), entry);
    if (item->checkState() == Qt::Checked && at == m_calls.end())
        m_calls.push_back(entry);
    else if (item->checkState() != Qt::Checked && at != m_calls.end())
        m_calls.erase(at);
    check();
}

// Card numbers start at 1 and the containers at 0, hence number - 1 below. Number 0 stands for "no
// card" and clears the picture, the answer and m_check, so lastCheck() does not keep an old
// result.
void CardCheckWindow::check()
{
    const int number = m_number->value();
    if (!m_game || number < 1 || number > m_game->set.BingoCards.size()) {
        m_check = CardCheck{};
        m_answer->setText(QString());
        m_view->show(TextGrid(), std::nullopt, m_check);
        return;
    }
    // The cards are worked out afresh at each check, so the set and options as they are now decide
    // the result.
    const std::vector<PlayCard> cards = playCards(m_game->set, m_game->options);
    m_check = checkCard(cards[size_t(number - 1)], number, m_calls);
    const QString card = cardNumberText(m_game->set.number, number);
    if (m_check.bingo)
        m_answer->setText((m_check.lines.size() == 1
                               ? tr("Bingo! %1: %2, complete at call %3.")
                               : tr("Bingo! %1: %2; the first was complete at call %3."))
                              .arg(card, joinLines(m_check.lines))
                              .arg(m_check.completedAtCall));
    else
        m_answer->setText(
            tr("No bingo yet on %1 (%2 words called).").arg(card).arg(m_calls.size()));
    m_view->show(m_game->set.BingoCards[number - 1], freeCell(m_game->options), m_check);
    // The new sentence may wrap to a different number of lines than the last one.
    placeAnswer();
}

// The comparison includes the order: the same words called in another order are taken over again,
// since the completing call may differ.
void CardCheckWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each showing starts from the caller's calls; with none, the ticks made by hand stay.
    if (m_game && !m_game->caller.calls().empty() && m_game->caller.calls() != m_calls)
        takeCallsFromCaller();
}

void CardCheckWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAnswer();
}

void CardCheckWindow::placeAnswer()
{
    // The growth is counted from the design size and not from the last size, so it does not depend
    // on the resizes before.
    m_controls.follow(size() - twips::toPixels(QSize(DesignWidth, DesignHeight)));
    const QRect answer = m_answer->geometry();
    const int needed = m_answer->heightForWidth(answer.width());
    if (needed <= answer.height())
        return;
    // If the answer is 57 pixels high and needs 90, it takes 33 from the card. At least 40 pixels
    // of the card are left, even if the answer then stays too short; a card already below that
    // gives nothing.
    const int more = std::min(needed - answer.height(), std::max(0, m_view->height() - 40));
    // The answer's top and the card's bottom move up by the same amount, which keeps the gap
    // between them.
    m_answer->setGeometry(answer.adjusted(0, -more, 0, 0));
    m_view->setGeometry(m_view->geometry().adjusted(0, 0, 0, -more));
}

} // namespace lexicard
