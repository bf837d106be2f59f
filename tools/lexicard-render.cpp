// lexicard-render: makes a card set from a list without any window, with the same
// checks, messages and generation as the main window's Create Set.

#include "cards/BingoGame.h"
#include "cards/CardGenerator.h"
#include "cards/MainWindowOptions.h"
#include "cards/SetJson.h"
#include "cards/StoredCardOptions.h"
#include "core/ErrorReporter.h"
#include "core/Failure.h"
#include "core/FileAccess.h"
#include "core/InterfaceLanguage.h"
#include "core/ProgramDir.h"
#include "core/SettingsStore.h"
#include "core/UserInterface.h"
#include "editors/PictureLibrary.h"
#include "editors/PictureListMaker.h"
#include "format/CardSize.h"
#include "format/FormatSettings.h"
#include "lists/AnkiDeck.h"
#include "lists/ListDocument.h"
#include "lists/ListExport.h"
#include "lists/ListFileFormat.h"
#include "lists/ListImport.h"
#include "lists/ListLanguage.h"
#include "lists/ListWriters.h"
#include "print/CalibrationSheet.h"
#include "print/DocumentBuilder.h"
#include "output/Output.h"
#include "print/PageSetup.h"
#include "pictures/PicturePaths.h"
#include "print/PrintSurface.h"
#include "lists/ListLanguage.h"
#include "speech/SpokenTrack.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace lexicard;

namespace {

// Help, version, an export alone and a listening track alone end with ExitMade too. ExitUsage
// comes solely from usageError(). ExitNoSet covers what goes wrong after the arguments were
// accepted, including a JSON report that cannot be written after a set was made.
constexpr int ExitMade = 0;
constexpr int ExitUsage = 1;
constexpr int ExitNoSet = 2;

// The help, line by line: an option's help in the interface's language beside its
// name, which stays as typed. Lines of a text after the first are indented below it.
const char *const HelpContext = "lexicard::RenderHelp";

// Text and Option lines carry their own words. The other kinds are place holders that usageText()
// replaces with one line for each matching table entry, so an option added to a table shows up in
// the help without a change here.
enum class HelpPart {
    Text,          // a paragraph of its own
    Option,        // an option and its help
    CardOptions,   // the stored card options the command line sets
    FormatOptions, // the page format settings it sets
    TwoSided,      // the two-sided settings it sets
};

// One entry of the help. A Text entry leaves `option` null, an Option entry may leave `help` null
// (as --title does), and the place holders for tables leave both null, so usageText() must look at
// `part` before it uses either pointer.
struct HelpLine
{
    HelpPart part;
    const char *option = nullptr;
    const char *help = nullptr;
};

// How the program is called: lines after the first continue the one before.
const char *const Synopses[] = {
    "lexicard-render [options] LIST",
    "lexicard-render --calibration [--back-offset DX,DY] [--flip long|short]\n"
    "                [--paper NAME] --pdf FILE | --png DIR",
    "lexicard-render --make-picture-list OUT.dat [--language CODE] [--outline] LIST",
    "lexicard-render --speak OUT.wav [--language CODE] [--pause SECONDS] LIST",
};

// The entries in the order in which they are printed. QT_TRANSLATE_NOOP marks the texts without
// translating them, so the static list can be built once and usageText() still follows the
// language in force when it runs. An option added by hand in addCardOptions() or addRunOptions()
// needs its own entry here.
const QList<HelpLine> &helpLines()
{
    using P = HelpPart;
    static const QList<HelpLine> lines{
        {P::Text, nullptr,
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "Makes a flash card or bingo card set from the list file LIST: a "
                           "Lexicard list (.DAT)\nor a list of another tool (CSV, tab-separated "
                           "text, a flash card program's text\nexport, a KVTML vocabulary "
                           "document, an Anki deck), recognised as \"Import List\"\ndoes. With "
                           "--export alone, only writes the list in another form.\n")},
        {P::Option, "--flash | --bingo",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "card type (default: flash)")},
        {P::CardOptions},
        {P::Option, "--header TEXT",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "print column letters TEXT (header check on)")},
        {P::Option, "--title TEXT"},
        {P::Option, "--call-list",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "print the call list")},
        {P::Option, "--set-number N",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "the set number (1 to 999999): the same list, options\nand set number "
                           "make the same bingo cards")},
        {P::Option, "--check N --called W1,W2,...",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "check bingo card N against the words called, in\norder (JSON "
                           "\"check\")")},
        {P::Option, "--simulate N",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "forecast N games of random calls (JSON \"simulation\")")},
        {P::Option, "--deck NAME",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "for Anki decks: take the deck NAME (with its subdecks)\nonly "
                           "(default: all decks)")},
        {P::Option, "--export OUT",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "write the list to OUT as its extension says: an Anki\ndeck (.apkg), "
                           "CSV (.csv) or tab-separated text (.tsv,\n.txt)")},
        {P::Option, "--first-line header|entry",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "for imported lists: whether the first line is a\nheader (default: "
                           "recognised from its words)")},
        {P::Option, "--settings FILE",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "the \"Lexicard\" settings store to read (INI file);\ndefault: the "
                           "user's own store")},
        {P::Option, "--seed N",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "reproducible random draws")},
        {P::Option, "--json FILE",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "write what was made as JSON ('-' for standard output)")},
        {P::Option, "--pdf FILE",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "the whole document as one PDF (a flash set sheet by\nsheet: front 1, "
                           "back 1, front 2, ...)")},
        {P::Option, "--png DIR",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "one PNG per page (page-001.png, ...)")},
        {P::Option, "--dpi N",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "resolution of the PNGs (default 96)")},
        {P::Option, "--paper letter|a4",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "paper size (default: the stored printer set-up)")},
        {P::TwoSided},
        {P::Option, "--calibration",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "the two-page calibration sheet instead of a set")},
        {P::Option, "--make-picture-list OUT.dat",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "a picture list instead of a set: each word of LIST\nwith its best "
                           "picture from the picture library,\ncopied into a \"pictures\" folder "
                           "beside OUT.dat\n(JSON \"pictures\")")},
        {P::Option, "--language CODE",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "the language of LIST's words, for pictures and speech (\"en\", "
                           "\"fr\", \"pt-BR\");\ndefault: the one chosen for LIST, else the "
                           "interface's")},
        {P::Option, "--outline",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "the library's outline pictures, for colouring in")},
        {P::Option, "--speak FILE",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "every word said aloud into a 16-bit mono WAV file, in\nlist order "
                           "(with --bingo: in the call order --seed\ngives)")},
        {P::Option, "--pause SECONDS",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "the silence between two words (default 2)")},
        {P::FormatOptions},
        {P::Option, "-h, --help",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "show this help and end")},
        {P::Option, "--version",
         QT_TRANSLATE_NOOP("lexicard::RenderHelp", "show the version and end")},
        {P::Text, nullptr,
         QT_TRANSLATE_NOOP("lexicard::RenderHelp",
                           "\nOptions not given take the values the main window would start "
                           "with.\nExit status: 0 a set (or picture list) was made, 2 none was "
                           "made, 1 usage error.")},
    };
    return lines;
}

