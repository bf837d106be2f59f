#pragma once

#include <QStringList>

namespace lexicard::recentlists {

// The last lists opened, newest first, kept in the "Lexicard" settings.
inline constexpr int MaxRecentLists = 6;

QStringList read();
// Puts `path` first (once); the oldest beyond the limit drop out.
void remember(const QString &path);
void forget(const QString &path);

} // namespace lexicard::recentlists
