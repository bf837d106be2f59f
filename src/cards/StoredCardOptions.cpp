#include "cards/StoredCardOptions.h"

#include "app/core/ErrorTrap.h"
#include "app/core/SettingsStore.h"
#include "app/core/UserInterface.h"

#include <QLocale>

#include <functional>

#include <cmath>

namespace lexicard {

namespace {

constexpr int InvalidPropertyValue = 380;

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
        fail(InvalidPropertyValue, QStringLiteral("Invalid property value"));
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
    const QString flashFormat = QStringLiteral("Flash Format");
    const QString flashOptions = QStringLiteral("Flash Options");
    const QString bingoFormat = QStringLiteral("Bingo Format");
    const QString bingoOptions = QStringLiteral("Bingo Options");
    const QString titleFont = QStringLiteral("TitleFont");
    const QString header = QStringLiteral("Header");
    const QString five = QStringLiteral("5");
    auto count = [](const QString &text) { return wholeNumber(*numberBoxValue(text)); };

    // Each print option pair: an option set to True selects itself, one set to False
    // only clears itself, so the words option stays selected only when its partner is
    // False. Both False leaves neither selected, and definitions are printed.
    bool words = true;
    bool wordsCall = true;

    ErrorTrap trap(QStringLiteral("GetLexicardSettings"), TrapStyle::Ask);
    const std::function<void()> steps[] = {
        [&] { o.flashRows = count(numberBoxText(flashFormat, QStringLiteral("NumRow"), five)); },
        [&] { o.flashCols = count(numberBoxText(flashFormat, QStringLiteral("NumCol"), five)); },
        [&] {
            o.frontGrid =
                checkState(flashOptions, QStringLiteral("FrontGrid"), QStringLiteral("0"));
        },
        [&] {
            o.backGrid = checkState(flashOptions, QStringLiteral("BackGrid"), QStringLiteral("1"));
        },
        [&] {
            o.replace = checkState(flashOptions, QStringLiteral("Replace"), QStringLiteral("0"));
        },
        [&] {
            o.bingoRowsText = numberBoxText(bingoFormat, QStringLiteral("NumRow"), five);
            o.bingoRows = count(o.bingoRowsText);
        },
        [&] {
            o.bingoColsText = numberBoxText(bingoFormat, QStringLiteral("NumCol"), five);
            o.bingoCols = count(o.bingoColsText);
        },
        [&] {
            o.sheets = count(
                numberBoxText(bingoFormat, QStringLiteral("NumSheets"), QStringLiteral("10")));
        },
        [&] {
            o.callCards = checkState(bingoFormat, QStringLiteral("CallCheck"), QStringLiteral("1"));
        },
        [&] { o.callRows = count(numberBoxText(bingoFormat, QStringLiteral("NumRowCall"), five)); },
        [&] { o.callCols = count(numberBoxText(bingoFormat, QStringLiteral("NumColCall"), five)); },
        [&] { words = boolean(bingoFormat, QStringLiteral("PrintWords"), true); },
        [&] { words = !boolean(bingoFormat, QStringLiteral("PrintDefs"), false) && words; },
        [&] { wordsCall = boolean(bingoFormat, QStringLiteral("PrintWordsCall"), true); },
        [&] {
            wordsCall = !boolean(bingoFormat, QStringLiteral("PrintDefsCall"), false) && wordsCall;
        },
        [&] {
            o.bingoReplace =
                checkState(bingoOptions, QStringLiteral("BingoReplace"), QStringLiteral("0"));
        },
        [&] {
            o.freeSpace =
                checkState(bingoOptions, QStringLiteral("FreeSpace"), QStringLiteral("0"));
        },
        // The title font only shapes the title box, but a bad stored value is reported
        // here all the same, in its place in the order.
        [&] { stored(titleFont, QStringLiteral("Name"), QStringLiteral("Arial")); },
        [&] {
            if (!settings::parseSingle(
                    stored(titleFont, QStringLiteral("Size"), QStringLiteral("12"))))
                fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
        },
        [&] { boolean(titleFont, QStringLiteral("Bold"), false); },
        [&] { boolean(titleFont, QStringLiteral("Italic"), false); },
        [&] { o.headerText = stored(header, QStringLiteral("Text"), QStringLiteral("BINGO")); },
        [&] { o.headerCheck = checkState(header, QStringLiteral("Check"), QStringLiteral("0")); },
    };
    for (const auto &step : steps) {
        if (!trap.step(step))
            break;
    }
    o.printWords = words;
    o.printWordsCall = wordsCall;
    return o;
}

} // namespace lexicard
