#pragma once

#include "print/Pictures.h"

#include <QFrame>

namespace lexicard {

// A picture box: shows one picture stretched to fill the box, or nothing. Grown beyond
// its design size with its window, the picture keeps the proportions it has at design
// size, centred, rather than stretching further.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(bool bordered, QWidget *parent = nullptr);

    void setPicture(PicturePtr picture, const QString &path);
    void clear();
    const PicturePtr &picture() const { return m_picture; }
    // The path the shown picture was loaded from; empty when none is shown.
    const QString &path() const { return m_path; }
    // The size the window's design gives the box; none: always stretched.
    void setDesignSize(const QSize &size) { m_designSize = size; }
    // Where the picture is drawn.
    QRectF pictureArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PicturePtr m_picture;
    QString m_path;
    QSize m_designSize;
};

} // namespace lexicard
