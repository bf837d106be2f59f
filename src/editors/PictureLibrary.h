#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace lexicard {

// The artwork a library picture is drawn in: colour, or black outlines that print well
// in black and white and that children can colour in.
enum class PictureStyle { Colour, Outline };

// One picture of the library with its names in one language.
struct LibraryPicture
{
    QString code; // the artwork's name: hex code points joined by '-' ("1F34E")
    QString name; // "red apple"
    QStringList keywords;

    // The emoji the picture draws ("🍎").
    QString emoji() const;
};

// Folds a text for matching: letter case and the accents of Latin, Greek and Cyrillic
// letters ignored, katakana read as hiragana, spaces collapsed ("Äpfel " and "apfel"
// fold alike).
QString foldForSearch(const QString &text);
// The words of a folded text: runs of letters, digits and marks.
QStringList searchWords(const QString &folded);

// The picture library: emoji artwork with the names and keywords every language of the
// Unicode emoji names gives them, made at build time (an index file per language and
// the pictures as SVG). A language's index is read on its first search and kept.
class PictureLibrary
{
public:
    // The library the program delivers (empty when it is not installed).
    static PictureLibrary &installed();

    explicit PictureLibrary(const QString &directory);
    ~PictureLibrary();

    bool isAvailable() const { return !m_languages.isEmpty(); }
    QString directory() const { return m_directory; }
    bool hasOutlines() const;

    // The languages it names pictures in, as its index files are named ("de", "pt_PT").
    const QStringList &languages() const { return m_languages; }
    // The index for a language code ("pt-BR" gives "pt", "de-CH" gives "de_CH"); empty
    // when the library does not know the language.
    QString localeFor(const QString &language) const;

    // Pictures matching `words` in `language`, best first: the name itself, then a name
    // holding the words, then a keyword, then a keyword holding them, then a word that
    // begins with them, then (for plurals the keywords do not give) the same for the
    // word less its last one or two letters. Within each, shorter names first, then the
    // artwork's order. At most `limit`.
    QList<LibraryPicture> search(const QString &words, const QString &language, int limit = 60);
    // The picture with `code` as `language` names it (empty code when there is none).
    LibraryPicture picture(const QString &code, const QString &language);

    // The SVG file of the picture in `style` (colour when there are no outlines).
    QString pictureFile(const QString &code, PictureStyle style) const;

    struct Index;

private:
    const Index &indexFor(const QString &locale);

    QString m_directory;
    QStringList m_languages;
    QHash<QString, std::shared_ptr<Index>> m_indexes;
};

// "français (fr)", "português (Portugal) (pt_PT)": a language of the library as the
// person sees it.
QString libraryLanguageCaption(const QString &locale);

} // namespace lexicard
