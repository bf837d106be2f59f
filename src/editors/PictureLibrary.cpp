/*
 * Finds pictures by words in a given language and gives the file for a picture's code. The
 * constructor only notes which languages have an index; localeFor picks one of them, and indexFor
 * loads it on first use and keeps it in m_indexes. Search works because foldForSearch treats the
 * query and the indexed names and keywords alike, so a change to the folding affects both sides. A
 * picture's code links its index entry to its image files.
 */
#include "editors/PictureLibrary.h"

#include "core/ProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace lexicard {

namespace {

// Besides deciding where accents are dropped, this tells search in which scripts to try shortened
// plurals. Common is included because it is the state before the first letter.
bool foldsAccents(QChar::Script script)
{
    return script == QChar::Script_Latin || script == QChar::Script_Greek ||
           script == QChar::Script_Cyrillic || script == QChar::Script_Common;
}

// Marks count because foldForSearch keeps them in some scripts, where they would otherwise cut a
// word in two.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// Whether `needle` lies in `text` with a word boundary before it and, when `whole`,
// after it too.
bool holdsAtWordStart(const QString &text, const QString &needle, bool whole)
{
    // Goes on after a hit that fails the boundary test: "hat" in "that hat" fails at 1, inside
    // "that", and succeeds at 5. The needle must not be empty, since its first and last characters
    // are read.
    for (qsizetype at = text.indexOf(needle); at >= 0; at = text.indexOf(needle, at + 1)) {
        const qsizetype end = at + needle.size();
        // A boundary is asked for only where the needle's own edge is a word character; a needle
        // starting with punctuation may follow a letter directly.
        const bool startOk = at == 0 || !isWordChar(text.at(at - 1)) || !isWordChar(needle.at(0));
        const bool endOk = !whole || end == text.size() || !isWordChar(text.at(end)) ||
                           !isWordChar(needle.back());
        if (startOk && endOk)
            return true;
    }
    return false;
}

QStringList wordsOf(const QString &folded)
{
    QStringList words;
    QString word;
    for (const QChar c : folded) {
        if (isWordChar(c)) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    // The last word has no separator after it to trigger the append in the loop.
    if (!word.isEmpty())
        words << word;
    return words;
}

} // namespace

QString LibraryPicture::emoji() const
{
    QString text;
    // The code is a row of hexadecimal code points joined by hyphens, so "1f3a9-fe0f" gives two.
    // fromUcs4 makes the surrogate pair that values above FFFF need; a part that is not
    // hexadecimal is left out.
    for (const QString &part : code.split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint codePoint = part.toUInt(&ok, 16);
        if (ok)
            text += QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
    }
    return text;
}

QStringList searchWords(const QString &folded)
{
    return wordsOf(folded);
}

QString foldForSearch(const QString &text)
{
    // Decomposing splits an accented letter into the letter and a separate mark, so that the loop
    // can drop the mark: "é" ends up as "e".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    // The script of the latest character that is not a mark; it decides the fate of the marks that
    // follow.
    QChar::Script base = QChar::Script_Common;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) {
            // An accent goes; a mark that makes the letter of another script stays.
            if (!foldsAccents(base))
                out += c;
            continue;
        }
        // Half of a surrogate pair tells nothing about the script, so the earlier one stands.
        if (!c.isSurrogate())
            base = c.script();
        // Katakana as hiragana: Japanese names are written in either.
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            out += QChar(c.unicode() - 0x60);
        else
            out += c;
    }
    out = out.toCaseFolded();
    // Lets either spelling match: "Straße" and "STRASSE" both become "strasse".
    out.replace(QChar(0xDF), QStringLiteral("ss"));
    return out.simplified();
}

// The pictures of one language in file order, with byCode giving each code's position in
// `entries`. Every file has to be read before fold is called, because fold fills the fields that
// search compares. Positions are kept rather than pointers, as a growing list may move its
// entries.
struct PictureLibrary::Index
{
    struct Entry
    {
        LibraryPicture picture;
        QString name;          // folded
        QStringList keywords;  // folded
        QStringList words;     // every word of the name and keywords, folded
        // Search uses this to put shorter names first within a rank.
        qsizetype nameWords = 0;
    };
    QList<Entry> entries;
    QHash<QString, qsizetype> byCode;

