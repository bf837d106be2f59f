#pragma once

#include "pictures/Pictures.h"

#include <QFrame>

namespace lexicard {

// A picture box: shows one picture as large as the box allows in its own proportions,
// centred, as the printed cards do (a circle stays a circle), or nothing. Grown beyond
// its design size with its window, the room for the picture keeps the proportions it
// has at design size, centred, rather than stretching further.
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
    // The room for a picture.
    QRectF pictureArea() const;
    // Where the picture shown is drawn: the room, narrowed to the picture's proportions.
    QRectF drawnArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PicturePtr m_picture;
    QString m_path;
    QSize m_designSize;
};

} // namespace lexicard
