/*
 * Keeps the recent list paths in numbered settings values, newest first. Nothing is cached:
 * remember and forget read the stored paths, change them and write all the slots back.
 */
#include "lists/RecentLists.h"

#include "core/SettingsStore.h"

#include <QFileInfo>

namespace lexicard::recentlists {

namespace {

const QString section = QStringLiteral("RecentLists");

QString key(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}

void store(const QStringList &paths)
{
    // value(i) is empty past the end, so a shorter list blanks the slots it no longer fills.
    for (int i = 0; i < MaxRecentLists; ++i)
        settings::write(settings::Lexicard, section, key(i), paths.value(i));
}

} // namespace

QStringList read()
{
    QStringList paths;
    for (int i = 0; i < MaxRecentLists; ++i) {
        const QString path = settings::read(settings::Lexicard, section, key(i), QString());
        // Gaps and repeats are dropped here and vanish from the settings at the next store.
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

void remember(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList paths = read();
    paths.removeAll(full);
    paths.prepend(full);
    store(paths.mid(0, MaxRecentLists));
}

// Compares the text as given, so it must be the absolute path that read returns.
void forget(const QString &path)
{
    QStringList paths = read();
    if (paths.removeAll(path) > 0)
        store(paths);
}

} // namespace lexicard::recentlists