// Writes one message and a line end to standard error, in the terminal's encoding. Standard output
// is left to the help, the version and the JSON of "--json -", so a caller can read that JSON
// without messages mixed in.
void printErr(const QString &text)
{
    // The line ends are changed in a copy: RenderUi keeps the text as it was given, so the JSON
    // "messages" may hold CRLF where the terminal gets LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s\n", shown.toLocal8Bit().constData());
}

// Declared ahead because usageError() prints the help, while the help needs the option tables
// gathered further down.
QByteArray usageText();

// Prints the problem, then the whole help, and hands back the exit status so that main() can
// return the call itself. It is meant for the time before finish() exists: no JSON report is
// written for a usage error, even with --json.
int usageError(const QString &problem)
{
    printErr(QStringLiteral("lexicard-render: ") + problem);
    std::fputs(usageText().constData(), stderr);
    return ExitUsage;
}

// Talks to nobody: every message goes to standard error and into the report; failure
// reports are answered Yes, as someone who wants the set made would answer.
class RenderUi final : public HeadlessUserInterface
{
public:
    // The messages in the order they came. finish() copies them into the report, so a message that
    // should appear in the JSON has to go through ui() and not straight to printErr().
    QStringList shown;

    void message(const QString &text) override { show(text); }
    // A plain question gets No, and its text is still printed and reported. Code that asks one
    // must therefore be able to go on after a No, since nobody can be asked again.
    Answer question(const QString &text) override
    {
        show(text);
        return Answer::No;
    }
    // The text joins the report, but the note about the answer goes to standard error alone.
    // Answering Yes lets the caller carry on along its Yes branch instead of waiting for a person.
    Answer errorReport(const QString &text) override
    {
        show(text);
        printErr(QCoreApplication::translate("lexicard::Render", "(answered Yes)"));
        return Answer::Yes;
    }

private:
    void show(const QString &text)
    {
        shown << text;
        printErr(text);
    }
};

// --- Card options ---------------------------------------------------------------

// The card options a flag sets: every stored option that names a renderer flag, and the
// call list, which the main window shows without storing it.
struct FlagOption
{
    // `field` is the member the flag writes and `value` what it writes, which may be false: a flag
    // can switch a stored option off as well as on. `option` points into the storedOptions()
    // table, which must stay in place as long as this entry is used.
    QString name;
    bool CardOptions::*field;
    bool value;
    const mainwindow::OptionField *option;
};

// A card option's help, marked for translation where the option is stored.
QString optionHelp(const mainwindow::OptionField &option)
{
    return QCoreApplication::translate("lexicard::MainWindowOptions", option.renderHelp);
}

// The number options that the command line offers: those of the stored table with a renderer flag
// and the Count form. The help, the parser set-up and the reading of values all take them from
// here, so the three cannot drift apart. The pointers lead into the table itself.
QList<const mainwindow::OptionField *> countOptions()
{
    QList<const mainwindow::OptionField *> counts;
    for (const mainwindow::OptionField &s : mainwindow::storedOptions()) {
        if (s.renderFlag && s.form == settings::Form::Count)
            counts << &s;
    }
    return counts;
}

// Built on first use and kept for the whole run. That lifetime matters: readCardChoices() stores
// the addresses of these entries in CardChoices::flags, and applyTo() follows them later.
// Returning the list by value would leave those pointers dangling.
const QList<FlagOption> &flagOptions()
{
    static const QList<FlagOption> flags = [] {
        QList<FlagOption> list;
        for (const mainwindow::OptionField &s : mainwindow::storedOptions()) {
            if (s.renderFlag && s.flag)
                list << FlagOption{QString::fromLatin1(s.renderFlag), s.flag, s.renderSets, &s};
        }
        return list;
    }();
    return flags;
}

// Puts the help together in the current interface language: the synopses first, then each entry of
// helpLines() in turn. It is built anew at each call, so a change of language before the call
// takes effect.
QByteArray usageText()
{
    // An option's name in a column of its own, its help after it, continued below.
    const auto line = [](const QString &option, const QString &help) {
        // An option without help gets no padding, which would leave trailing blanks on the line.
        if (help.isEmpty())
            return QStringLiteral("  ") + option + u'\n';
        QString indented = help;
        // The 32 blanks are the width of the first column: 2 for the indent, 29 for the padded
        // option and 1 as the gap. "--call-list" has 11 characters and gets 18 blanks, so its help
        // starts after 32 characters, and so do the continued lines. Change these numbers
        // together. An option longer than 29 characters is not cut; it pushes its help to the
        // right.
        indented.replace(u'\n', QStringLiteral("\n") + QString(32, u' '));
        return QStringLiteral("  ") + option.leftJustified(29) + u' ' + indented + u'\n';
    };
    const auto translated = [](const char *source) {
        return QCoreApplication::translate(HelpContext, source);
    };
    QString text;
    const QString usage = QCoreApplication::translate("lexicard::RenderHelp", "Usage:") + u' ';
    for (const char *synopsis : Synopses) {
        QString shown = QString::fromLatin1(synopsis);
        // Continued lines are moved right by the width of the translated "Usage: ". In English
        // that is 7 blanks, on top of the 16 already in the synopsis, so "[--paper" stands below
        // "--calibration" after 23 characters.
        shown.replace(u'\n', QStringLiteral("\n") + QString(usage.size(), u' '));
        text += (text.isEmpty() ? usage : QString(usage.size(), u' ')) + shown + u'\n';
    }
    // The settings' help is kept, and shown as written, by the tables that own them.
    const auto settingLines = [&](const auto &fields, const char *context) {
        // Takes either settings table, as their field types may differ but share the renderFlag,
        // renderValue and renderHelp members. Fields without a flag are settings the command line
        // does not offer. The context must be the one under which the owning table marked its
        // help, or the lookup falls back to the source text.
        QString lines;
        for (const auto &f : fields) {
            if (!f.renderFlag)
                continue;
            QString option = QStringLiteral("--") + QLatin1String(f.renderFlag);
            if (f.renderValue)
                option += u' ' + QLatin1String(f.renderValue);
            lines += line(option, QCoreApplication::translate(context, f.renderHelp));
        }
        return lines;
    };
    for (const HelpLine &help : helpLines()) {
        switch (help.part) {
        case HelpPart::Text:
            // The added line end closes the paragraph. A text that already ends in one, like the
            // first, gets an empty line after it.
            text += translated(help.help) + u'\n';
            break;
        case HelpPart::Option:
            text += line(QString::fromLatin1(help.option),
                         help.help ? translated(help.help) : QString());
            break;
        case HelpPart::CardOptions:
            // Numbers come before switches, whatever their order in the stored table.
            for (const mainwindow::OptionField *count : countOptions())
                text += line(QStringLiteral("--%1 N").arg(QLatin1String(count->renderFlag)),
                             optionHelp(*count));
            for (const FlagOption &flag : flagOptions())
                text += line(QStringLiteral("--") + flag.name, optionHelp(*flag.option));
            break;
        case HelpPart::FormatOptions:
            text += settingLines(format::formatFields(), "lexicard::FormatSettings");
            break;
        case HelpPart::TwoSided:
            text += settingLines(twoSidedFields(PdfOutputKey), "lexicard::PageSetup");
            break;
        }
    }
    return text.toUtf8();
}

