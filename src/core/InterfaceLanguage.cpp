/*
 * Picks the interface language and swaps the translators that carry it. At start the stored choice
 * and the system's languages are resolved to one shipped code, which is then installed. The two
 * translator pointers and the installed code are shared state: installing changes them together,
 * and the queries for the current language and its direction read only the code. Storing a choice
 * installs nothing, so a change at run time needs both calls.
 */
#include "core/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <array>

namespace lexicard::language {

namespace {

const QString English = QStringLiteral("en");

// Each of our translations names its language's direction too ("LTR" or "RTL"), so that
// Arabic runs right to left even where Qt's own translations are not installed.
[[maybe_unused]] const char *const LayoutDirection[2] =
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate as LTR in left-to-right languages, RTL in right-to-left ones");

// Installed translators; replaced whole when the language changes.
QPointer<QTranslator> programTranslator;
// The application owns the translators as their parent; QPointer turns null when one is destroyed
// with it, so a stale pointer is never removed or deleted again.
QPointer<QTranslator> qtTranslator;
QString installed = English;

void removeTranslators()
{
    // Deleting a translator also nulls its QPointer, so a second call finds nothing to do.
    for (QPointer<QTranslator> *t : {&programTranslator, &qtTranslator}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete t->data();
        }
    }
}

bool isShipped(const QString &code)
{
    // The match is exact and case-sensitive: "fr" is shipped, "FR" or "fr-CA" is not.
    for (const InterfaceLanguage &l : interfaceLanguages()) {
        if (l.code == code)
            return true;
    }
    return false;
}

} // namespace

const QList<InterfaceLanguage> &interfaceLanguages()
{
    static const QList<InterfaceLanguage> languages = {
        {English, QStringLiteral("English")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("ar"), QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064a\u0629")},
    };
    return languages;
}

std::span<const settings::Field<LanguageChoice>> fields()
{
    // An absent key reads as the empty default, which is no shipped code, so the system's
    // languages decide.
    static const std::array<settings::Field<LanguageChoice>, 1> table{{
        {.section = QStringLiteral("Interface"),
         .key = QStringLiteral("Language"),
         .form = settings::Form::Text,
         .defaultText = QString(),
         .text = &LanguageChoice::language},
    }};
    return table;
}

QString chosenLanguage()
{
    return settings::readFields<LanguageChoice>(settings::Lexicard, fields()).language;
}

bool storeLanguage(const QString &code)
{
    return settings::writeFields<LanguageChoice>(settings::Lexicard, fields(), {code});
}

QString interfaceLanguage(const QString &chosen, const QStringList &systemLanguages)
{
    if (isShipped(chosen))
        return chosen;
    // With nothing chosen and the system list "pt-BR", "fr-CA", the first gives "pt", which is not
    // shipped, and the second gives "fr".
    for (const QString &wanted : systemLanguages) {
        // "fr-CA", "fr_FR.UTF-8", "de": the language part decides. The C locale speaks
        // the source texts; a name Qt does not know is passed over.
        const QLocale locale(wanted);
        if (locale.language() == QLocale::C) {
            if (wanted == QLatin1String("C") || wanted.startsWith(QLatin1String("C.")) ||
                wanted == QLatin1String("POSIX"))
                return English;
            continue;
        }
        const QString code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
        if (isShipped(code))
            return code;
    }
    return English;
}

bool useLanguage(const QString &code)
{
    // The old translators go before the new one is tried, so a failed load leaves the source texts
    // showing and `installed` at "en", in step with each other.
    removeTranslators();
    installed = English;
    if (code == English || !isShipped(code))
        return code == English;
    QCoreApplication *app = QCoreApplication::instance();
    auto *program = new QTranslator(app);
    if (!program->load(QStringLiteral(":/i18n/lexicard_") + code)) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    programTranslator = program;
    installed = code;
    // Qt's own texts; a missing file leaves Qt's dialogs in English, nothing worse.
    auto *qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Qt asks the translator installed last first, so Qt's own texts take precedence over the
        // program's where both translate the same one.
        QCoreApplication::installTranslator(qt);
        qtTranslator = qt;
    } else {
        delete qt;
    }
    return true;
}

QString currentLanguage()
{
    return installed;
}

bool currentRightToLeft()
{
    return QLocale(installed).textDirection() == Qt::RightToLeft;
}

QString useStartLanguage()
{
    // The resolved code is returned even when its translation does not load; currentLanguage()
    // then still says "en".
    const QString code = interfaceLanguage(chosenLanguage(), QLocale::system().uiLanguages());
    useLanguage(code);
    return code;
}

} // namespace lexicard::language
