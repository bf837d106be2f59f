#pragma once

#include "cards/CardSet.h"
#include "print/DocumentBuilder.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace lexicard {

class JobPrinter;
class ListDocument;
class PrintSurface;
struct BuildResult;

// The "Print Preview" window. It rebuilds the whole document of `set` every time
// it becomes active, from `list` and the main window's current options (`options`).
// Closing it deletes it; the main window makes a new one at the next showing.
class Preview : public QWidget
{
    Q_OBJECT
public:
    Preview(const ListDocument &list, const CardSet &set, std::function<CardOptions()> options,
            QWidget *parent = nullptr);
    ~Preview() override;

    // Builds the whole document afresh and shows the page that was shown (or the
    // last one when the document got shorter).
    void refreshPages();

    int zoomPercent() const;
    int previewedPage() const; // 1-based
    const PrintSurface &surface() const;
    // The note the last build left in the status row (empty when there is none).
    QString statusText() const;

    // Makes the printer of one Print (default: makeJobPrinter).
    using JobPrinterFactory = std::function<std::unique_ptr<JobPrinter>()>;
    void setJobPrinterFactory(JobPrinterFactory factory);

    // A bingo set that can be played: a "Call Words" button runs `callWords`, and the
    // game forecast follows the build's note in the status row.
    void setPlay(std::function<void()> callWords, const QString &forecast);

    // Who takes the rows and columns a flash card size in the Format dialog gives (the
    // main window's options). Without it, or for a bingo set, no card size is offered.
    void setFlashGridTaker(std::function<void(int rows, int cols)> useGrid);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void zoomIn();
    void zoomOut();
    void previousPage();
    void nextPage();
    void changeFonts();
    void changeFormat();
    void printChosenParts();
    void savePdf();
    void showHelp();
    void closePreview();
    void callWords();
    void showStatus();

    void firstPage();
    void lastPage();
    void updateZoomControls();
    void showPage(int page);
    void updatePaging();
    void setZoom(int percent);
    void placeSurface();
    // "of 12" beside the page box, "Zoom: 100%" under the pages.
    static QString pageCountText(int count);
    static QString zoomText(int percent);
    void noteFocusWindow();
    void rebuildAfterFonts();
    void runModal(const std::function<void()> &dialog);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace lexicard