    // The lines of one index file; a later file (a regional variant) puts its names in
    // place of the ones read before.
    void read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        // The whole file is one qCompress block of lines holding code, name and keywords, parted
        // by tabs, with "|" between keywords. Data that does not unpack gives an empty array and
        // so no entries.
        const QList<QByteArray> lines = qUncompress(file.readAll()).split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() < 3 || fields[0].isEmpty())
                continue;
            const QString code = QString::fromLatin1(fields[0]);
            qsizetype at = byCode.value(code, -1);
            // A code already known keeps its entry and its place, so a regional file changes texts
            // without changing the order.
            if (at < 0) {
                at = entries.size();
                byCode.insert(code, at);
                entries.append(Entry{{code, {}, {}}, {}, {}, {}, 0});
            }
            // Taken only after the append above, which could move the entries and leave an earlier
            // reference dangling.
            Entry &e = entries[at];
            const QString name = QString::fromUtf8(fields[1]);
            if (!name.isEmpty())
                e.picture.name = name;
            // Keywords are replaced as a set, not merged; an empty field keeps those of the
            // language read before.
            const QStringList keywords = QString::fromUtf8(fields[2]).split(u'|', Qt::SkipEmptyParts);
            if (!keywords.isEmpty())
                e.picture.keywords = keywords;
        }
    }

    void fold()
    {
        for (Entry &e : entries) {
            e.name = foldForSearch(e.picture.name);
            e.keywords.clear();
            for (const QString &k : std::as_const(e.picture.keywords))
                e.keywords << foldForSearch(k);
            e.nameWords = wordsOf(e.name).size();
            // Joined with spaces so that the last word of one text and the first of the next stay
            // apart.
            e.words = wordsOf(e.name + u' ' + e.keywords.join(u' '));
            e.words.removeDuplicates();
        }
    }
};

PictureLibrary &PictureLibrary::installed()
{
    static PictureLibrary library(pictureLibraryDirectory());
    return library;
}

PictureLibrary::PictureLibrary(const QString &directory) : m_directory(directory)
{
    if (directory.isEmpty())
        return;
    // Only the index files are listed here: each is read on its language's first search.
    const QStringList files = QDir(QDir(directory).filePath(QStringLiteral("index")))
                                  .entryList({QStringLiteral("*.index")}, QDir::Files, QDir::Name);
    // Drops the six characters of ".index", leaving the locale name.
    for (const QString &file : files)
        m_languages << file.chopped(6);
}

PictureLibrary::~PictureLibrary() = default;

bool PictureLibrary::hasOutlines() const
{
    return QFileInfo(QDir(m_directory).filePath(QStringLiteral("outline"))).isDir();
}

QString PictureLibrary::localeFor(const QString &language) const
{
    QString code = language.trimmed();
    code.replace(u'-', u'_');
    // Shortens the code from the right until an index fits: "pt-BR" is tried as "pt_BR", then as
    // "pt". The name is returned as the index file spells it, because indexFor builds the file
    // name from it.
    while (!code.isEmpty()) {
        for (const QString &known : m_languages) {
            if (known.compare(code, Qt::CaseInsensitive) == 0)
                return known;
        }
        const qsizetype cut = code.lastIndexOf(u'_');
        code = cut < 0 ? QString() : code.left(cut);
    }
    return {};
}

const PictureLibrary::Index &PictureLibrary::indexFor(const QString &locale)
{
    // A reference into the map, so filling the slot also stores the index for later calls.
    auto &slot = m_indexes[locale];
    if (!slot) {
        slot = std::make_shared<Index>();
        // The language itself first, its regional variants over it: "pt", then "pt_PT".
        QStringList chain;
        for (QString part = locale; !part.isEmpty();) {
            if (m_languages.contains(part))
                chain.prepend(part);
            const qsizetype cut = part.lastIndexOf(u'_');
            part = cut < 0 ? QString() : part.left(cut);
        }
        const QDir index(QDir(m_directory).filePath(QStringLiteral("index")));
        for (const QString &part : std::as_const(chain))
            slot->read(index.filePath(part + QStringLiteral(".index")));
        slot->fold();
    }
    return *slot;
}

