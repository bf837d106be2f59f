#include "print/ui/PrintTheBacks.h"

#include "core/UserInterface.h"
#include "print/ui/JobPrinter.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexicard {

namespace {

// A stack of pages before and after it goes back: turned over on the chosen edge for
// face-up output, as it lies for face-down output, and the page that prints first.
class StackDrawing : public QWidget
{
public:
    explicit StackDrawing(const HandPrintingSteps &steps, QWidget *parent = nullptr)
        : QWidget(parent), m_steps(steps)
    {
        setMinimumSize(420, 210);
        setAccessibleName(PrintTheBacks::tr("How to put the stack back"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), palette().base());
        const QSizeF page(80, 104);
        const QPointF left(40, 40), right(width() - 40 - page.width(), 40);
        // As the pages come out: printed side up only from a face-up printer.
        stack(p, QRectF(left, page), m_steps.turnStackOver,
              m_steps.turnStackOver ? PrintTheBacks::tr("last page on top, printed side up")
                                    : PrintTheBacks::tr("last page on top, printed side down"));
        // After: blank sides towards the printer; the first page on top when turned over.
        stack(p, QRectF(right, page), false,
              m_steps.turnStackOver ? PrintTheBacks::tr("first page on top")
                                    : PrintTheBacks::tr("last page on top"));

        // The arrow between them: over the edge when the stack is turned over.
        const QPointF from(left.x() + page.width() + 14, left.y() + page.height() / 2);
        const QPointF to(right.x() - 14, from.y());
        QPainterPath path(from);
        if (m_steps.turnStackOver)
            path.quadTo(QPointF((from.x() + to.x()) / 2, from.y() - 70), to);
        else
            path.lineTo(to);
        p.setPen(QPen(palette().text().color(), 2));
        p.drawPath(path);
        const QPointF tip = to;
        p.drawLine(tip, tip + QPointF(-10, -6));
        p.drawLine(tip, tip + QPointF(-10, 6));
        const QString how = !m_steps.turnStackOver ? PrintTheBacks::tr("as it lies")
                            : m_steps.shortEdge    ? PrintTheBacks::tr("turn over on the short edge")
                                                   : PrintTheBacks::tr("turn over on the long edge");
        p.drawText(QRectF(from.x(), from.y() + 8, to.x() - from.x(), 40),
                   Qt::AlignHCenter | Qt::TextWordWrap, how);
        p.drawText(QRectF(right.x() - 20, right.y() + page.height() + 44, page.width() + 40, 20),
                   Qt::AlignHCenter, PrintTheBacks::tr("into the tray"));
    }

private:
    void stack(QPainter &p, const QRectF &top, bool printedUp, const QString &caption)
    {
        p.setPen(QPen(palette().text().color(), 1));
        for (int i = 3; i >= 0; --i) {
            const QRectF sheet = top.translated(i * 4, i * 4);
            p.fillRect(sheet, palette().base());
            p.drawRect(sheet);
        }
        if (printedUp) { // lines of print on the top page
            for (int i = 0; i < 5; ++i)
                p.drawLine(QPointF(top.left() + 12, top.top() + 18 + i * 14),
                           QPointF(top.right() - 12, top.top() + 18 + i * 14));
        }
        p.drawText(QRectF(top.left() - 30, top.bottom() + 8, top.width() + 60, 40),
                   Qt::AlignHCenter | Qt::TextWordWrap, caption);
    }

    HandPrintingSteps m_steps;
};

} // namespace

PrintTheBacks::PrintTheBacks(const HandPrintingSteps &steps, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintTheBacks"));
    setWindowTitle(tr("Print the Backs"));
    auto *drawing = new StackDrawing(steps, this);
    auto *text = new QLabel(steps.instructions, this);
    text->setObjectName(QStringLiteral("InstructionsLabel"));
    text->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(this);
    m_continue = buttons->addButton(tr("Continue"), QDialogButtonBox::AcceptRole);
    m_continue->setObjectName(QStringLiteral("ContinueCommand"));
    m_continue->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelCommand"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(drawing);
    layout->addWidget(text);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

bool printByHand(JobPrinter &printer, const PrintSurface &surface, const PrintJob &fronts,
                 PrintJob backs, const QString &output, TwoSidedSetup setup,
                 const PageGate &beforePage, QWidget *parent)
{
    const bool frontsOut = printer.print(surface, fronts, beforePage);
    // The progress of the fronts must not lie over the question or the window that
    // follows (a modal progress takes their clicks and keys), nor keep a Cancel pressed
    // on it for the backs.
    ui().endProgress();
    if (!frontsOut)
        return false;
    if (!setup.faceUp) {
        // Asked once per printer: it decides the order of the backs from then on.
        setup.faceUp =
            ui().question(output == PdfOutputKey
                              ? PrintTheBacks::tr("When you print these PDF files, do the printed "
                                               "pages come out of your printer face up, with the "
                                               "printed side on top?")
                              : PrintTheBacks::tr("Do the printed pages come out of \"%1\" face up, "
                                               "with the printed side on top?")
                                    .arg(output)) == Answer::Yes;
        TwoSidedSetup kept = storedTwoSided(output);
        kept.faceUp = setup.faceUp;
        storeTwoSided(output, kept);
    }
    const HandPrintingSteps steps =
        handPrintingSteps(setup, fronts.lastPage - fronts.firstPage + 1);
    PrintTheBacks window(steps, parent);
    if (window.exec() != QDialog::Accepted)
        return false;
    backs.lastToFirst = steps.backsLastToFirst;
    return printer.print(surface, backs, beforePage);
}

} // namespace lexicard
