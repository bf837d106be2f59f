/*
 * Describes each stored card option once, as a row of a static table that ties a settings section
 * and key to a control, a text form, a default and, where there is one, a CardOptions member. A
 * value travels from the settings through readChecked, which has check validate the text by its
 * form, to fill, which puts the CheckedValue into CardOptions; storedText turns it back into text.
 * Filling has to follow the table's order, because the second option of a pair builds on what the
 * first left in the shared flag. The logging switch is read and written apart from the table.
 */
#include "cards/MainWindowOptions.h"

#include "core/Failure.h"
#include "core/SettingsStore.h"

#include <vector>


namespace lexicard {

namespace mainwindow {

namespace {

using O = CardOptions;

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// The default text comes from the member's value in a fresh CardOptions, so changing the
// initialiser there changes the stored default too. With typed given, fill keeps the text beside
// the number, as the bingo rows and columns need.
OptionField count(const char *section, const char *key, const char *control, int O::*field,
                  QString O::*typed = nullptr)
{
    OptionField f{latin(section), latin(key), Form::Count, QString::number(O{}.*field)};
    f.count = field;
    f.text = typed;
    f.control = control;
    return f;
}

OptionField checkBox(const char *section, const char *key, const char *control, bool O::*field)
{
    // Kept as a number and not as a boolean text, because check reads this form as a state from 0
    // to 2; a default of true becomes "1".
    OptionField f{latin(section), latin(key), Form::CheckState,
                  QString::number(O{}.*field ? 1 : 0)};
    f.flag = field;
    f.control = control;
    return f;
}

OptionField option(const char *section, const char *key, const char *control, bool O::*field,
                   bool second = false)
{
    // Two options share one flag and the second stands for its opposite: printWords defaults to
    // true, so PrintWords gets the text for true and PrintDefs the text for false.
    OptionField f{latin(section), latin(key), Form::Boolean,
                  settings::booleanText(second ? !(O{}.*field) : O{}.*field)};
    f.flag = field;
    f.control = control;
    f.secondOfPair = second;
    return f;
}

OptionField font(const char *key, Form form, const char *defaultText)
{
    // No CardOptions member is attached, so fill passes these rows over; the form still tells
    // check how to validate them.
    OptionField f{QStringLiteral("TitleFont"), latin(key), form, latin(defaultText)};
    f.control = "TitleText";
    f.written = false; // the font dialog writes it
    return f;
}

OptionField text(const char *section, const char *key, const char *control, QString O::*field)
{
    OptionField f{latin(section), latin(key), Form::Text, O{}.*field};
    f.text = field;
    f.control = control;
    return f;
}

// The same option, set from lexicard-render by `--flag` (a count takes a number).
// Its help is marked for translation in the context "lexicard::MainWindowOptions", where
// lexicard-render looks it up when it prints its help.
OptionField rendered(OptionField o, const char *flag, const char *help, bool sets = true)
{
    // sets is passed as false where naming the flag means the member is off, as no-call-cards does
    // for callCards.
    o.renderFlag = flag;
    o.renderHelp = help;
    o.renderSets = sets;
    return o;
}

// Built on the first call and not changed afterwards, so the pointers and the span handed out
// below stay valid until the program ends. Keep the first option of a pair above its second, since
// fill relies on that order.
const std::vector<OptionField> &table()
{
    static const std::vector<OptionField> fields = {
        rendered(count("Flash Format", "NumRow", "NumRowFlashText", &O::flashRows), "rows",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions", "flash cards down a sheet")),
        rendered(count("Flash Format", "NumCol", "NumColFlashText", &O::flashCols), "cols",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions", "flash cards across a sheet")),
        checkBox("Flash Options", "FrontGrid", "FrontGridCheck", &O::frontGrid),
        checkBox("Flash Options", "BackGrid", "BackGridCheck", &O::backGrid),
        rendered(checkBox("Flash Options", "Replace", "ReplaceCheck", &O::replace), "replace",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions",
                                   "blank the word inside definitions on flash cards")),
        rendered(
            count("Bingo Format", "NumRow", "NumRowBingoText", &O::bingoRows, &O::bingoRowsText),
            "bingo-rows", QT_TRANSLATE_NOOP("lexicard::MainWindowOptions", "rows of a bingo card")),
        rendered(
            count("Bingo Format", "NumCol", "NumColBingoText", &O::bingoCols, &O::bingoColsText),
            "bingo-cols",
            QT_TRANSLATE_NOOP("lexicard::MainWindowOptions", "columns of a bingo card")),
        rendered(count("Bingo Format", "NumSheets", "NumSheetsText", &O::sheets), "sheets",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions", "bingo cards, one a sheet")),
        rendered(checkBox("Bingo Format", "CallCheck", "CallingCardsCheck", &O::callCards),
                 "no-call-cards", QT_TRANSLATE_NOOP("lexicard::MainWindowOptions", "no call cards"),
                 false),
        rendered(count("Bingo Format", "NumRowCall", "NumRowCallText", &O::callRows), "call-rows",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions", "call cards down a sheet")),
        rendered(count("Bingo Format", "NumColCall", "NumColCallText", &O::callCols), "call-cols",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions", "call cards across a sheet")),
        option("Bingo Format", "PrintWords", "PrintWordsOption", &O::printWords),
        rendered(option("Bingo Format", "PrintDefs", "PrintDefsOption", &O::printWords, true),
                 "bingo-definitions",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions",
                                   "definitions (pictures) on bingo cards instead of words"),
                 false),
        option("Bingo Format", "PrintWordsCall", "PrintWordsCallOption", &O::printWordsCall),
        rendered(option("Bingo Format", "PrintDefsCall", "PrintDefsCallOption", &O::printWordsCall,
                        true),
                 "call-definitions",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions",
                                   "definitions (pictures) on call cards instead of words"),
                 false),
        rendered(checkBox("Bingo Options", "BingoReplace", "BingoReplaceCheck", &O::bingoReplace),
                 "bingo-replace",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions",
                                   "blank the word inside definitions on bingo and call cards")),
        rendered(checkBox("Bingo Options", "FreeSpace", "FreeCheck", &O::freeSpace), "free",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions",
                                   "free space in the middle of bingo cards")),
        font("Name", Form::FontName, "Arial"),
        font("Size", Form::FontSize, "12"),
        font("Bold", Form::FontBold, "False"),
        font("Italic", Form::FontItalic, "False"),
        text("Header", "Text", "HeaderText", &O::headerText),
        checkBox("Header", "Check", "HeaderCheck", &O::headerCheck),
        rendered(checkBox("Bingo Options", "NumberCards", "NumberCardsCheck", &O::numberCards),
                 "card-numbers",
                 QT_TRANSLATE_NOOP("lexicard::MainWindowOptions",
                                   "print \"Set N · Card M\" at the bottom of each bingo card")),
    };
    return fields;
}

// Logging has no CardOptions member, so it is no row of the table and has its own read and write
// functions below.
const QString logSection = QStringLiteral("LogOptions");
const QString logKey = QStringLiteral("LogOn");

// Callers dereference their optional straight after testing it, which holds only because this does
// not return.
[[noreturn]] void typeMismatch()
{
    fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
}

[[noreturn]] void invalidValue()
{
    fail(failure::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

bool booleanIn(const QString &text)
{
    const auto value = settings::parseBoolean(text);
    if (!value)
        typeMismatch();
    return *value;
}

} // namespace

const OptionField *optionFilling(int CardOptions::*count)
{
    for (const OptionField &s : table()) {
        if (s.form == Form::Count && s.count == count)
            return &s;
    }
    return nullptr;
}

std::span<const OptionField> storedOptions()
{
    return table();
}

// The four title font rows share the control TitleText, so that name finds the first of them, the
// font name; the others are reached through storedOptions.
const OptionField *optionShownBy(const QString &control)
{
    for (const OptionField &s : table()) {
        if (QLatin1String(s.control) == control)
            return &s;
    }
    return nullptr;
}

// A count the number box does not take is no failure: the default text replaces it and
// countRefused tells the caller, so a refused NumRowFlashText comes back as "5". Check states,
// booleans and font sizes have no such fallback and end in a failure. Only the member of
// CheckedValue that suits the form is set, so fill and storedText must be given the same option.
CheckedValue check(const OptionField &option, const QString &text)
{
    CheckedValue v;
    switch (option.form) {
    case Form::Count:
        if (numberBoxValue(text)) {
            v.text = text;
        } else {
            v.countRefused = true;
            v.text = option.defaultText;
        }
        break;
    case Form::Text:
    case Form::FontName:
        v.text = text;
        break;
    case Form::CheckState: {
        const auto state = settings::parseShort(text);
        if (!state)
            typeMismatch();
        // Unchecked is 0, checked 1 and greyed 2; a 3 parses as a number but is refused here as an
        // invalid value and not as a type mismatch.
        if (*state < 0 || *state > 2)
            invalidValue();
        v.state = *state;
        break;
    }
    case Form::Boolean:
    case Form::FontBold:
    case Form::FontItalic:
        v.on = booleanIn(text);
        break;
    case Form::FontSize: {
        const auto size = settings::parseSingle(text);
        if (!size)
            typeMismatch();
        if (*size <= 0)
            invalidValue();
        v.size = *size;
        break;
    }
    default:
        break; // forms other owners use
    }
    return v;
}

// The option's default goes in with the read, and whatever text comes back passes through check,
// so this can end in the same failures.
CheckedValue readChecked(const OptionField &option)
{
    const QString text =
        settings::read(settings::Lexicard, option.section, option.key, option.defaultText);
    return check(option, text);
}

void fill(CardOptions &options, const OptionField &option, const CheckedValue &value)
{
    switch (option.form) {
    case Form::Count:
        // A box puts its default back as soon as it is given a text it does not take.
        options.*option.count = wholeNumber(numberBoxValue(value.text).value_or(1.0));
        if (option.text)
            options.*option.text = value.text;
        return;
    case Form::Text:
        options.*option.text = value.text;
        return;
    case Form::CheckState:
        // A greyed box (2) is not checked.
        options.*option.flag = value.state == 1;
        return;
    case Form::Boolean:
        // The second of a pair can only clear the shared flag, never set it. With PrintWords and
        // PrintDefs both stored as true, the first sets printWords and the second clears it, so
        // definitions win; with both false it stays false. Filled before its partner, the second
        // would work on a stale flag and then be overwritten.
        if (option.secondOfPair)
            options.*option.flag = !value.on && options.*option.flag;
        else
            options.*option.flag = value.on;
        return;
    default:
        return; // the title font only shapes the title box
    }
}

// The way back from check: each form is written as check can parse it again. A greyed box keeps
// its 2 here, although fill treats it as unchecked, and a refused count gives its default text.
QString storedText(const OptionField &option, const CheckedValue &value)
{
    switch (option.form) {
    case Form::CheckState:
        return QString::number(value.state);
    case Form::Boolean:
    case Form::FontBold:
    case Form::FontItalic:
        return settings::booleanText(value.on);
    case Form::FontSize:
        return QString::number(value.size);
    default:
        return value.text;
    }
}

// Parses the text directly and not through booleanIn, so that a damaged value does not end in a
// type mismatch.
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

} // namespace mainwindow
} // namespace lexicard
