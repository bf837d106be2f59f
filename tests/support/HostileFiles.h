#pragma once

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

} // namespace lexicard::test
