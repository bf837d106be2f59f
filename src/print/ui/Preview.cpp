/*
 * Shows the built document page by page and leads from there to fonts, format, printing and PDF.
 * Activation of the window ends in refresh, which rebuilds the first time and after a visit to
 * another form; refreshPages then fills the PrintSurface that the view, the printing and the PDF
 * export all read. The page number, zoom and build state live in Impl, and updatePaging and
 * updateZoomControls copy them to the controls. Modal dialogs go through runModal, so that a
 * rebuild follows even where the window manager reports no activation.
 */
#include "print/ui/Preview.h"

#include "core/ErrorReporter.h"
#include "core/ErrorTrap.h"
#include "widgets/HelpTopics.h"
#include "core/UserInterface.h"
#include "format/ui/FormatDialogs.h"
#include "lists/ListDocument.h"
#include "print/DocumentBuilder.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"
#include "print/ui/JobPrinterChoice.h"
#include "print/ui/PageView.h"
#include "print/ui/PdfFiles.h"
#include "print/ui/PrintOptions.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QSpinBox>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

namespace lexicard {

namespace {

// Layout measures are in twips and scaled by the screen's DPI in placeSurface: at 96 DPI, 15 twips
// make a pixel, so a button is 80 by 28 pixels and the next one starts 36 pixels lower.
constexpr int ButtonLeft = 120; // twips
constexpr int ButtonWidth = 1200;
constexpr int ButtonHeight = 420;
constexpr int ButtonStep = 540;
constexpr int SurfaceLeft = 1560;
constexpr int SurfaceTop = 60;
constexpr int MinZoom = 25; // percent
constexpr int MaxZoom = 200;

int roundHalfEven(double value)
{
    // The halves matter when zooming out: 25 percent halves to 12.5, which gives 12 and is then
    // raised to MinZoom.
    return int(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

// Whether `window` is a message box: returning from one is no return from another form.
bool isMessageBox(QWindow *window)
{
    // The focus is reported as a QWindow, so the widget behind it has to be looked up. A window
    // that belongs to no top-level widget counts as another form.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return qobject_cast<QMessageBox *>(widget) != nullptr;
    return false;
}

} // namespace


// The state of one preview. The list and the card set are held by reference and must outlive the
// window; the card options are fetched through a function, so each build and each dialog sees
// their current values.
struct Preview::Impl
{
    const ListDocument &list;
    const CardSet &set;
    std::function<CardOptions()> options;
    PrintSurface surface;
    BuildResult counts;
    int zoomPercent = 50;
    int page = 1; // previewed page, 1-based
    bool shownOnce = false;
    // Set by the first refresh, whatever triggered it; until then a refresh rebuilds without any
    // visit to another form.
    bool activatedOnce = false;
    // True while buildDocument runs; it makes refresh return at once when events handled during
    // the build activate the window.
    bool building = false;
    // Set when the focus goes to another form or a dialog has closed, and cleared by the refresh
    // that acts on it.
    bool visitedOtherForm = false;
    // Wheel movement not yet spent on a zoom step, kept between events.
    int wheelDelta = 0;
    // Counts builds as they start, so a failed one counts too; runModal compares it to see whether
    // a build already happened.
    int builds = 0;
    MissingPictureAnswer missingPictures;

    JobPrinterFactory printerFactory = [] { return makeJobPrinter(); };

    QPushButton *ZoomInCommand = nullptr;
    QPushButton *ZoomOutCommand = nullptr;
    QPushButton *PreviousPageCommand = nullptr;
    QPushButton *NextPageCommand = nullptr;
    QPushButton *FontCommand = nullptr;
    QPushButton *FormatCommand = nullptr;
    QPushButton *PrintCommand = nullptr;
    QPushButton *SavePdfCommand = nullptr;
    QPushButton *HelpCommand = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *CallWordsCommand = nullptr;
    std::function<void()> callWords;
    QString forecast;
    std::function<void(int, int)> useFlashGrid;
    QScrollArea *scroll = nullptr;
    PageView *view = nullptr;
    QLabel *pageLabel = nullptr;
    QSpinBox *pageBox = nullptr;
    QLabel *pageCountLabel = nullptr;
    QLabel *zoomLabel = nullptr;
    QLabel *statusLabel = nullptr;

    Impl(const ListDocument &l, const CardSet &s, std::function<CardOptions()> o)
        : list(l), set(s), options(std::move(o))
    {
    }
};

Preview::Preview(const ListDocument &list, const CardSet &set,
                 std::function<CardOptions()> options, QWidget *parent)
    : QWidget(parent), d(std::make_unique<Impl>(list, set, std::move(options)))
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(tr("Print Preview"));
    setAttribute(Qt::WA_DeleteOnClose);

    struct ButtonSpec
    {
        QPushButton *Impl::*member;
        const char *name;
        const char *caption;
        void (Preview::*handler)();
    };
    // Each row ties an Impl pointer to its object name, caption and handler, so a new button needs
    // a row here and a place in placeSurface's column. QT_TR_NOOP only marks the caption for
    // translation; tr() in the loop looks it up.
    const ButtonSpec buttons[] = {
        {&Impl::ZoomInCommand, "ZoomInCommand", QT_TR_NOOP("ZoomIn"), &Preview::zoomIn},
        {&Impl::ZoomOutCommand, "ZoomOutCommand", QT_TR_NOOP("Zoom Out"), &Preview::zoomOut},
        {&Impl::PreviousPageCommand, "PreviousPageCommand", QT_TR_NOOP("Previous Page"),
         &Preview::previousPage},
        {&Impl::NextPageCommand, "NextPageCommand", QT_TR_NOOP("Next Page"), &Preview::nextPage},
        {&Impl::FontCommand, "FontCommand", QT_TR_NOOP("Change Font"), &Preview::changeFonts},
        {&Impl::FormatCommand, "FormatCommand", QT_TR_NOOP("Format"), &Preview::changeFormat},
        {&Impl::PrintCommand, "PrintCommand", QT_TR_NOOP("Print"), &Preview::printChosenParts},
        {&Impl::SavePdfCommand, "SavePdfCommand", QT_TR_NOOP("Save PDF"), &Preview::savePdf},
        {&Impl::HelpCommand, "HelpCommand", QT_TR_NOOP("Help"), &Preview::showHelp},
        {&Impl::Command2, "Command2", QT_TR_NOOP("Close"), &Preview::closePreview},
        {&Impl::CallWordsCommand, "CallWordsCommand", QT_TR_NOOP("Call Words"),
         &Preview::callWords},
    };
    for (const ButtonSpec &spec : buttons) {
        auto *button = new QPushButton(tr(spec.caption), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setAccessibleName(button->text());
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, spec.handler);
        // unique_ptr has no ->* operator, hence the plain pointer from get().
        d.get()->*spec.member = button;
    }

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    d->view = new PageView;
    d->view->setSurface(&d->surface);
    d->view->setZoom(d->zoomPercent);
    d->scroll = new QScrollArea(this);
    d->scroll->setObjectName(QStringLiteral("PageArea"));
    d->scroll->setAccessibleName(tr("Pages"));
    // The view fills the area when the paper is small, which lets it centre the sheet; once its
    // minimum size is larger than the viewport, scroll bars appear.
    d->scroll->setWidgetResizable(true);
    d->scroll->setAlignment(Qt::AlignCenter);
    d->scroll->setWidget(d->view);
    d->scroll->viewport()->installEventFilter(this);

    // The status row under the pages: a page box, the zoom and what the build noticed.
    d->pageLabel = new QLabel(tr("Page"), this);
    d->pageBox = new QSpinBox(this);
    d->pageBox->setObjectName(QStringLiteral("PageBox"));
    d->pageBox->setAccessibleName(tr("Page number"));
    // Without this, typing 12 would jump to page 1 on the way.
    d->pageBox->setKeyboardTracking(false);
    d->pageBox->setRange(1, 1);
    d->pageLabel->setBuddy(d->pageBox);
    connect(d->pageBox, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != d->page && page >= 1 && page <= d->surface.pageCount())
            showPage(page);
    });
    d->pageCountLabel = new QLabel(this);
    d->pageCountLabel->setObjectName(QStringLiteral("PageCountLabel"));
    d->zoomLabel = new QLabel(this);
    d->zoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    d->statusLabel = new QLabel(this);
    d->statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    d->statusLabel->setAccessibleName(tr("Status"));