QList<LibraryPicture> PictureLibrary::search(const QString &words, const QString &language, int limit)
{
    const QString query = foldForSearch(words);
    const QString locale = localeFor(language);
    if (query.isEmpty() || locale.isEmpty() || limit <= 0)
        return {};
    const Index &index = indexFor(locale);
    // Shortened forms are tried only for a query that is a single word ending in a letter, number
    // or mark.
    const bool oneWord = wordsOf(query).size() == 1 && isWordChar(query.back());

    // The name, then a name holding the words, then a keyword, then one holding them.
    const auto wholeRank = [](const Index::Entry &e, const QString &words) {
        if (e.name == words)
            return 0;
        if (holdsAtWordStart(e.name, words, true))
            return 1;
        if (e.keywords.contains(words))
            return 2;
        for (const QString &k : e.keywords) {
            if (holdsAtWordStart(k, words, true))
                return 3;
        }
        return -1;
    };
    // A plural the keywords do not give: the word less its last one or two letters (in
    // alphabets whose plurals end so).
    QStringList stems;
    if (oneWord && foldsAccents(query.back().script())) {
        // At least three characters must remain: "boxes" gives "boxe" and "box", but "cats" gives
        // only "cat".
        for (int cut : {1, 2}) {
            if (query.size() - cut >= 3)
                stems << query.chopped(cut);
        }
    }
    // Lower is better: 0 to 3 for the query as whole words, 4 for the start of a word, 5 to 8 for
    // a shortened form, and -1 for no match. A guessed singular thus never comes before a real
    // match.
    const auto rank = [&](const Index::Entry &e) {
        if (const int r = wholeRank(e, query); r >= 0)
            return r;
        for (const QString &w : e.words) {
            if (w.startsWith(query))
                return 4;
        }
        // Catches unfinished queries of several words, which no single word can start with: "top
        // h" finds "top hat".
        if (holdsAtWordStart(e.name, query, false))
            return 4;
        for (const QString &stem : std::as_const(stems)) {
            if (const int r = wholeRank(e, stem); r >= 0)
                return 5 + r;
        }
        return -1;
    };

    // Within a rank, a shorter name first ("top hat" before "cowboy hat face"), then the
    // artwork's order, which a stable sort keeps.
    QList<std::pair<int, qsizetype>> found;
    for (qsizetype i = 0; i < index.entries.size(); ++i) {
        const int r = rank(index.entries[i]);
        // Rank and name length share one sort key. The cap of 63 keeps a long name from spilling
        // into the next rank: rank 1 ends at 127 and rank 2 starts at 128.
        if (r >= 0)
            found.append({r * 64 + std::min(int(index.entries[i].nameWords), 63), i});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<LibraryPicture> result;
    for (qsizetype i = 0; i < found.size() && result.size() < limit; ++i)
        result << index.entries[found[i].second].picture;
    return result;
}

LibraryPicture PictureLibrary::picture(const QString &code, const QString &language)
{
    const QString locale = localeFor(language);
    if (!locale.isEmpty()) {
        const Index &index = indexFor(locale);
        const qsizetype at = index.byCode.value(code, -1);
        if (at >= 0)
            return index.entries[at].picture;
    }
    return {};
}

QString PictureLibrary::pictureFile(const QString &code, PictureStyle style) const
{
    if (code.isEmpty() || m_directory.isEmpty())
        return {};
    const QDir dir(m_directory);
    // An outline that does not exist falls back to the color picture, whose path is returned
    // without looking for the file.
    if (style == PictureStyle::Outline) {
        const QString outline = dir.filePath(QStringLiteral("outline/%1.svg").arg(code));
        if (QFileInfo::exists(outline))
            return outline;
    }
    return dir.filePath(QStringLiteral("color/%1.svg").arg(code));
}

QString libraryLanguageCaption(const QString &locale)
{
    const QLocale l(locale);
    // QLocale turns a name it does not know into the C locale; the caption then uses the name
    // itself.
    QString name = l.language() == QLocale::C ? locale : l.nativeLanguageName();
    // The name is checked for "_" because QLocale fills in a default territory for a bare
    // language, so "pt" would otherwise be shown with a country.
    if (locale.contains(u'_') && l.territory() != QLocale::AnyTerritory)
        name += QStringLiteral(" (%1)").arg(l.nativeTerritoryName());
    return QStringLiteral("%1 (%2)").arg(name, locale);
}

} // namespace lexicard
