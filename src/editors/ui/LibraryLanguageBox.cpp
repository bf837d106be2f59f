/*
 * Offers the picture library's languages in a combo box and remembers the one picked for a list.
 * The interface language's locale comes first, the others follow by caption.
 */
#include "editors/ui/LibraryLanguageBox.h"

#include "editors/PictureLibrary.h"
#include "lists/ListLanguage.h"

#include <QComboBox>

#include <algorithm>

namespace lexicard {

void fillLibraryLanguages(QComboBox *box, const QString &listPath)
{
    PictureLibrary &library = PictureLibrary::installed();
    box->clear();
    const QString own = library.localeFor(listlanguage::interfaceLanguage());
    if (!own.isEmpty())
        box->addItem(libraryLanguageCaption(own), own);
    QList<std::pair<QString, QString>> others;
    for (const QString &locale : library.languages()) {
        if (locale != own)
            others.append({libraryLanguageCaption(locale), locale});
    }
    std::sort(others.begin(), others.end(), [](const auto &a, const auto &b) {
        return a.first.localeAwareCompare(b.first) < 0;
    });
    for (const auto &[caption, locale] : others)
        box->addItem(caption, locale);
    // findData() gives -1 for a locale that isn't listed; the first item then stays selected.
    const int row = box->findData(library.localeFor(listlanguage::forList(listPath)));
    if (row >= 0)
        box->setCurrentIndex(row);
}

void rememberLibraryLanguage(const QComboBox *box, const QString &listPath)
{
    // Item data may use an underscore, but the code is stored with a hyphen: "pt_BR" becomes
    // "pt-BR".
    QString code = box->currentData().toString();
    code.replace(u'_', u'-');
    listlanguage::remember(listPath, code);
}

} // namespace lexicard
