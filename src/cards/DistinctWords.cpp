/*
 * Groups a list's entries into words and picks the earliest entry of each to stand for it. The
 * constructor fills m_firstOf and m_firsts in one forward pass, then m_byWord in a backward one,
 * where an earlier entry overwrites a later; the lookups only read these. Entries " Cat", "dog",
 * "cat" give m_firstOf {0, 1, 0} and m_firsts {0, 1}.
 */
#include "cards/DistinctWords.h"

#include <QDir>

#include <algorithm>

namespace lexicard {

namespace {

QString wordKey(const QString &word)
{
    return word.trimmed().toCaseFolded();
}

} // namespace

QString DistinctWords::key(const ListEntry &entry, short listKind)
{
    if (listKind == PictureListKind) {
        // Lists written on another system may spell one file with other slashes or case.
        QString path = entry.definition.trimmed();
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return QDir::cleanPath(path).toCaseFolded();
    }
    return wordKey(entry.word);
}

DistinctWords::DistinctWords(const QList<ListEntry> &entries, int entryCount, short listKind)
{
    const int n = std::clamp(entryCount, 0, int(entries.size()));
    m_firstOf.resize(size_t(n));
    QHash<QString, int> seen;
    seen.reserve(n);
    for (int i = 0; i < n; ++i) {
        const auto it = seen.constFind(key(entries.at(i), listKind));
        if (it != seen.cend()) {
            m_firstOf[size_t(i)] = *it;
            continue;
        }
        seen.insert(key(entries.at(i), listKind), i);
        m_firstOf[size_t(i)] = i;
        m_firsts.push_back(i);
    }
    // A word typed for the checker finds the first entry that carries it.
    for (int i = n - 1; i >= 0; --i)
        m_byWord.insert(wordKey(entries.at(i).word), m_firstOf[size_t(i)]);
}

std::vector<int> DistinctWords::firstsIn(int first, int last) const
{
    std::vector<int> found;
    for (int i : m_firsts) {
        if (i >= first && i <= last)
            found.push_back(i);
    }
    return found;
}

// Goes by the word even in a picture list, where grouping goes by file, so a caption shared by
// different pictures yields the earliest one's standing entry.
int DistinctWords::find(const QString &word) const
{
    return m_byWord.value(wordKey(word), -1);
}

} // namespace lexicard
