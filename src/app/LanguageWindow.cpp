/*
 * Offers the interface languages in a fixed-size dialog and stores the one picked. The controls
 * come from a table and are fetched by object name, so the table and the constructor must agree on
 * the names. Each list item carries a language code, and an empty code stands for the system's
 * language. Choosing stores the code, closes the dialog and announces the next language if it
 * differs; the running interface is not switched.
 */
#include "app/LanguageWindow.h"

#include "core/InterfaceLanguage.h"
#include "core/UserInterface.h"
#include "widgets/Centre.h"
#include "widgets/ControlSet.h"
#include "widgets/DesignFont.h"
#include "widgets/Twips.h"

#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace lexicard {

namespace {

using controls::Control;
using controls::Kind;

// Sizes are in twips, 1440 to the inch: at 96 dots per inch the window is 304 by 224 pixels.
constexpr int WindowWidth = 4560;
constexpr int WindowHeight = 3360;

// Texts are marked in this window's translation context.
const QList<Control> &languageControls()
{
    static const QList<Control> table = {
        {Kind::Label, QStringLiteral("ChooseLabel"),
         QT_TRANSLATE_NOOP("lexicard::LanguageWindow",
                           "The language of the windows and of the program's printed texts:"),
         120, 120, 4320, 480},
        {Kind::List,
         QStringLiteral("LanguageList"),
         {},
         120,
         720,
         2940,
         1860,
         QT_TRANSLATE_NOOP("lexicard::LanguageWindow", "Languages")},
        {Kind::Button, QStringLiteral("OKCommand"),
         QT_TRANSLATE_NOOP("lexicard::LanguageWindow", "OK"), 3240, 720, 1200, 375},
        {Kind::Button, QStringLiteral("CancelCommand"),
         QT_TRANSLATE_NOOP("lexicard::LanguageWindow", "Cancel"), 3240, 1200, 1200, 375},
        {Kind::Label, QStringLiteral("RestartLabel"),
         QT_TRANSLATE_NOOP("lexicard::LanguageWindow",
                           "A new language applies the next time Lexicard starts."),
         120, 2700, 4320, 480},
    };
    return table;
}

// The name the interface would speak for the system's language.
QString languageName(const QString &code)
{
    for (const language::InterfaceLanguage &l : language::interfaceLanguages()) {
        if (l.code == code)
            return l.name;
    }
    // A code that is not in the list is shown as it stands, so the message still names something.
    return code;
}

} // namespace

LanguageWindow::LanguageWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setUpWindow(this, QStringLiteral("LanguageWindow"), tr("Language"));
    controls::ControlSet made;
    // QT_TRANSLATE_NOOP only marks the table's texts, so the context given here must be the one
    // used in those marks.
    made.build(this, languageControls(), "lexicard::LanguageWindow");
    m_languages = made.get<QListWidget>(QStringLiteral("LanguageList"));
    auto *ok = made.get<QPushButton>(QStringLiteral("OKCommand"));
    auto *cancel = made.get<QPushButton>(QStringLiteral("CancelCommand"));
    ok->setDefault(true);

    // The system's language first, then each language in its own name; the stored
    // code rides along with each item.
    const QString systemCode =
        language::interfaceLanguage(QString(), QLocale::system().uiLanguages());
    auto *system =
        new QListWidgetItem(tr("System language (%1)").arg(languageName(systemCode)), m_languages);
    system->setData(Qt::UserRole, QString());
    for (const language::InterfaceLanguage &l : language::interfaceLanguages()) {
        auto *item = new QListWidgetItem(l.name, m_languages);
        item->setData(Qt::UserRole, l.code);
    }
    const QString chosen = language::chosenLanguage();
    for (int i = 0; i < m_languages->count(); ++i) {
        if (m_languages->item(i)->data(Qt::UserRole).toString() == chosen)
            m_languages->setCurrentRow(i);
    }
    // A stored code that no item carries selects nothing above; the system's language in row 0 is
    // then the fallback.
    if (!m_languages->currentItem())
        m_languages->setCurrentRow(0);

    setFixedSize(twips::toPixelsX(WindowWidth), twips::toPixelsY(WindowHeight));
    centreOnScreen(this);
    connect(ok, &QPushButton::clicked, this, &LanguageWindow::choose);
    connect(cancel, &QPushButton::clicked, this, &LanguageWindow::reject);
    connect(m_languages, &QListWidget::itemDoubleClicked, this, &LanguageWindow::choose);
}

void LanguageWindow::choose()
{
    const QListWidgetItem *item = m_languages->currentItem();
    if (!item)
        return;
    const QString code = item->data(Qt::UserRole).toString();
    // On a failed write the dialog stays open with its selection, so the person can try again or
    // cancel.
    if (!language::storeLanguage(code)) {
        ui().message(tr("The language could not be remembered: the settings file cannot be "
                        "written."));
        return;
    }
    accept();
    // The resolved language is compared, not the stored code. If the interface speaks French and
    // the system's language also resolves to French, picking the system entry stores an empty code
    // but gives no message.
    const QString next = language::interfaceLanguage(code, QLocale::system().uiLanguages());
    if (next != language::currentLanguage())
        ui().message(tr("Lexicard will speak %1 the next time it starts.").arg(languageName(next)));
}

} // namespace lexicard
