#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace lexicard::test {

// Makes a named pipe at `path`; false when the system refuses.
bool makeFifo(const QString &path);

// Makes `path` a symbolic link that points to itself.
bool makeLinkLoop(const QString &path);

// Runs `work` on a thread of its own and waits up to a few seconds. Code that waits on
// the named pipe `fifo` is released by opening the pipe's other end, so a test of a
// reader that blocks fails instead of hanging. True when `work` ended by itself.
bool endsWithoutWaiting(const QString &fifo, const std::function<void()> &work);

// Small generated shapes of hostile markup.
// `depth` elements called `name` inside one another around `inner`.
QByteArray nestedElements(int depth, const QByteArray &inner, const QByteArray &name = "a");
// ` a0="1" a1="1" ...`: `count` attributes.
QByteArray manyAttributes(int count);
// A vocabulary document (KVTML 2) of one entry: "cat" and `definition`, taken as
// markup, after the document type declaration `dtd`.
QByteArray kvtmlEntry(const QByteArray &definition, const QByteArray &dtd = {});
// A 40 × 40 pixel SVG drawing holding one image element that names `href`.
QByteArray svgWithImage(const QString &href);

} // namespace lexicard::test