    auto shortcut = [this](const QKeySequence &keys, void (Preview::*handler)()) {
        auto *s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, handler);
    };
    shortcut(Qt::Key_PageUp, &Preview::previousPage);
    shortcut(Qt::Key_PageDown, &Preview::nextPage);
    shortcut(Qt::Key_Home, &Preview::firstPage);
    shortcut(Qt::Key_End, &Preview::lastPage);
    shortcut(QKeySequence::ZoomIn, &Preview::zoomIn);
    // On many keyboards plus is Shift and the equals key, so this lets Ctrl with that key zoom in
    // without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &Preview::zoomIn);
    shortcut(QKeySequence::ZoomOut, &Preview::zoomOut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &Preview::printChosenParts);
    shortcut(Qt::Key_Escape, &Preview::closePreview);

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Preview::noteFocusWindow);

    // Load: a sensible size centred on the screen for when the window is not maximised.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        resize(avail.width() * 4 / 5, avail.height() * 4 / 5);
        move(avail.x() + (avail.width() - width()) / 2,
             avail.y() + (avail.height() - height()) / 2);
    }
    // These three need every widget above to exist; they give the window its layout and control
    // states before any document is built.
    placeSurface();
    updatePaging();
    updateZoomControls();
}

Preview::~Preview() = default;