// Registers the options that readCardChoices() reads. The descriptions stay empty because
// usageText() prints the help instead of the parser. A third value, such as "N", makes the option
// take a value; without it the option is a plain switch.
void addCardOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("flash"), QString()});
    parser.addOption({QStringLiteral("bingo"), QString()});
    for (const mainwindow::OptionField *count : countOptions())
        parser.addOption({QString::fromLatin1(count->renderFlag), QString(), QStringLiteral("N")});
    for (const FlagOption &flag : flagOptions())
        parser.addOption({flag.name, QString()});
    parser.addOption({QStringLiteral("call-list"), QString()});
    parser.addOption({QStringLiteral("header"), QString(), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("title"), QString(), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("set-number"), QString(), QStringLiteral("N")});
}

// What the command line sets on top of the stored options.
struct CardChoices
{
    // Empty when neither --flash nor --bingo was given, which keeps the stored card type. With
    // --bingo it holds false, so test whether it has a value before looking at the value.
    std::optional<bool> flash;
    // Each number option given, with its text as typed. readCardChoices() has already checked the
    // range.
    QList<std::pair<const mainwindow::OptionField *, QString>> counts;
    // Set but empty after --header "", which is not the same as unset: the header check is then
    // still turned on.
    std::optional<QString> header;
    std::optional<QString> title;
    // 0 stands for "not given" and keeps the stored number; readCardChoices() refuses a typed 0,
    // so the two cannot be confused.
    int setNumber = 0;
    QList<const FlagOption *> flags;
    bool callList = false;

    // Writes over the stored options just what was given, so it has to run after they are read.
    // Everything left out keeps its stored value.
    void applyTo(CardOptions &options) const
    {
        if (flash)
            options.flash = *flash;
        // As the window's number box would take the text (and keep it as typed where
        // messages quote it).
        for (const auto &[count, text] : counts)
            mainwindow::fill(options, *count, {text});
        // The flags come in table order and not in the order typed. If two of them wrote the same
        // member, the later one in the table would win.
        for (const FlagOption *flag : flags)
            options.*(flag->field) = flag->value;
        if (callList)
            options.callList = true;
        // The text alone would not be enough: --header also turns the header check on, even when
        // the stored options have it off.
        if (header) {
            options.headerCheck = true;
            options.headerText = *header;
        }
        if (title)
            options.title = *title;
        if (setNumber > 0)
            options.setNumber = setNumber;
    }
};

// Fills `choices` from the command line and returns the first problem found, or nothing when all
// is well. After a problem `choices` may be half filled and must not be used; main() ends with
// usageError() in that case.
std::optional<QString> readCardChoices(const QCommandLineParser &parser, CardChoices &choices)
{
    const bool flash = parser.isSet(QStringLiteral("flash"));
    const bool bingo = parser.isSet(QStringLiteral("bingo"));
    if (flash && bingo)
        return QCoreApplication::translate("lexicard::Render", "choose either --flash or --bingo");
    // Both being set was ruled out above, so `flash` alone tells the two apart: --bingo stores
    // false here.
    if (flash || bingo)
        choices.flash = flash;
    for (const mainwindow::OptionField *count : countOptions()) {
        const QString name = QString::fromLatin1(count->renderFlag);
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 1 || value > 32767)
            return QCoreApplication::translate(
                       "lexicard::Render", "--%1 needs a whole number from 1 to 32767, not \"%2\"")
                .arg(name, text);
        // The number was parsed for the range check alone. The text goes on as typed: "007" passes
        // as 7 but is handed to mainwindow::fill() as "007".
        choices.counts.append({count, text});
    }
    for (const FlagOption &flag : flagOptions()) {
        // Stores the address of an entry in the static list of flagOptions(); the loop variable
        // must stay a reference, since the address of a copy would be invalid after each round.
        if (parser.isSet(flag.name))
            choices.flags.append(&flag);
    }
    choices.callList = parser.isSet(QStringLiteral("call-list"));
    if (parser.isSet(QStringLiteral("header")))
        choices.header = parser.value(QStringLiteral("header"));
    if (parser.isSet(QStringLiteral("title")))
        choices.title = parser.value(QStringLiteral("title"));
    if (parser.isSet(QStringLiteral("set-number"))) {
        const QString text = parser.value(QStringLiteral("set-number"));
        bool ok = false;
        choices.setNumber = text.toInt(&ok);
        if (!ok || choices.setNumber < 1 || choices.setNumber > 999999)
            return QCoreApplication::translate(
                       "lexicard::Render",
                       "--set-number needs a whole number from 1 to 999999, not \"%1\"")
                .arg(text);
    }
    return std::nullopt;
}

// --- Run options ----------------------------------------------------------------

struct RunChoices
{
    // What the command line asks of this run apart from the card options. The reader fills it
    // without touching files or settings. An optional without a value means the stored or detected
    // value applies; main() or the function that needs it looks that up later.
    QString listPath;
    QString settingsFile;
    std::optional<bool> firstLineHeader;
    QString deckName;   // empty: every deck of an Anki deck file
    QString exportPath; // empty: no export
    // An optional and not a number with a special value, because 0 is a seed like any other.
    // Without one the random draws start from the clock.
    std::optional<quint64> seed;
    QString jsonPath; // empty: no JSON
    QString pdfPath;
    QString pngDir;
    int dpi = 96;
    // In twips, 1440 to the inch: a Letter page of 8.5 by 11 inches is 12240 by 15840.
    std::optional<QSize> paper;
    int checkCard = 0; // 0: no check
    QStringList called;
    int simulate = 0; // games; 0: none
    std::optional<QPointF> backOffset;
    std::optional<bool> shortEdge;
    bool calibration = false;
    QString pictureListPath; // --make-picture-list
    QString language;
    bool outline = false;
    bool cropMarks = false;
    std::optional<int> cardsPerSheet;
    std::optional<format::CardSize> cardSize;
    // Not read from the command line. main() works it out from cardSize once the paper is known,
    // and writeDocument() then takes its margins.
    std::optional<format::CardLayout> cardLayout;
    QString speakPath; // empty: no listening track
    std::optional<int> pauseMs;

    // The stored two-sided set-up with what the command line changes.
    TwoSidedSetup twoSided() const
    {
        // Starts from the stored values at the moment of the call, so it must not be called before
        // main() has switched to the --settings file. --back-offset replaces both offsets together
        // and --flip the edge; what was not given stays as stored.
        TwoSidedSetup setup = storedTwoSided(chosenOutputKey());
        if (backOffset) {
            setup.offsetX = backOffset->x();
            setup.offsetY = backOffset->y();
        }
        if (shortEdge)
            setup.shortEdge = *shortEdge;
        return setup;
    }

    // Tells main() whether it may stop after the export. A report counts as a document, so
    // "--export a.csv" ends there while "--export a.csv --json r.json" goes on and makes the set
    // as well.
    bool onlyExports() const
    {
        return !exportPath.isEmpty() && !wantsDocument() && checkCard == 0 && simulate == 0;
    }

    // JSON counts beside the PDF and the PNGs because its "document" section can be filled only
    // after the pages have been laid out.
    bool wantsDocument() const
    {
        return !jsonPath.isEmpty() || !pdfPath.isEmpty() || !pngDir.isEmpty();
    }
};

