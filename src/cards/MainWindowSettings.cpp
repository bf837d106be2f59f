/*
 * Keeps the main window's stored options as one fixed table, each row tying a section and key of
 * the store to the control that shows the value, the form it is kept in and its default text.
 * Lookups by control name scan that table, while the number boxes are a separate list that agrees
 * with it by spelling alone. The error-log switch stands outside the table and goes straight to
 * the settings store.
 */
#include "cards/MainWindowSettings.h"

#include "core/SettingsStore.h"

namespace lexicard::mainwindow {

namespace {

Setting entry(const char *section, const char *key, const char *control, Form form,
              const char *defaultText)
{
    return Setting{QString::fromLatin1(section), QString::fromLatin1(key),
                   QString::fromLatin1(control), form, QString::fromLatin1(defaultText)};
}

// Shared by readLogOn and writeLogOn, so that both reach the same entry.
const QString logSection = QStringLiteral("LogOptions");
const QString logKey = QStringLiteral("LogOn");

} // namespace

const QList<Setting> &storedOptions()
{
    // Built on the first call and kept until the program ends, so the pointers settingFor hands
    // out stay valid.
    static const QList<Setting> table{
        entry("Flash Format", "NumRow", "NumRowFlashText", Form::Text, "5"),
        entry("Flash Format", "NumCol", "NumColFlashText", Form::Text, "5"),
        entry("Flash Options", "FrontGrid", "FrontGridCheck", Form::CheckState, "0"),
        entry("Flash Options", "BackGrid", "BackGridCheck", Form::CheckState, "1"),
        entry("Flash Options", "Replace", "ReplaceCheck", Form::CheckState, "0"),
        entry("Bingo Format", "NumRow", "NumRowBingoText", Form::Text, "5"),
        entry("Bingo Format", "NumCol", "NumColBingoText", Form::Text, "5"),
        entry("Bingo Format", "NumSheets", "NumSheetsText", Form::Text, "10"),
        entry("Bingo Format", "CallCheck", "CallingCardsCheck", Form::CheckState, "1"),
        entry("Bingo Format", "NumRowCall", "NumRowCallText", Form::Text, "5"),
        entry("Bingo Format", "NumColCall", "NumColCallText", Form::Text, "5"),
        entry("Bingo Format", "PrintWords", "PrintWordsOption", Form::Boolean, "True"),
        entry("Bingo Format", "PrintDefs", "PrintDefsOption", Form::Boolean, "False"),
        entry("Bingo Format", "PrintWordsCall", "PrintWordsCallOption", Form::Boolean, "True"),
        entry("Bingo Format", "PrintDefsCall", "PrintDefsCallOption", Form::Boolean, "False"),
        entry("Bingo Options", "BingoReplace", "BingoReplaceCheck", Form::CheckState, "0"),
        entry("Bingo Options", "FreeSpace", "FreeCheck", Form::CheckState, "0"),
        entry("TitleFont", "Name", "TitleText", Form::FontName, "Arial"),
        entry("TitleFont", "Size", "TitleText", Form::FontSize, "12"),
        entry("TitleFont", "Bold", "TitleText", Form::FontBold, "False"),
        entry("TitleFont", "Italic", "TitleText", Form::FontItalic, "False"),
        entry("Header", "Text", "HeaderText", Form::Text, "BINGO"),
        entry("Header", "Check", "HeaderCheck", Form::CheckState, "0"),
    };
    return table;
}

// The first matching row wins. TitleText stands in four rows, so asking for it gives the font's
// Name row, never Size, Bold or Italic.
const Setting *settingFor(const QString &control)
{
    for (const Setting &s : storedOptions()) {
        if (s.control == control)
            return &s;
    }
    return nullptr;
}

const QStringList &numberBoxes()
{
    // These names must match the table's control column letter for letter. They are its Text rows
    // except HeaderText, which takes free text.
    static const QStringList boxes{
        QStringLiteral("NumRowFlashText"), QStringLiteral("NumColFlashText"),
        QStringLiteral("NumRowBingoText"), QStringLiteral("NumColBingoText"),
        QStringLiteral("NumSheetsText"),   QStringLiteral("NumRowCallText"),
        QStringLiteral("NumColCallText"),
    };
    return boxes;
}

bool readLogOn()
{
    const QString stored =
        settings::read(settings::Lexicard, logSection, logKey, settings::booleanText(false));
    // A value that is no boolean at all means logging was never knowingly switched on.
    return settings::parseBoolean(stored).value_or(false);
}

bool writeLogOn(bool on)
{
    return settings::write(settings::Lexicard, logSection, logKey, settings::booleanText(on));
}

} // namespace lexicard::mainwindow