QString Preview::statusText() const
{
    return d->statusLabel->text();
}

int Preview::zoomPercent() const
{
    return d->zoomPercent;
}

int Preview::previewedPage() const
{
    return d->page;
}

const PrintSurface &Preview::surface() const
{
    return d->surface;
}

void Preview::setJobPrinterFactory(JobPrinterFactory factory)
{
    d->printerFactory = std::move(factory);
}

bool Preview::event(QEvent *event)
{
    // Every activation comes through here; refresh itself decides whether there is something to
    // rebuild.
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return QWidget::event(event);
}

void Preview::noteFocusWindow()
{
    // Another form of the program took over (Format, Fonts, Print Options, the main
    // window): coming back rebuilds. A message box shown during a build does not, or
    // a failing build would report itself over and over.
    QWindow *focus = QGuiApplication::focusWindow();
    // The focus window is null when another program takes over, so switching programs and back
    // does not rebuild.
    if (focus && focus != windowHandle() && !isMessageBox(focus))
        d->visitedOtherForm = true;
}

bool Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->scroll->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // One zoom step per notch; touchpads send smaller deltas that add up.
            d->wheelDelta += wheel->angleDelta().y();
            // A notch is 120 units: three touchpad events of 40 make one step, while a single
            // event of 300 makes two and leaves 60 for the next.
            while (d->wheelDelta >= 120) {
                d->wheelDelta -= 120;
                zoomIn();
            }
            while (d->wheelDelta <= -120) {
                d->wheelDelta += 120;
                zoomOut();
            }
            // Consumes the event, so the pages do not scroll while they zoom.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Preview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSurface();
}

void Preview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window opens at twice its loading zoom, that is at real size, and shows
    // its pages even where the window manager does not activate new windows.
    if (!d->shownOnce) {
        d->shownOnce = true;
        zoomIn();
        // Runs once the event loop is reached again. If an activation has already built the
        // document, activatedOnce is set and this does nothing, so opening the window does not
        // build twice.
        QTimer::singleShot(0, this, [this] {
            if (!d->activatedOnce)
                refresh();
        });
    }
}