// Registers the options that readRunChoices() and main() read. One that is read but not registered
// is unknown to the parser, which then rejects it as typed by the user.
void addRunOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("settings"), QString(), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("seed"), QString(), QStringLiteral("N")});
    parser.addOption({QStringLiteral("first-line"), QString(), QStringLiteral("KIND")});
    parser.addOption({QStringLiteral("deck"), QString(), QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("export"), QString(), QStringLiteral("OUT")});
    parser.addOption({QStringLiteral("json"), QString(), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("pdf"), QString(), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("png"), QString(), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("dpi"), QString(), QStringLiteral("N")});
    parser.addOption({QStringLiteral("paper"), QString(), QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("check"), QString(), QStringLiteral("N")});
    parser.addOption({QStringLiteral("called"), QString(), QStringLiteral("WORDS")});
    parser.addOption({QStringLiteral("simulate"), QString(), QStringLiteral("N")});
    parser.addOption({QStringLiteral("calibration"), QString()});
    parser.addOption({QStringLiteral("make-picture-list"), QString(), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("language"), QString(), QStringLiteral("CODE")});
    parser.addOption({QStringLiteral("outline"), QString()});
    parser.addOption({QStringLiteral("speak"), QString(), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("pause"), QString(), QStringLiteral("SECONDS")});
    // Adds the flags owned by the settings tables. Names like "card-size", "flip" or "back-offset"
    // do not appear in this function, so the spelling in readRunChoices() has to match the
    // renderFlag in the tables. A field without a renderValue becomes a switch, since an empty
    // value name means that no value follows.
    const auto addSettingOptions = [&parser](const auto &fields) {
        for (const auto &f : fields) {
            if (f.renderFlag)
                parser.addOption({QString::fromLatin1(f.renderFlag), QString(),
                                  f.renderValue ? QStringLiteral("VALUE") : QString()});
        }
    };
    addSettingOptions(format::formatFields());
    addSettingOptions(twoSidedFields(PdfOutputKey));
    // Added as ordinary options rather than through the parser's own help and version options, so
    // that main() answers them itself with usageText() and programVersion().
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QString()});
    parser.addOption({QStringLiteral("version"), QString()});
    parser.addPositionalArgument(QStringLiteral("LIST"), QString());
}

