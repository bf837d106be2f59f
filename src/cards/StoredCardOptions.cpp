#include "cards/StoredCardOptions.h"

#include "core/ErrorTrap.h"
#include "core/SettingsStore.h"
#include "core/UserInterface.h"
#include "cards/MainWindowSettings.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace lexicard {

namespace {

QString stored(const QString &section, const QString &key, const QString &defaultValue)
{
    return settings::read(settings::Lexicard, section, key, defaultValue);
}

// A number box given a stored text: the text when the box accepts it, else its default
// after the box's message.
QString numberBoxText(const QString &section, const QString &key, const QString &defaultText)
{
    const QString text = stored(section, key, defaultText);
    if (numberBoxValue(text))
        return text;
    ui().message(QStringLiteral("Please enter a positive number"));
    return defaultText;
}

bool checkState(const QString &section, const QString &key, const QString &defaultValue)
{
    const auto state = settings::parseShort(stored(section, key, defaultValue));
    if (!state)
        fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
    if (*state < 0 || *state > 2)
        fail(failure::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    // A greyed box (2) is not checked.
    return *state == 1;
}

bool boolean(const QString &section, const QString &key, bool defaultValue)
{
    const auto value =
        settings::parseBoolean(stored(section, key, settings::booleanText(defaultValue)));
    if (!value)
        fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
    return *value;
}

} // namespace

std::optional<double> numberBoxValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = trimmed.toDouble(&ok);
    if (!ok)
        value = QLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || value < 1)
        return std::nullopt;
    return value;
}

int wholeNumber(double value)
{
    if (value > 32767.0)
        return 32768;
    return int(std::nearbyint(value)); // the default rounding mode sends halves to even
}

CardOptions readStoredCardOptions()
{
    CardOptions o;
    // Each print option pair: an option set to True selects itself, one set to False
    // only clears itself, so the words option stays selected only when its partner is
    // False. Both False leaves neither selected, and definitions are printed.
    bool words = true;
    bool wordsCall = true;

    using mainwindow::Form;
    const QHash<QString, int CardOptions::*> counts{
        {QStringLiteral("NumRowFlashText"), &CardOptions::flashRows},
        {QStringLiteral("NumColFlashText"), &CardOptions::flashCols},
        {QStringLiteral("NumRowBingoText"), &CardOptions::bingoRows},
        {QStringLiteral("NumColBingoText"), &CardOptions::bingoCols},
        {QStringLiteral("NumSheetsText"), &CardOptions::sheets},
        {QStringLiteral("NumRowCallText"), &CardOptions::callRows},
        {QStringLiteral("NumColCallText"), &CardOptions::callCols},
    };
    const QHash<QString, bool CardOptions::*> checks{
        {QStringLiteral("FrontGridCheck"), &CardOptions::frontGrid},
        {QStringLiteral("BackGridCheck"), &CardOptions::backGrid},
        {QStringLiteral("ReplaceCheck"), &CardOptions::replace},
        {QStringLiteral("CallingCardsCheck"), &CardOptions::callCards},
        {QStringLiteral("BingoReplaceCheck"), &CardOptions::bingoReplace},
        {QStringLiteral("FreeCheck"), &CardOptions::freeSpace},
        {QStringLiteral("HeaderCheck"), &CardOptions::headerCheck},
    };

    auto readOne = [&](const mainwindow::Setting &s) {
        switch (s.form) {
        case Form::Text:
            if (const auto field = counts.value(s.control)) {
                const QString text = numberBoxText(s.section, s.key, s.defaultText);
                o.*field = wholeNumber(*numberBoxValue(text));
                if (s.control == QStringLiteral("NumRowBingoText"))
                    o.bingoRowsText = text;
                else if (s.control == QStringLiteral("NumColBingoText"))
                    o.bingoColsText = text;
            } else if (s.control == QStringLiteral("HeaderText")) {
                o.headerText = stored(s.section, s.key, s.defaultText);
            }
            break;
        case Form::CheckState:
            if (const auto field = checks.value(s.control))
                o.*field = checkState(s.section, s.key, s.defaultText);
            break;
        case Form::Boolean: {
            const bool value = boolean(s.section, s.key, s.defaultText == QStringLiteral("True"));
            if (s.control == QStringLiteral("PrintWordsOption"))
                words = value;
            else if (s.control == QStringLiteral("PrintDefsOption"))
                words = !value && words;
            else if (s.control == QStringLiteral("PrintWordsCallOption"))
                wordsCall = value;
            else if (s.control == QStringLiteral("PrintDefsCallOption"))
                wordsCall = !value && wordsCall;
            break;
        }
        // The title font only shapes the title box, but a bad stored value is reported
        // here all the same, in its place in the order.
        case Form::FontName:
            break;
        case Form::FontSize:
            if (!settings::parseSingle(stored(s.section, s.key, s.defaultText)))
                fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
            break;
        case Form::FontBold:
        case Form::FontItalic:
            boolean(s.section, s.key, false);
            break;
        }
    };

    ErrorTrap trap(QStringLiteral("GetLexicardSettings"), TrapStyle::Ask);
    for (const mainwindow::Setting &s : mainwindow::storedOptions()) {
        if (!trap.step([&] { readOne(s); }))
            break;
    }
    o.printWords = words;
    o.printWordsCall = wordsCall;
    return o;
}

} // namespace lexicard