// Lays out all children by hand: the button column, the page area beside it and the status row
// below. It has to run again whenever the size changes or the Call Words button appears or goes.
// Rectangles are computed as if left to right, and place mirrors them when the layout runs right
// to left.
void Preview::placeSurface()
{
    const double perTwip = logicalDpiX() / 1440.0;
    auto px = [perTwip](int twips) { return int(std::lround(twips * perTwip)); };
    QList<QPushButton *> column = {
        d->ZoomInCommand, d->ZoomOutCommand, d->PreviousPageCommand, d->NextPageCommand,
        d->FontCommand,   d->FormatCommand,  d->PrintCommand,        d->SavePdfCommand,
        d->HelpCommand,   d->Command2};
    d->CallWordsCommand->setVisible(bool(d->callWords));
    // Two from the end puts the button just above Help and Close, which move down one step.
    if (d->callWords)
        column.insert(column.size() - 2, d->CallWordsCommand);
    // The column widens when the interface font needs more room for a caption.
    int buttonWidth = px(ButtonWidth);
    for (const QPushButton *button : column)
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    const int buttonHeight = std::max(px(ButtonHeight), column.front()->sizeHint().height());
    const int step = buttonHeight + px(ButtonStep - ButtonHeight);
    // Right to left the column, the pages and the status row stand as in a mirror; the
    // pages themselves are drawn as printed.
    const auto place = [this](QWidget *widget, const QRect &fromLeft) {
        widget->setGeometry(QStyle::visualRect(layoutDirection(), rect(), fromLeft));
    };
    for (int i = 0; i < column.size(); ++i)
        place(column[i], QRect(px(ButtonLeft), px(ButtonLeft) + i * step, buttonWidth,
                               buttonHeight));
    // Keeps the gap of 240 twips between column and pages however wide the buttons became. With
    // buttons of normal width at 96 DPI this gives 8 + 80 + 16 = 104 pixels, the same as
    // SurfaceLeft.
    const int left = px(ButtonLeft) + buttonWidth + px(SurfaceLeft - ButtonLeft - ButtonWidth);
    const int w = width() - left;
    const int rowHeight = d->pageBox->sizeHint().height();
    const int statusTop = height() - rowHeight - px(SurfaceTop);
    const int h = statusTop - px(SurfaceTop) * 2;
    // In a window too small for the page area, the area keeps its old size and is only moved, as
    // no valid rectangle is left for it.
    if (w > 0 && h > 0)
        place(d->scroll, QRect(left, px(SurfaceTop), w, h));
    else
        place(d->scroll, QRect(QPoint(left, px(SurfaceTop)), d->scroll->size()));
    // Page box, page count and zoom at the left of the status row, the note after them.
    int x = left;
    for (QWidget *widget : {static_cast<QWidget *>(d->pageLabel),
                            static_cast<QWidget *>(d->pageBox),
                            static_cast<QWidget *>(d->pageCountLabel),
                            static_cast<QWidget *>(d->zoomLabel)}) {
        // Room for the widest text each will hold, so nothing moves as it changes.
        const QFontMetrics metrics = widget->fontMetrics();
        int widgetWidth = widget->sizeHint().width();
        if (widget == d->pageBox)
            widgetWidth = metrics.horizontalAdvance(QStringLiteral("00000")) + rowHeight * 2;
        else if (widget == d->pageCountLabel)
            widgetWidth = metrics.horizontalAdvance(pageCountText(99999));
        else if (widget == d->zoomLabel)
            widgetWidth = metrics.horizontalAdvance(zoomText(200));
        place(widget, QRect(x, statusTop, widgetWidth, rowHeight));
        x += widgetWidth + px(ButtonStep - ButtonHeight);
    }
    place(d->statusLabel, QRect(x + px(ButtonLeft), statusTop,
                                std::max(0, width() - x - px(ButtonLeft) * 2), rowHeight));
}