// Checks and stores the run options and returns the first problem, or nothing. Besides single
// values it checks which options go together, so contradictions end as usage errors before any
// file is read or written. Limits that depend on the paper or on the finished set are tested in
// main().
std::optional<QString> readRunChoices(const QCommandLineParser &parser, RunChoices &run)
{
    const QStringList lists = parser.positionalArguments();
    run.calibration = parser.isSet(QStringLiteral("calibration"));
    run.cropMarks = parser.isSet(QStringLiteral("crop-marks"));
    if (parser.isSet(QStringLiteral("cards-per-sheet"))) {
        const QString text = parser.value(QStringLiteral("cards-per-sheet")).trimmed();
        // Compared as text, so the conversion below cannot fail; "04" and "2.0" are refused
        // although they have an allowed value.
        if (text != QStringLiteral("1") && text != QStringLiteral("2") && text != QStringLiteral("4"))
            return QCoreApplication::translate("lexicard::Render",
                                               "--cards-per-sheet is 1, 2 or 4, not \"%1\"")
                .arg(text);
        run.cardsPerSheet = text.toInt();
    }
    // The calibration sheet is made without any list; every other run needs exactly one.
    if (run.calibration) {
        if (!lists.isEmpty())
            return QCoreApplication::translate("lexicard::Render", "--calibration takes no LIST");
    } else if (lists.isEmpty()) {
        return QCoreApplication::translate("lexicard::Render", "no LIST given");
    } else if (lists.size() > 1) {
        return QCoreApplication::translate("lexicard::Render", "one LIST only");
    } else {
        run.listPath = lists.first();
    }
    run.settingsFile = parser.value(QStringLiteral("settings"));
    if (parser.isSet(QStringLiteral("first-line"))) {
        const QString kind = parser.value(QStringLiteral("first-line"));
        if (kind != QStringLiteral("header") && kind != QStringLiteral("entry"))
            return QCoreApplication::translate("lexicard::Render",
                                               "--first-line is header or entry, not \"%1\"")
                .arg(kind);
        run.firstLineHeader = kind == QStringLiteral("header");
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("seed"));
        run.seed = text.toULongLong(&ok);
        if (!ok)
            return QCoreApplication::translate("lexicard::Render",
                                               "--seed needs a whole number, not \"%1\"")
                .arg(text);
    }
    run.deckName = parser.value(QStringLiteral("deck"));
    run.exportPath = parser.value(QStringLiteral("export"));
    // The extension alone picks the format, and upper or lower case does not matter: "Animals.CSV"
    // gives "csv". With several dots the part after the last one counts.
    if (parser.isSet(QStringLiteral("export"))
        && !exportExtensions().contains(QFileInfo(run.exportPath).suffix().toLower()))
        return QCoreApplication::translate("lexicard::Render",
                                           "--export writes .apkg, .csv, .tsv or .txt, not \"%1\"")
            .arg(run.exportPath);
    run.jsonPath = parser.value(QStringLiteral("json"));
    run.pdfPath = parser.value(QStringLiteral("pdf"));
    run.pngDir = parser.value(QStringLiteral("png"));
    // The size grows with the square of the resolution: a Letter page has 816 by 1056 pixels at 96
    // dpi, but 10200 by 13200, about 135 million, at 1200.
    if (parser.isSet(QStringLiteral("dpi"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("dpi"));
        run.dpi = text.toInt(&ok);
        // Beyond 1200 dpi a Letter page is a picture of hundreds of megabytes.
        if (!ok || run.dpi < 10 || run.dpi > 1200)
            return QCoreApplication::translate(
                       "lexicard::Render", "--dpi needs a whole number from 10 to 1200, not \"%1\"")
                .arg(text);
    }
    if (parser.isSet(QStringLiteral("paper"))) {
        const QString name = parser.value(QStringLiteral("paper"));
        run.paper = paperSizeTwips(name);
        if (!run.paper)
            return QCoreApplication::translate("lexicard::Render",
                                               "--paper is letter or a4, not \"%1\"")
                .arg(name);
    }
    // Just the lower limit can be tested here, as the number of cards is unknown until the set is
    // made; main() tests the upper one.
    if (parser.isSet(QStringLiteral("check"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("check"));
        run.checkCard = text.toInt(&ok);
        if (!ok || run.checkCard < 1)
            return QCoreApplication::translate("lexicard::Render",
                                               "--check needs a card number from 1, not \"%1\"")
                .arg(text);
        // Split at every comma, with blanks kept: "cat,dog" gives "cat" and "dog", and "cat, dog"
        // gives "cat" and " dog". The order matters, since the words are taken as called one after
        // the other.
        run.called = parser.value(QStringLiteral("called")).split(QLatin1Char(','));
    } else if (parser.isSet(QStringLiteral("called"))) {
        return QCoreApplication::translate("lexicard::Render", "--called goes with --check");
    }
    if (parser.isSet(QStringLiteral("simulate"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("simulate"));
        run.simulate = text.toInt(&ok);
        // A fixed limit that holds for any set. main() applies a second one, from
        // forecastGameLimit(), which depends on the number of cards and words.
        if (!ok || run.simulate < 1 || run.simulate > 10000000)
            return QCoreApplication::translate(
                       "lexicard::Render",
                       "--simulate needs a number of games from 1 to 10000000, not \"%1\"")
                .arg(text);
    }
    if (parser.isSet(QStringLiteral("back-offset"))) {
        const QString text = parser.value(QStringLiteral("back-offset"));
        run.backOffset = parseBackOffset(text);
        if (!run.backOffset)
            return QCoreApplication::translate(
                       "lexicard::Render",
                       "--back-offset needs two numbers of millimetres from -10 to 10 "
                       "as DX,DY, not \"%1\"")
                .arg(text);
    }
    if (parser.isSet(QStringLiteral("flip"))) {
        const QString edge = parser.value(QStringLiteral("flip"));
        if (edge != QStringLiteral("long") && edge != QStringLiteral("short"))
            return QCoreApplication::translate("lexicard::Render",
                                               "--flip is long or short, not \"%1\"")
                .arg(edge);
        run.shortEdge = edge == QStringLiteral("short");
    }
    if (parser.isSet(QStringLiteral("card-size"))) {
        const QString text = parser.value(QStringLiteral("card-size"));
        const auto size = format::parseCardSize(text);
        if (!size)
            return QCoreApplication::translate(
                       "lexicard::Render",
                       "--card-size is WxH in millimetres or one of 3x5in, 4x6in, "
                       "2x3.5in, A7, A6, not \"%1\"")
                .arg(text);
        // The paper is known only once the settings are read: laid out in main().
        run.cardSize = *size;
    }
    run.pictureListPath = parser.value(QStringLiteral("make-picture-list"));
    run.language = parser.value(QStringLiteral("language"));
    run.outline = parser.isSet(QStringLiteral("outline"));
    // An empty file name has to be caught here: further on an empty pictureListPath means that no
    // picture list was asked for, and the run would make a card set instead.
    if (parser.isSet(QStringLiteral("make-picture-list")) && run.pictureListPath.isEmpty())
        return QCoreApplication::translate("lexicard::Render",
                                           "--make-picture-list needs the file to write");
    // main() ends the run straight after a picture list, so pages, checks and forecasts would not
    // be reached. Refusing them tells the user, where dropping them would go unnoticed.
    if (!run.pictureListPath.isEmpty() && (run.calibration || !run.pdfPath.isEmpty() ||
                                           !run.pngDir.isEmpty() || run.checkCard > 0 ||
                                           run.simulate > 0))
        return QCoreApplication::translate(
            "lexicard::Render",
            "--make-picture-list makes a list, not a set: it goes with --json only");
    if (run.pictureListPath.isEmpty() && run.outline)
        return QCoreApplication::translate("lexicard::Render",
                                           "--outline goes with --make-picture-list");
    run.speakPath = parser.value(QStringLiteral("speak"));
    if (parser.isSet(QStringLiteral("pause")) && run.speakPath.isEmpty())
        return QCoreApplication::translate("lexicard::Render", "--pause goes with --speak");
    if (parser.isSet(QStringLiteral("language")) && run.speakPath.isEmpty() &&
        run.pictureListPath.isEmpty())
        return QCoreApplication::translate("lexicard::Render",
                                           "--language goes with --make-picture-list or --speak");
    if (parser.isSet(QStringLiteral("pause"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("pause"));
        const double seconds = text.toDouble(&ok);
        if (!ok || seconds < speech::MinPauseMs / 1000.0 || seconds > speech::MaxPauseMs / 1000.0)
            return QCoreApplication::translate(
                       "lexicard::Render",
                       "--pause needs a number of seconds from 0 to 60, not \"%1\"")
                .arg(text);
        // Adding 0.5 before the cut to a whole number rounds to the nearest millisecond: 1.2346
        // seconds are 1234.6, which becomes 1235 and not 1234.
        run.pauseMs = int(seconds * 1000 + 0.5);
    }
    if (run.calibration && !run.speakPath.isEmpty())
        return QCoreApplication::translate("lexicard::Render",
                                           "--calibration makes no listening track");
    // The sheet has no other form than pages, so a run without either file would have nothing to
    // show for itself.
    if (run.calibration && run.pdfPath.isEmpty() && run.pngDir.isEmpty())
        return QCoreApplication::translate("lexicard::Render",
                                           "--calibration needs --pdf or --png");
    return std::nullopt;
}

// What a file named on the command line is, for the messages about it.
enum class FileRole { List, Settings };

// A file the program can read, or the message saying why not. Nothing here waits:
// a named pipe is refused before it is read.
std::optional<QString> unreadableFile(const QString &path, FileRole role, qint64 maxBytes = -1)
{
    // regularFileProblem() does the testing; this function turns its answer into a message that
    // names the file by its role. No value means that no problem was found at this moment. The
    // file is opened later by other code, which still has to handle failures of its own.
    const auto problem = regularFileProblem(path, maxBytes);
    if (!problem)
        return std::nullopt;
    // The role selects between two whole sentences instead of filling a noun into one, because a
    // translation may need different grammar for each.
    const bool list = role == FileRole::List;
    switch (problem->kind) {
    case FileProblem::Missing:
        return (list ? QCoreApplication::translate("lexicard::Render",
                                                   "The list file \"%1\" does not exist.")
                     : QCoreApplication::translate("lexicard::Render",
                                                   "The settings file \"%1\" does not exist."))
            .arg(path);
    case FileProblem::NotRegular:
        return (list
                    ? QCoreApplication::translate("lexicard::Render", "The list file \"%1\" is %2.")
                    : QCoreApplication::translate("lexicard::Render",
                                                  "The settings file \"%1\" is %2."))
            .arg(path, problem->reason);
    case FileProblem::TooLarge:
        // The limit is shown in units of 1024 * 1024 bytes, rounded down: 4194304 bytes appear as
        // 4 MB.
        return (list ? QCoreApplication::translate("lexicard::Render",
                                                   "The list file \"%1\" is larger than %2 MB.")
                     : QCoreApplication::translate(
                           "lexicard::Render", "The settings file \"%1\" is larger than %2 MB."))
            .arg(path, QString::number(maxBytes / (1024 * 1024)));
    case FileProblem::Denied:
    // Both go on to the general message below, which quotes the reason found.
    case FileProblem::Unreadable:
        break;
    }
    return (list ? QCoreApplication::translate("lexicard::Render",
                                               "The list file \"%1\" cannot be read: %2")
                 : QCoreApplication::translate("lexicard::Render",
                                               "The settings file \"%1\" cannot be read: %2"))
        .arg(path, problem->reason);
}

// A list of another tool's form goes through a list file of our own in `folder`, so the
// set is made exactly as from a list saved by "Import List" (a deck's pictures go
// beside it, in the same folder, which lives as long as the run).
std::optional<QString> loadImportedList(ListDocument &list, const RunChoices &run, const QTemporaryDir &folder)
{
    // A fixed name is enough, as the folder belongs to this run alone. Pictures of a deck are
    // stored relative to this file, which is why its path is settled before any entry is made.
    const QString converted = QDir(folder.path()).filePath(QStringLiteral("imported.DAT"));
    try {
        QList<ListEntry> entries;
        bool pictures = false;
        QByteArray bytes;
        // A file with an Anki deck's name is left to readAnkiDeck() and not loaded here; `bytes`
        // then stays empty.
        if (!isAnkiDeckName(run.listPath))
            bytes = readListFile(run.listPath);
        // The second test recognises a deck under another name, for which the first 64 bytes of
        // the content are handed over. The order matters: for a file named as a deck there are no
        // bytes to look at, so its name must decide first.
        if (isAnkiDeckName(run.listPath) || looksLikeAnkiDeck(bytes.left(64), run.listPath)) {
            const AnkiDeck deck = readAnkiDeck(run.listPath);
            const DeckSelection selection = selectDeckEntries(deck, run.deckName);
            // Leaving the sounds out does not stop the import, but the user is told, and the
            // message also reaches the report.
            if (selection.soundFields > 0)
                ui().message(
                    QCoreApplication::translate(
                        "lexicard::Render", "Sounds skipped: %L1 fields (a list holds no sounds).")
                        .arg(selection.soundFields));
            if (selection.result.entries.isEmpty())
                return QCoreApplication::translate("lexicard::Render", "\"%1\" holds no entries.")
                    .arg(run.listPath);
            entries = deckListEntries(deck, selection, converted);
            pictures = selection.pictures;
        } else {
            const ImportSource source = detectImport(bytes, run.listPath);
            // --first-line overrules the guess made from the words of the first line. The guess
            // counts only when the option was not given.
            const ImportResult result =
                readImport(source, run.firstLineHeader.value_or(source.headerLikely));
            if (result.entries.isEmpty())
                return QCoreApplication::translate("lexicard::Render", "\"%1\" holds no entries.")
                    .arg(run.listPath);
            for (const ImportedEntry &e : result.entries)
                entries << ListEntry{e.word, e.definition, 0};
        }
        // The two kinds of list file are written differently, so the deck's selection decides.
        // Imports other than decks leave `pictures` false and become word lists.
        if (pictures)
            writePictureListFile(converted, entries);
        else
            writeWordListFile(converted, entries);
    } catch (const Failure &f) {
        // Reading, recognising and writing report trouble by throwing Failure. Here it becomes the
        // returned message, as in the other checks, so main() has a single way to handle it.
        return f.description;
    }
    // The path is set twice on purpose. The entries are loaded from the converted file, and then
    // the document takes back the name the user typed, so that what goes by the document's path
    // does not see the temporary file.
    list.setPath(converted);
    list.load();
    list.setPath(run.listPath);
    return std::nullopt;
}

// --- Output ---------------------------------------------------------------------

std::optional<QString> writeJson(const QString &path, const QJsonObject &report)
{
    const QByteArray bytes = QJsonDocument(report).toJson(QJsonDocument::Indented);
    // Opening a QFile on stdout does not take the stream over: it stays open when `out` goes out
    // of scope.
    if (path == QStringLiteral("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return QCoreApplication::translate("lexicard::Render",
                                               "Cannot write the JSON to standard output.");
        return std::nullopt;
    }
    // Asked before QSaveFile comes near the name: when linkAtName() gives a reason, nothing is
    // created or replaced.
    if (const auto why = linkAtName(path))
        return QCoreApplication::translate("lexicard::Render",
                                           "Cannot write the JSON file \"%1\": %2")
            .arg(path, *why);
    // Written whole or not at all.
    QSaveFile out(path);
    // The three steps stop at the first failure. Until commit() succeeds the data is in a
    // temporary file, so an older report under this name survives a failed write.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return QCoreApplication::translate("lexicard::Render",
                                           "Cannot write the JSON file \"%1\": %2")
            .arg(path, writeFailureReason(out));
    return std::nullopt;
}

// Each word of `list` with its best library picture, written as a picture list with its
// pictures beside it; the JSON "pictures" tells what each word got.
int makePictureList(const ListContent &list, const RunChoices &run, QJsonObject &report)
{
    // The tests run before anything is written, and each ends with a message and ExitNoSet: no
    // library, a list that already has pictures, no words, or a language the library lacks.
    PictureLibrary &library = PictureLibrary::installed();
    if (!library.isAvailable()) {
        ui().message(QCoreApplication::translate("lexicard::Render",
                                                 "The picture library is not installed."));
        return ExitNoSet;
    }
    if (list.kind == PictureListKind) {
        ui().message(QCoreApplication::translate(
                         "lexicard::Render",
                         "\"%1\" is a picture list: make a picture list from a word list.")
                         .arg(run.listPath));
        return ExitNoSet;
    }
    const QStringList words = wordsOfList(list.entries);
    if (words.isEmpty()) {
        ui().message(QCoreApplication::translate("lexicard::Render", "\"%1\" holds no words.")
                         .arg(run.listPath));
        return ExitNoSet;
    }
    // --language wins; otherwise the language kept for this list applies. It is looked up by the
    // path the user typed, not by that of a converted copy.
    const QString language =
        run.language.isEmpty() ? listlanguage::forList(run.listPath) : run.language;
    // The locale is the library's own match for the language and may differ from the code typed.
    // It is tested here and goes into the report, while the matching below gets the language as
    // asked for.
    const QString locale = library.localeFor(language);
    if (locale.isEmpty()) {
        ui().message(
            QCoreApplication::translate("lexicard::Render",
                                        "The picture library has no names in the language \"%1\".")
                .arg(language));
        return ExitNoSet;
    }
    QList<WrittenPicture> written;
    try {
        written = writePictureList(library, run.pictureListPath,
                                   matchPictures(library, words, language, 0),
                                   run.outline ? PictureStyle::Outline : PictureStyle::Colour);
    } catch (const Failure &failure) {
        ui().message(failure.description);
        return ExitNoSet;
    }
    QJsonArray pictures;
    int matched = 0;
    for (const WrittenPicture &w : std::as_const(written)) {
        // Each word gets an object with the same keys, whether or not a picture was found. Missing
        // values become null and not empty strings: {"word": "cat", "picture": null, "emoji":
        // null, "matched": false}.
        pictures.append(QJsonObject{
            {QStringLiteral("word"), w.word},
            {QStringLiteral("picture"), w.picture.isEmpty() ? QJsonValue() : QJsonValue(w.picture)},
            {QStringLiteral("emoji"), w.emoji.isEmpty() ? QJsonValue() : QJsonValue(w.emoji)},
            {QStringLiteral("matched"), w.matched}});
        matched += w.matched ? 1 : 0;
    }
    report.insert(QStringLiteral("language"), locale);
    report.insert(QStringLiteral("pictures"), pictures);
    // Printed directly and not through ui(), so this summary is absent from the JSON "messages".
    // The run counts as made even when no word found a picture.
    printErr(QCoreApplication::translate("lexicard::Render",
                                         "%1 of %2 words have a picture; the list is %3")
                 .arg(matched)
                 .arg(written.size())
                 .arg(run.pictureListPath));
    return ExitMade;
}

} // namespace

// Lays the set out on pages as the preview would, and writes the files asked for.
// Returns the "document" section when JSON was asked for (it costs more than the PDF
// on a large set); a file that cannot be written throws Failure.
std::optional<QJsonObject> writeDocument(const ListContent &list, const CardSet &set,
                                         const CardOptions &options, const RunChoices &run)
{
    // Everything the layout depends on is gathered here before buildDocument() runs. The page
    // format and the two-sided set-up come from the settings, so main() must already have chosen
    // the settings file.
    BuildInput input = listInput(list);
    input.pageFormat = format::readPageFormat();
    input.failures = reportToPerson();
    input.pageSizeTwips = run.paper;
    input.twoSided = run.twoSided();
    // The flag can only turn crop marks on; without it the value that listInput() supplied stands.
    if (run.cropMarks)
        input.cropMarks = true;
    input.cardsPerSheet = run.cardsPerSheet;
    // These margins belong to the same layout whose rows and columns main() put into the options.
    // Using one without the other would give cards of a size different from the one asked for.
    if (run.cardLayout)
        input.marginsTwips = QMargins(run.cardLayout->left, run.cardLayout->top,
                                      run.cardLayout->right, run.cardLayout->bottom);
    // The pages are drawn once on this surface, and the PDF, the PNGs and the JSON are all taken
    // from it, so they show the same document.
    PrintSurface surface;
    const BuildResult result = buildDocument(surface, set, options, input);
    // What the preview shows under its page, said here too.
    if (const QString note = overflowNote(result); !note.isEmpty())
        ui().message(note);
    if (!run.pdfPath.isEmpty())
        // Sheet by sheet for a flash set, so that a two-sided print of the file matches.
        writePdf(surface, run.pdfPath, QFileInfo(run.listPath).completeBaseName(),
                 documentPageOrder(result, options.flash), {});
    if (!run.pngDir.isEmpty())
        writePngs(surface, run.pngDir, run.dpi);
    if (run.jsonPath.isEmpty())
        return std::nullopt;
    return documentJson(surface, result);
}

// Says `words` into the WAV file --speak names; the language is the list's unless
// --language gives one. False (with the message shown) when no file was made.
bool writeTrack(const QStringList &words, const RunChoices &run)
{
    // Shared by both kinds of track: main() passes the words of a flash list in list order and
    // those of a bingo set in call order. A Failure is turned into a message here, so the caller
    // need only end the run on false.
    speech::TrackRequest request;
    request.words = words;
    request.language =
        run.language.isEmpty() ? listlanguage::forList(run.listPath) : run.language;
    // --pause 0 is a value of its own and gives no silence; the stored pause is used only when the
    // option is missing.
    request.pauseMs = run.pauseMs.value_or(speech::storedPauseMs());
    try {
        speech::writeSpokenTrack(run.speakPath, request);
    } catch (const Failure &failure) {
        ui().message(failure.description);
        return false;
    }
    return true;
}

// Runs in a fixed order: arguments, settings file, calibration, options, list, export, picture
// list, then the set and what is made from it. Each stage may end the run. Once `finish` exists,
// every return has to go through it, or the JSON report is lost and the global user interface is
// left pointing at a local object.
int main(int argc, char **argv)
{
    // Fonts need a GUI application; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keepLargeBuffersInHeap();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexicard-render"));
    // Help and the program's own printed texts in the teacher's language (again below
    // once a settings file of the command line is known).
    language::useStartLanguage();

    QCommandLineParser parser;
    // Without this, "-dpi" would be taken as the short options d, p and i; now it means the same
    // as "--dpi".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addCardOptions(parser);
    addRunOptions(parser);
    // parse() and not process(), which would print its own error text and end the program itself
    // instead of going through usageError().
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    // Answered before the choices are read, so that neither --help nor --version needs a LIST or
    // is stopped by a bad value elsewhere.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(usageText().constData(), stdout);
        return ExitMade;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("lexicard-render %s\n", qPrintable(programVersion()));
        return ExitMade;
    }
    CardChoices cardChoices;
    RunChoices run;
    if (auto problem = readCardChoices(parser, cardChoices))
        return usageError(*problem);
    if (auto problem = readRunChoices(parser, run))
        return usageError(*problem);

    // From here on code that calls ui() reaches this object. It lives on the stack of main(),
    // which is why `finish` takes it out again before returning.
    RenderUi renderUi;
    setUi(&renderUi);
    QJsonObject report;
    // Completes the report, writes it if asked to and gives the exit status. It works on `report`
    // by reference, so each stage adds its section as it succeeds, and a run that fails half way
    // still reports the sections made so far.
    auto finish = [&](int status) {
        report.insert(QStringLiteral("messages"), QJsonArray::fromStringList(renderUi.shown));
        // "list" and "set" are present in every report, null when the run did not get that far. A
        // reader of the JSON can test the value without asking first whether the key exists.
        if (!report.contains(QStringLiteral("list")))
            report.insert(QStringLiteral("list"), QJsonValue::Null);
        if (!report.contains(QStringLiteral("set")))
            report.insert(QStringLiteral("set"), QJsonValue::Null);
        if (!run.jsonPath.isEmpty()) {
            // A report that cannot be written turns success into ExitNoSet. The problem goes
            // straight to standard error, because the messages have already been copied into the
            // report.
            if (auto problem = writeJson(run.jsonPath, report)) {
                printErr(*problem);
                status = ExitNoSet;
            }
        }
        setUi(nullptr);
        return status;
    };

    // Must come before anything reads a stored value: card options, page size, two-sided set-up
    // and pause all depend on the store chosen here. The language is picked again because the new
    // store may name another one.
    if (!run.settingsFile.isEmpty()) {
        if (auto problem = unreadableFile(run.settingsFile, FileRole::Settings,
                                          settings::MaxSettingsFileBytes)) {
            ui().message(*problem);
            return finish(ExitNoSet);
        }
        settings::setLexicardFile(QFileInfo(run.settingsFile).absoluteFilePath());
        language::useStartLanguage();
    }
    // Ends the run without a list or a set. With --json a report is still written, holding the
    // messages and null for both.
    if (run.calibration) {
        try {
            PrintSurface surface;
            buildCalibrationSheet(surface, run.paper ? *run.paper : storedPageSizeTwips(),
                                  run.twoSided());
            if (!run.pdfPath.isEmpty())
                writePdf(
                    surface, run.pdfPath,
                    QCoreApplication::translate("lexicard::Render", "Lexicard calibration sheet"));
            if (!run.pngDir.isEmpty())
                writePngs(surface, run.pngDir, run.dpi);
        } catch (const Failure &failure) {
            ui().message(failure.description);
            return finish(ExitNoSet);
        }
        return finish(ExitMade);
    }
    CardOptions options = readStoredCardOptions(
        [](const QString &message) { ui().message(message); }, reportToPerson());
    // The stored options come first and the command line on top. The card size below comes last of
    // all, so its rows and columns replace any counts given as options.
    cardChoices.applyTo(options);
    if (run.cardSize) {
        const QSize paper = run.paper ? *run.paper : storedPageSizeTwips();
        // Without a value not even one arrangement of such cards fits the paper, and the run ends
        // before the list is opened.
        run.cardLayout = format::cardLayout(paper, *run.cardSize);
        if (!run.cardLayout) {
            ui().message(format::cardsDoNotFitText(*run.cardSize, paper));
            return finish(ExitNoSet);
        }
        // The counts go in as text through the same fill() that takes a typed number, so the
        // options look as if a person had entered them in the window.
        mainwindow::fill(options, *mainwindow::optionFilling(&CardOptions::flashRows),
                         {QString::number(run.cardLayout->rows)});
        mainwindow::fill(options, *mainwindow::optionFilling(&CardOptions::flashCols),
                         {QString::number(run.cardLayout->cols)});
    }

    if (auto problem = unreadableFile(run.listPath, FileRole::List)) {
        ui().message(*problem);
        return finish(ExitNoSet);
    }
    ListDocument list;
    list.setFailureHandler(reportToPerson());
    // Declared here and not inside the import, because the folder is deleted with this object: the
    // pictures of an imported deck are still needed when the pages are drawn at the end.
    const QTemporaryDir converted;
    // The program's own list files are loaded where they are. Every other name goes through the
    // import, and a problem found there ends the run.
    if (isListFileName(run.listPath)) {
        list.setPath(run.listPath);
        list.load();
    } else if (auto problem = loadImportedList(list, run, converted)) {
        ui().message(*problem);
        return finish(ExitNoSet);
    }
    if (!run.exportPath.isEmpty()) {
        try {
            // Pictures are found as the pages find them, beside the list file read.
            exportList(run.exportPath, list.content(),
                       [&](const QString &stored) { return resolvePicturePath(stored, run.listPath); });
        } catch (const Failure &failure) {
            ui().message(failure.description);
            return finish(ExitNoSet);
        }
        if (run.onlyExports())
            return finish(ExitMade);
    }
    const bool wantsJson = !run.jsonPath.isEmpty();
    if (wantsJson)
        report.insert(QStringLiteral("list"), listToJson(list.content()));
    if (!run.pictureListPath.isEmpty())
        return finish(makePictureList(list.content(), run, report));

    // A listening track of a plain list needs no set: the words in list order.
    const bool speakList = !run.speakPath.isEmpty() && options.flash;
    // Depends on the final card type, which may come from the stored options and not from --flash.
    // For a bingo set the track has to wait until the set exists, because it follows the order of
    // the calls.
    if (speakList) {
        QStringList words;
        for (const ListEntry &entry : list.content().entries)
            if (!entry.deleted)
                words << entry.word;
        if (!writeTrack(words, run))
            return finish(ExitNoSet);
        if (!run.wantsDocument())
            return finish(ExitMade);
    }
    // Tested here and not with the other options, since without --flash or --bingo the stored card
    // type decides.
    if (options.flash && (run.checkCard > 0 || run.simulate > 0)) {
        ui().message(QCoreApplication::translate("lexicard::Render",
                                                 "Only a bingo set can be checked or forecast."));
        return finish(ExitNoSet);
    }
    // With --seed the draws can be repeated; otherwise each run starts from the clock. The
    // messages and failures of the generator are led to the same `ui()` as all others, so they end
    // up in the report too.
    CardGenerator generator(run.seed ? makeSeededRandom(*run.seed) : makeClockRandom());
    generator.tell = [](const QString &message) { ui().message(message); };
    generator.failures = reportToPerson();
    CardSet set;
    const bool made = generator.createSet(list.content(), options, set);
    // No message is added here: what the generator had to say has gone out through `tell` and
    // `failures`.
    if (!made)
        return finish(ExitNoSet);
    if (wantsJson)
        report.insert(QStringLiteral("set"), setToJson(set, freeCell(options)));
    if (!run.speakPath.isEmpty() && !speakList) {
        // The words as a caller would call them: the order --seed gives.
        const BingoGame game(set, options, list.content());
        // The caller gets a seed of its own and does not share the generator's random source, so
        // how many numbers the set used does not change the calls. Without --seed a number is
        // drawn with an upper bound of 1 << 30, which is 1073741824.
        WordCaller caller(game.words.firsts(),
                          run.seed ? *run.seed : makeClockRandom()->below(1 << 30));
        QStringList calls;
        // callNext() hands out one entry after the other, and a negative number ends the calls.
        // Entry 0 is a word like any other, so the test must be >= 0 and not > 0.
        for (int entry = caller.callNext(); entry >= 0; entry = caller.callNext())
            calls << game.callText(entry);
        if (!writeTrack(calls, run))
            return finish(ExitNoSet);
    }
    if (run.checkCard > 0 || run.simulate > 0) {
        // Built once for both the check and the forecast, which can be asked for in the same run.
        const BingoGame game(set, options, list.content());
        const std::vector<PlayCard> cards = playCards(set, options);
        if (run.checkCard > 0) {
            // Has to come before the card is fetched below, as the vector does not check its
            // index. In a set of 30 cards number 30 is the last one accepted.
            if (run.checkCard > int(cards.size())) {
                ui().message(QCoreApplication::translate(
                                 "lexicard::Render",
                                 "The set has no card %1: its cards are numbered 1 to %2.")
                                 .arg(run.checkCard)
                                 .arg(cards.size()));
                return finish(ExitNoSet);
            }
            QStringList unknown;
            // Words that are not in the list are named in a message and left out; the check goes
            // on with the rest.
            const std::vector<int> calls = game.findCalls(run.called, &unknown);
            if (!unknown.isEmpty())
                ui().message(QCoreApplication::translate("lexicard::Render",
                                                         "Not in the list, so not counted: %1")
                                 .arg(unknown.join(QStringLiteral(", "))));
            // Cards are numbered from 1 but stored from 0: card 3 is cards[2]. checkCard() gets
            // the number as the user knows it.
            const CardCheck check = checkCard(cards[size_t(run.checkCard - 1)], run.checkCard, calls);
            if (wantsJson)
                report.insert(QStringLiteral("check"), checkToJson(check));
        }
        if (run.simulate > 0) {
            // The work grows with games, cards and words alike, so the number of games allowed
            // depends on this set. Asking for more ends the run with the limit in the message
            // instead of playing fewer games.
            const int limit = forecastGameLimit(cards.size(), game.words.firsts().size());
            if (run.simulate > limit) {
                ui().message(QCoreApplication::translate(
                                 "lexicard::Render",
                                 "A forecast of %L1 games of %L2 cards calling %L3 words "
                                 "is more than can be played at once: at most %L4 "
                                 "games for this set.")
                                 .arg(run.simulate)
                                 .arg(cards.size())
                                 .arg(game.words.firsts().size())
                                 .arg(limit));
                return finish(ExitNoSet);
            }
            // Seeded by the set number: the same set gives the same forecast.
            const auto random = makeSeededRandom(quint64(set.number));
            const GameForecast forecast =
                simulateGames(cards, game.words.firsts(), run.simulate, *random);
            // The text goes to standard error whether or not JSON was asked for. As it bypasses
            // ui(), it is not among the "messages"; the report has the figures under "simulation".
            printErr(forecastText(forecast));
            if (wantsJson)
                report.insert(QStringLiteral("simulation"), forecastToJson(forecast));
        }
    }
    if (run.wantsDocument()) {
        try {
            // No value comes back when no JSON was asked for, and the files are written all the
            // same. On a Failure the run ends with ExitNoSet, but the report keeps the list, the
            // set and any check or forecast already made.
            if (auto document = writeDocument(list.content(), set, options, run))
                report.insert(QStringLiteral("document"), *document);
        } catch (const Failure &failure) {
            ui().message(failure.description);
            return finish(ExitNoSet);
        }
    }
    return finish(ExitMade);
}
