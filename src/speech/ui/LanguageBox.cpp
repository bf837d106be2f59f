/*
 * A combo box of languages that shows the one belonging to the followed list and stores a new
 * choice for that list. Items pair a readable name with the code as item data, and the code is
 * what goes in and out. Changes made by the program run under m_filling, so that only a choice
 * made in the box is remembered and announced by languageChosen.
 */
#include "speech/ui/LanguageBox.h"

#include "lists/ListLanguage.h"
#include "speech/SpokenTrack.h"

#include <QAbstractItemView>
#include <QLocale>

namespace lexicard {

namespace {

// "pt-BR" gives "Portuguese (pt-BR)"; a code QLocale does not know is shown as it is.
QString languageName(const QString &code)
{
    const QLocale locale(code);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return code;
    // The language alone: "en" is English, not the American English of its default locale.
    return QStringLiteral("%1 (%2)").arg(QLocale::languageToString(locale.language()), code);
}

} // namespace

LanguageBox::LanguageBox(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("LanguageBox"));
    setAccessibleName(tr("Language of the words"));
    setToolTip(tr("The language the list's words are in: it picks the voice."));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    view()->setAccessibleName(tr("Languages"));
    m_filling = true;
    QStringList codes = speech::voiceLanguages();
    // Added even without a voice, so the box is not empty when espeak-ng is missing.
    if (!codes.contains(listlanguage::interfaceLanguage()))
        codes << listlanguage::interfaceLanguage();
    QList<std::pair<QString, QString>> named;
    for (const QString &code : codes)
        named.append({languageName(code), code});
    // Sorted by the names people read, in the order of their locale, not by code.
    std::sort(named.begin(), named.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto &[name, code] : named)
        addItem(name, code);
    m_filling = false;
    setLanguage(listlanguage::interfaceLanguage());
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        listlanguage::remember(m_listPath, language());
        emit languageChosen(language());
    });
}

void LanguageBox::followList(const QString &listPath)
{
    m_listPath = listPath;
    setLanguage(listlanguage::forList(listPath));
}

QString LanguageBox::language() const
{
    return currentData().toString();
}

// Shows a language without storing it for the list or emitting languageChosen.
void LanguageBox::setLanguage(const QString &code)
{
    m_filling = true;
    setCurrentIndex(indexFor(code));
    m_filling = false;
}

// Looks for the exact code, then for the language alone, and otherwise adds an item at the end. It
// may therefore change the box, which is why setLanguage calls it with m_filling set.
int LanguageBox::indexFor(const QString &code)
{
    int at = findData(code);
    if (at < 0)
        at = findData(code.section(u'-', 0, 0)); // "pt-BR" chosen elsewhere, "pt" here
    if (at < 0) {
        // A language no voice speaks stays choosable: the picture search uses it too.
        addItem(languageName(code), code);
        at = count() - 1;
    }
    return at;
}

} // namespace lexicard
