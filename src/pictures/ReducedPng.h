#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace lexicard {

// Decodes the PNG file `bytes`, whose header gives `source` pixels, straight into an
// image of `kept` pixels: each kept pixel is the mean of the file's pixels it covers.
// The file is read row by row, so a large picture never stands whole in memory.
// A null image and `error` when the file cannot be read.
QImage readReducedPng(const QByteArray &bytes, QSize source, QSize kept, QString *error);

} // namespace lexicard