QString Preview::pageCountText(int count)
{
    return tr("of %1").arg(count);
}

QString Preview::zoomText(int percent)
{
    return tr("Zoom: %1%").arg(percent);
}

void Preview::refresh()
{
    // Returns before the flags are touched, so a visit noted during a build still causes a rebuild
    // at the next activation.
    if (d->building)
        return;
    const bool rebuild = !d->activatedOnce || d->visitedOtherForm;
    // Both flags are settled before the build starts, so a form visited while it runs is noted
    // afresh and not wiped out afterwards.
    d->activatedOnce = true;
    d->visitedOtherForm = false;
    if (!rebuild)
        return;
    ui().setBusy(true);
    // Paging is off while the pages are being replaced; updatePaging turns the buttons on again to
    // match the new page count.
    d->NextPageCommand->setEnabled(false);
    d->PreviousPageCommand->setEnabled(false);
    refreshPages();
    updatePaging();
    ui().setBusy(false);
}

void Preview::refreshPages()
{
    // A card size gives as many rows and columns as fit the paper printed on now; the
    // paper may have changed since the size was chosen.
    if (d->set.flash && d->useFlashGrid) {
        const CardOptions options = d->options();
        if (const auto size = format::readPageFormat().cardSize) {
            const auto layout = format::cardLayout(storedPageSizeTwips(), *size);
            // The taker is called only when the grid differs from the current options. This comes
            // before the build, which fetches the options again.
            if (layout && (layout->rows != options.flashRows || layout->cols != options.flashCols))
                d->useFlashGrid(layout->rows, layout->cols);
        }
    }
    d->building = true;
    ++d->builds;
    // The steps after the trapped build do not depend on its success: building is cleared and the
    // page and view are brought in line with whatever the surface holds.
    ErrorTrap trap(QStringLiteral("Preview.RefreshPuzzle"));
    // A long build (thousands of pages) tells how far it has got in the caption and the
    // status row. The window is repainted at most every 100 ms, without taking clicks
    // or keys meanwhile, so that showing progress does not slow the build.
    QElapsedTimer sinceShown;
    sinceShown.start();
    trap.step([&] {
        BuildInput input = listInput(d->list.content());
        // The format as the Format and Fonts dialogs left it, read once for this build.
        input.pageFormat = format::readPageFormat();
        input.missingPictures = &d->missingPictures;
        input.failures = reportToPerson();
        input.twoSided = storedTwoSided(chosenOutput());
        input.caption = [&](const QString &text) {
            // The title is set on each call, but the status text and the repaint wait for 100 ms
            // to pass. The label is overwritten by showStatus after the build, and the title by
            // updatePaging.
            setWindowTitle(text);
            if (sinceShown.elapsed() < 100)
                return;
            d->statusLabel->setText(text);
            // User input is held back, yet other events, such as an activation, still arrive here;
            // the building flag keeps them from starting a second build.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceShown.restart();
        };
        d->counts = buildDocument(d->surface, d->set, d->options(), input);
    });
    d->building = false;
    if (!d->activatedOnce)
        setWindowTitle(tr("Print Preview"));
    showStatus();
    const int count = d->surface.pageCount();
    // Stays on the same page where it can: page 8 of a document that now has 5 pages becomes page
    // 5. An empty document gives page 1, for which the view draws only its grey ground.
    d->page = std::clamp(d->page, 1, std::max(1, count));
    d->view->setSurface(&d->surface);
    d->view->setPage(d->page - 1);
}

void Preview::showStatus()
{
    QString text = overflowNote(d->counts);
    // The note about the build comes first, then the forecast after three spaces; with neither,
    // the status is empty.
    if (!d->forecast.isEmpty())
        text = text.isEmpty() ? d->forecast : text + QStringLiteral("   ") + d->forecast;
    d->statusLabel->setText(text);
    d->statusLabel->setToolTip(text);
}

