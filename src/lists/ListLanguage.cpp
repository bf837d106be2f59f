/*
 * Remembers a language code per list file in the settings, under a hash of the file's path, and
 * falls back to the default locale's language. The same check guards writing and reading, so a
 * damaged setting counts as no choice.
 */
#include "lists/ListLanguage.h"

#include "core/SettingsStore.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocale>

namespace lexicard::listlanguage {

namespace {

const QString section = QStringLiteral("ListLanguages");

// A settings key may not hold slashes (they nest groups): the list's absolute path is
// reduced to a hash.
QString keyFor(const QString &listPath)
{
    // Relative and absolute spellings of one path share a key; a moved or renamed list gets a new
    // one.
    const QString absolute = QFileInfo(listPath).absoluteFilePath();
    return QString::fromLatin1(
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool plausibleCode(const QString &code)
{
    // "pt-BR" passes; "pt BR", an accented letter or an empty code does not.
    if (code.isEmpty() || code.size() > 35)
        return false;
    for (const QChar c : code)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            return false;
    return true;
}

} // namespace

QString interfaceLanguage()
{
    const QString name = QLocale().name(); // "fr_FR", "C"
    // "fr_FR" gives "fr"; "C" has no underscore and stays whole.
    const QString language = name.section(u'_', 0, 0);
    return language.isEmpty() || language == u"C" ? QStringLiteral("en") : language;
}

QString forList(const QString &listPath)
{
    if (listPath.isEmpty())
        return interfaceLanguage();
    const QString stored = settings::read(settings::Lexicard, section, keyFor(listPath), QString());
    return plausibleCode(stored) ? stored : interfaceLanguage();
}

void remember(const QString &listPath, const QString &code)
{
    if (listPath.isEmpty())
        return;
    settings::write(settings::Lexicard, section, keyFor(listPath),
                    plausibleCode(code) ? code : QString());
}

} // namespace lexicard::listlanguage
