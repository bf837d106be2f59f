#pragma once

#include "print/PageSetup.h"

#include <QDialog>
#include <functional>

class QDoubleSpinBox;
class QPushButton;
class QRadioButton;

namespace lexicard {

// "Two-Sided Printing", opened from Printer Setup for one printer (or for PDF files):
// how far to move the backs, the edge the sheets turn on, how the printer lays printed
// pages, and a calibration sheet that shows the first two. OK stores them for that
// printer only.
class TwoSidedPrinting : public QDialog
{
    Q_OBJECT
public:
    explicit TwoSidedPrinting(const QString &output, QWidget *parent = nullptr);

    // What the controls say now.
    TwoSidedSetup setup() const;
    QDoubleSpinBox *offsetXBox() const { return m_offsetX; }
    QDoubleSpinBox *offsetYBox() const { return m_offsetY; }
    QRadioButton *shortEdgeOption() const { return m_shortEdge; }

    // The paper the calibration sheet is printed on; none: the stored set-up.
    void setPaper(std::function<QSize()> paper) { m_paperSize = std::move(paper); }

    // Prints the calibration sheet on this printer with the settings shown: both sides in
    // one job where the printer can, else by hand.
    void printCalibrationSheet();

public slots:
    void accept() override;

private:
    QString m_output;
    std::function<QSize()> m_paperSize;
    QDoubleSpinBox *m_offsetX;
    QDoubleSpinBox *m_offsetY;
    QRadioButton *m_longEdge;
    QRadioButton *m_shortEdge;
    QRadioButton *m_faceDown;
    QRadioButton *m_faceUp;
    bool m_faceAsked = false;
};

} // namespace lexicard