void Preview::setPlay(std::function<void()> callWords, const QString &forecast)
{
    d->callWords = std::move(callWords);
    d->forecast = forecast;
    // The button is shown or hidden with the function, so the column has to be laid out anew.
    placeSurface();
    showStatus();
}

void Preview::callWords()
{
    if (d->callWords)
        d->callWords();
}

void Preview::updatePaging()
{
    const int count = d->surface.pageCount();
    d->NextPageCommand->setEnabled(d->page < count);
    d->PreviousPageCommand->setEnabled(d->page > 1);
    {
        // The new range and value are set quietly, so the box does not answer with valueChanged
        // and call showPage in the middle of this update.
        const QSignalBlocker quiet(d->pageBox);
        d->pageBox->setRange(1, std::max(1, count));
        d->pageBox->setValue(d->page);
    }
    d->pageCountLabel->setText(pageCountText(count));
    // Until the first refresh there are no pages to count, and the plain title stays.
    if (d->activatedOnce)
        setWindowTitle(tr("Print Preview: Page %1 of %2").arg(d->page).arg(count));
}

void Preview::showPage(int page)
{
    // Callers make sure the page exists. It is stored before updatePaging, which reads it for the
    // buttons, the box and the title; the view counts from 0.
    d->page = page;
    d->view->setPage(page - 1);
    d->scroll->verticalScrollBar()->setValue(0);
    updatePaging();
}

void Preview::nextPage()
{
    if (d->page < d->surface.pageCount())
        showPage(d->page + 1);
}

void Preview::previousPage()
{
    if (d->page > 1)
        showPage(d->page - 1);
}

void Preview::setZoom(int percent)
{
    if (percent == d->zoomPercent && d->view->zoom() == percent)
        return;
    // Keep the middle of what is seen in the middle. A page that was seen whole is
    // looked at from its top, centred across.
    QScrollBar *h = d->scroll->horizontalScrollBar();
    QScrollBar *v = d->scroll->verticalScrollBar();
    // Gives the middle of the visible part as a share of the whole length. A bar from 0 to 600
    // with a page step of 400 has a span of 1000; at value 300 the middle is (300 + 200) / 1000 =
    // 0.5. A bar with nothing to scroll gives the fallback instead.
    auto fraction = [](const QScrollBar *bar, double whole) {
        const int span = bar->maximum() - bar->minimum() + bar->pageStep();
        if (bar->maximum() <= bar->minimum() || span <= 0)
            return whole;
        return (bar->value() + bar->pageStep() / 2.0) / span;
    };
    const double fx = fraction(h, 0.5);
    const double fy = fraction(v, 0.0);
    d->zoomPercent = percent;
    d->view->setZoom(percent);
    updateZoomControls();
    // The scroll bars get their new ranges only when the area has been laid out for the new size,
    // so the position is restored from the event loop. With this as context, the call is dropped
    // if the window is gone by then, along with the bars.
    QTimer::singleShot(0, this, [h, v, fx, fy] {
        auto restore = [](QScrollBar *bar, double f) {
            const int span = bar->maximum() - bar->minimum() + bar->pageStep();
            // The reverse of fraction: at double zoom the span is 2000, and 0.5 * 2000 - 200 gives
            // 800. For the fallback 0.0 the result is negative, and setValue limits it to the top.
            bar->setValue(int(std::lround(f * span - bar->pageStep() / 2.0)));
        };
        restore(h, fx);
        restore(v, fy);
    });
}

void Preview::updateZoomControls()
{
    d->zoomLabel->setText(zoomText(d->zoomPercent));
    d->ZoomInCommand->setEnabled(d->zoomPercent < MaxZoom);
    d->ZoomOutCommand->setEnabled(d->zoomPercent > MinZoom);
}

void Preview::firstPage()
{
    if (d->surface.pageCount() > 0)
        showPage(1);
}

void Preview::lastPage()
{
    if (d->surface.pageCount() > 0)
        showPage(d->surface.pageCount());
}

void Preview::zoomIn()
{
    // Steps double from the loading zoom: 50, 100, 200. At the limit the value stays the same and
    // setZoom returns early.
    setZoom(std::min(d->zoomPercent * 2, MaxZoom));
}

void Preview::zoomOut()
{
    setZoom(std::max(roundHalfEven(d->zoomPercent / 2.0), MinZoom));
}

void Preview::changeFonts()
{
    // The Fonts form is modeless, and the window manager need not give this window
    // back its activation when it closes: the pages follow its closing instead.
    QDialog *fonts = showFontDialog(this);
    // If the same dialog is handed back on a second click, UniqueConnection keeps it from being
    // connected twice. Qt supports this for member functions but not for lambdas, which is why
    // rebuildAfterFonts is a method.
    connect(fonts, &QDialog::finished, this, &Preview::rebuildAfterFonts, Qt::UniqueConnection);
}

void Preview::rebuildAfterFonts()
{
    d->visitedOtherForm = true;
    refresh();
}

void Preview::setFlashGridTaker(std::function<void(int rows, int cols)> useGrid)
{
    d->useFlashGrid = std::move(useGrid);
}

void Preview::changeFormat()
{
    FlashCardPaper paper;
    // The paper is filled in only for flash cards with a taker for the grid; otherwise the dialog
    // gets a default FlashCardPaper.
    if (d->set.flash && d->useFlashGrid) {
        const QPageLayout layout = storedPageLayout();
        paper.pageTwips = pageSizeTwips(layout);
        paper.paperName = layout.pageSize().name();
        if (layout.orientation() == QPageLayout::Landscape)
            paper.paperName = tr("%1 landscape").arg(paper.paperName);
        paper.useGrid = d->useFlashGrid;
    }
    // The paper is captured by reference, which holds because runModal calls the function before
    // it returns.
    runModal([this, &paper] { showFormatDialog(this, paper); });
}

void Preview::runModal(const std::function<void()> &dialog)
{
    // Back from a modal dialog the window is active again, whether or not the window
    // manager says so; the activation may come before or after the dialog returns.
    const int builds = d->builds;
    // The window deletes itself on closing, possibly while the dialog runs, so it is checked
    // before any member is used again.
    const QPointer<Preview> self(this);
    dialog();
    // An unchanged count means no activation has rebuilt yet, so the visit is noted here and the
    // rebuild forced. If one was started while the dialog closed, nothing more is done and the
    // document is built once.
    if (self && d->builds == builds) {
        d->visitedOtherForm = true;
        refresh();
    }
}

void Preview::showHelp()
{
    ui().showHelpTopic(help::PrintPreview);
}

void Preview::closePreview()
{
    close();
}

void Preview::printChosenParts()
{
    ErrorTrap trap(QStringLiteral("Preview.PrintCommand"), TrapStyle::Ask,
                   [](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number == failure::CancelError)
                           return TrapAction::Leave;
                       return std::nullopt;
                   });
    // Declared outside the step because the options dialog is given a reference to it and uses it
    // until exec returns.
    std::unique_ptr<JobPrinter> printer;
    if (!trap.step([&] { printer = d->printerFactory(); }))
        return;
    // No printer means the person said No to the replacement offered, so the options are not
    // shown.
    if (!printer)
        return;
    PrintOptions &dialog = PrintOptions::instance();
    // The dialog is one shared instance, so it is given this document, its counts and the printer
    // each time before it runs.
    dialog.prepare(d->options(), d->surface, d->counts, *printer);
    runModal([&dialog] { dialog.exec(); });
}

void Preview::savePdf()
{
    ErrorTrap trap(QStringLiteral("Preview.SavePdfCommand"));
    // Saves the pages as last built; there is no rebuild first. The options are asked only whether
    // the set is flash cards, which decides the page order and the suggested name.
    trap.step([&] { savePdfAs(d->surface, d->counts, d->options().flash); });
}

} // namespace lexicard
