// lexicard-render: makes a card set from a list without any window, with the same
// checks, messages and generation as the main window's Create Set.

#include "cards/CardGenerator.h"
#include "cards/MainWindowOptions.h"
#include "cards/SetJson.h"
#include "cards/StoredCardOptions.h"
#include "core/Failure.h"
#include "core/FileAccess.h"
#include "core/SettingsStore.h"
#include "core/UserInterface.h"
#include "lists/ListFileFormat.h"
#include "lists/ListImport.h"
#include "lists/ListWriters.h"
#include "lists/ListDocument.h"
#include "print/DocumentBuilder.h"
#include "print/Output.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"

#include <QCommandLineParser>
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

constexpr int ExitMade = 0;
constexpr int ExitUsage = 1;
constexpr int ExitNoSet = 2;

const char *const UsageText =
    "Usage: lexicard-render [options] LIST\n"
    "Makes a flash card or bingo card set from the list file LIST: a Lexicard list (.DAT)\n"
    "or a list of another tool (CSV, tab-separated text, a flash card program's text\n"
    "export, a KVTML vocabulary document), recognised as \"Import List\" does.\n"
    "\n"
    "  --flash | --bingo             card type (default: flash)\n"
    "  --rows N  --cols N            flash cards per sheet\n"
    "  --bingo-rows N --bingo-cols N --sheets N\n"
    "  --call-rows N --call-cols N\n"
    "  --bingo-definitions           definitions (pictures) on bingo cards instead of words\n"
    "  --call-definitions            definitions (pictures) on call cards instead of words\n"
    "  --replace  --bingo-replace    blank the word inside definitions\n"
    "  --free                        free space in the middle of bingo cards\n"
    "  --header TEXT                 print column letters TEXT (header check on)\n"
    "  --title TEXT\n"
    "  --no-call-cards  --call-list\n"
    "  --first-line header|entry     for imported lists: whether the first line is a\n"
    "                                header (default: recognised from its words)\n"
    "  --settings FILE               the \"Lexicard\" settings store to read (INI file);\n"
    "                                default: the user's own store\n"
    "  --seed N                      reproducible random draws\n"
    "  --json FILE                   write what was made as JSON ('-' for standard output)\n"
    "  --pdf FILE                    the whole document as one PDF\n"
    "  --png DIR                     one PNG per page (page-001.png, ...)\n"
    "  --dpi N                       resolution of the PNGs (default 96)\n"
    "  --paper letter|a4             paper size (default: the stored printer set-up)\n"
    "\n"
    "Options not given take the values the main window would start with.\n"
    "Exit status: 0 a set was made, 2 no set was made, 1 usage error.\n";

void printErr(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s\n", shown.toLocal8Bit().constData());
}

int usageError(const QString &problem)
{
    printErr(QStringLiteral("lexicard-render: ") + problem);
    std::fputs(UsageText, stderr);
    return ExitUsage;
}

// Talks to nobody: every message goes to standard error and into the report; failure
// reports are answered Yes, as someone who wants the set made would answer.
class RenderUi final : public HeadlessUserInterface
{
public:
    QStringList shown;

    void message(const QString &text) override { show(text); }
    Answer question(const QString &text) override
    {
        show(text);
        return Answer::No;
    }
    Answer errorReport(const QString &text) override
    {
        show(text);
        printErr(QStringLiteral("(answered Yes)"));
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

struct CountOption
{
    const char *name;
    int CardOptions::*field;
};

const CountOption countOptions[] = {
    {"rows", &CardOptions::flashRows},       {"cols", &CardOptions::flashCols},
    {"bingo-rows", &CardOptions::bingoRows}, {"bingo-cols", &CardOptions::bingoCols},
    {"sheets", &CardOptions::sheets},        {"call-rows", &CardOptions::callRows},
    {"call-cols", &CardOptions::callCols},
};

struct FlagOption
{
    const char *name;
    bool CardOptions::*field;
    bool value;
};

const FlagOption flagOptions[] = {
    {"bingo-definitions", &CardOptions::printWords, false},
    {"call-definitions", &CardOptions::printWordsCall, false},
    {"replace", &CardOptions::replace, true},
    {"bingo-replace", &CardOptions::bingoReplace, true},
    {"free", &CardOptions::freeSpace, true},
    {"no-call-cards", &CardOptions::callCards, false},
    {"call-list", &CardOptions::callList, true},
};

void addCardOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("flash"), QString()});
    parser.addOption({QStringLiteral("bingo"), QString()});
    for (const CountOption &count : countOptions)
        parser.addOption({QString::fromLatin1(count.name), QString(), QStringLiteral("N")});
    for (const FlagOption &flag : flagOptions)
        parser.addOption({QString::fromLatin1(flag.name), QString()});
    parser.addOption({QStringLiteral("header"), QString(), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("title"), QString(), QStringLiteral("TEXT")});
}

// What the command line sets on top of the stored options.
struct CardChoices
{
    std::optional<bool> flash;
    QList<std::pair<const CountOption *, QString>> counts;
    std::optional<QString> header;
    std::optional<QString> title;
    QList<const FlagOption *> flags;

    void applyTo(CardOptions &options) const
    {
        if (flash)
            options.flash = *flash;
        // As the window's number box would take the text (and keep it as typed where
        // messages quote it).
        for (const auto &[count, text] : counts)
            mainwindow::fill(options, *mainwindow::optionFilling(count->field), {text});
        for (const FlagOption *flag : flags)
            options.*(flag->field) = flag->value;
        if (header) {
            options.headerCheck = true;
            options.headerText = *header;
        }
        if (title)
            options.title = *title;
    }
};

std::optional<QString> readCardChoices(const QCommandLineParser &parser, CardChoices &choices)
{
    const bool flash = parser.isSet(QStringLiteral("flash"));
    const bool bingo = parser.isSet(QStringLiteral("bingo"));
    if (flash && bingo)
        return QStringLiteral("choose either --flash or --bingo");
    if (flash || bingo)
        choices.flash = flash;
    for (const CountOption &count : countOptions) {
        const QString name = QString::fromLatin1(count.name);
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 1 || value > 32767)
            return QStringLiteral("--%1 needs a whole number from 1 to 32767, not \"%2\"")
                .arg(name, text);
        choices.counts.append({&count, text});
    }
    for (const FlagOption &flag : flagOptions) {
        if (parser.isSet(QString::fromLatin1(flag.name)))
            choices.flags.append(&flag);
    }
    if (parser.isSet(QStringLiteral("header")))
        choices.header = parser.value(QStringLiteral("header"));
    if (parser.isSet(QStringLiteral("title")))
        choices.title = parser.value(QStringLiteral("title"));
    return std::nullopt;
}

// --- Run options ----------------------------------------------------------------

struct RunChoices
{
    QString listPath;
    QString settingsFile;
    std::optional<bool> firstLineHeader;
    std::optional<quint64> seed;
    QString jsonPath; // empty: no JSON
    QString pdfPath;
    QString pngDir;
    int dpi = 96;
    std::optional<QSize> paper;

    bool wantsDocument() const
    {
        return !jsonPath.isEmpty() || !pdfPath.isEmpty() || !pngDir.isEmpty();
    }
};

void addRunOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("settings"), QString(), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("seed"), QString(), QStringLiteral("N")});
    parser.addOption({QStringLiteral("first-line"), QString(), QStringLiteral("KIND")});
    parser.addOption({QStringLiteral("json"), QString(), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("pdf"), QString(), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("png"), QString(), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("dpi"), QString(), QStringLiteral("N")});
    parser.addOption({QStringLiteral("paper"), QString(), QStringLiteral("NAME")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QString()});
    parser.addPositionalArgument(QStringLiteral("LIST"), QString());
}

std::optional<QString> readRunChoices(const QCommandLineParser &parser, RunChoices &run)
{
    const QStringList lists = parser.positionalArguments();
    if (lists.isEmpty())
        return QStringLiteral("no LIST given");
    if (lists.size() > 1)
        return QStringLiteral("one LIST only");
    run.listPath = lists.first();
    run.settingsFile = parser.value(QStringLiteral("settings"));
    if (parser.isSet(QStringLiteral("first-line"))) {
        const QString kind = parser.value(QStringLiteral("first-line"));
        if (kind != QStringLiteral("header") && kind != QStringLiteral("entry"))
            return QStringLiteral("--first-line is header or entry, not \"%1\"").arg(kind);
        run.firstLineHeader = kind == QStringLiteral("header");
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("seed"));
        run.seed = text.toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed needs a whole number, not \"%1\"").arg(text);
    }
    run.jsonPath = parser.value(QStringLiteral("json"));
    run.pdfPath = parser.value(QStringLiteral("pdf"));
    run.pngDir = parser.value(QStringLiteral("png"));
    if (parser.isSet(QStringLiteral("dpi"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("dpi"));
        run.dpi = text.toInt(&ok);
        // Beyond 1200 dpi a Letter page is a picture of hundreds of megabytes.
        if (!ok || run.dpi < 10 || run.dpi > 1200)
            return QStringLiteral("--dpi needs a whole number from 10 to 1200, not \"%1\"")
                .arg(text);
    }
    if (parser.isSet(QStringLiteral("paper"))) {
        const QString name = parser.value(QStringLiteral("paper"));
        run.paper = paperSizeTwips(name);
        if (!run.paper)
            return QStringLiteral("--paper is letter or a4, not \"%1\"").arg(name);
    }
    return std::nullopt;
}

// A file the program can read, or the message saying why not. Nothing here waits:
// a named pipe is refused before it is read.
std::optional<QString> unreadableFile(const QString &path, const QString &what,
                                      qint64 maxBytes = -1)
{
    const auto problem = regularFileProblem(path, maxBytes);
    if (!problem)
        return std::nullopt;
    switch (problem->kind) {
    case FileProblem::Missing:
        return QStringLiteral("The %1 \"%2\" does not exist.").arg(what, path);
    case FileProblem::NotRegular:
        return QStringLiteral("The %1 \"%2\" is %3.").arg(what, path, problem->reason);
    case FileProblem::TooLarge:
        return QStringLiteral("The %1 \"%2\" is larger than %3 MB.")
            .arg(what, path)
            .arg(maxBytes / (1024 * 1024));
    case FileProblem::Denied:
    case FileProblem::Unreadable:
        break;
    }
    return QStringLiteral("The %1 \"%2\" cannot be read: %3").arg(what, path, problem->reason);
}

// A list of another tool's form goes through a word list file of our own, so the set
// is made exactly as from a list saved by "Import List".
std::optional<QString> loadImportedList(ListDocument &list, const RunChoices &run)
{
    QTemporaryDir dir;
    const QString converted = dir.filePath(QStringLiteral("imported.DAT"));
    try {
        const ImportSource source = detectImport(readListFile(run.listPath), run.listPath);
        const ImportResult result =
            readImport(source, run.firstLineHeader.value_or(source.headerLikely));
        if (result.entries.isEmpty())
            return QStringLiteral("\"%1\" holds no entries.").arg(run.listPath);
        QList<ListEntry> entries;
        for (const ImportedEntry &e : result.entries)
            entries << ListEntry{e.word, e.definition, 0};
        writeWordListFile(converted, entries);
    } catch (const Failure &f) {
        return f.description;
    }
    list.setPath(converted);
    list.load();
    list.setPath(run.listPath);
    return std::nullopt;
}

// --- Output ---------------------------------------------------------------------

std::optional<QString> writeJson(const QString &path, const QJsonObject &report)
{
    const QByteArray bytes = QJsonDocument(report).toJson(QJsonDocument::Indented);
    if (path == QStringLiteral("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return QStringLiteral("Cannot write the JSON to standard output.");
        return std::nullopt;
    }
    // Written whole or not at all.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return QStringLiteral("Cannot write the JSON file \"%1\": %2").arg(path, out.errorString());
    return std::nullopt;
}

} // namespace

// Lays the set out on pages as the preview would, and writes the files asked for.
// Returns the "document" section when JSON was asked for (it costs more than the PDF
// on a large set); a file that cannot be written throws Failure.
std::optional<QJsonObject> writeDocument(const ListContent &list, const CardSet &set,
                                         const CardOptions &options, const RunChoices &run)
{
    BuildInput input = listInput(list);
    input.pageSizeTwips = run.paper;
    PrintSurface surface;
    const BuildResult result = buildDocument(surface, set, options, input);
    if (!run.pdfPath.isEmpty())
        writePdf(surface, run.pdfPath, QFileInfo(run.listPath).completeBaseName());
    if (!run.pngDir.isEmpty())
        writePngs(surface, run.pngDir, run.dpi);
    if (run.jsonPath.isEmpty())
        return std::nullopt;
    return documentJson(surface, result);
}

int main(int argc, char **argv)
{
    // Fonts need a GUI application; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keepLargeBuffersInHeap();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexicard-render"));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addCardOptions(parser);
    addRunOptions(parser);
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(UsageText, stdout);
        return ExitMade;
    }
    CardChoices cardChoices;
    RunChoices run;
    if (auto problem = readCardChoices(parser, cardChoices))
        return usageError(*problem);
    if (auto problem = readRunChoices(parser, run))
        return usageError(*problem);

    RenderUi renderUi;
    setUi(&renderUi);
    QJsonObject report;
    auto finish = [&](int status) {
        report.insert(QStringLiteral("messages"), QJsonArray::fromStringList(renderUi.shown));
        if (!report.contains(QStringLiteral("list")))
            report.insert(QStringLiteral("list"), QJsonValue::Null);
        if (!report.contains(QStringLiteral("set")))
            report.insert(QStringLiteral("set"), QJsonValue::Null);
        if (!run.jsonPath.isEmpty()) {
            if (auto problem = writeJson(run.jsonPath, report)) {
                printErr(*problem);
                status = ExitNoSet;
            }
        }
        setUi(nullptr);
        return status;
    };

    if (!run.settingsFile.isEmpty()) {
        if (auto problem = unreadableFile(run.settingsFile, QStringLiteral("settings file"),
                                          settings::MaxSettingsFileBytes)) {
            ui().message(*problem);
            return finish(ExitNoSet);
        }
        settings::setLexicardFile(QFileInfo(run.settingsFile).absoluteFilePath());
    }
    CardOptions options =
        readStoredCardOptions([](const QString &message) { ui().message(message); });
    cardChoices.applyTo(options);

    if (auto problem = unreadableFile(run.listPath, QStringLiteral("list file"))) {
        ui().message(*problem);
        return finish(ExitNoSet);
    }
    ListDocument list;
    if (isListFileName(run.listPath)) {
        list.setPath(run.listPath);
        list.load();
    } else if (auto problem = loadImportedList(list, run)) {
        ui().message(*problem);
        return finish(ExitNoSet);
    }
    const bool wantsJson = !run.jsonPath.isEmpty();
    if (wantsJson)
        report.insert(QStringLiteral("list"), listToJson(list.content()));

    CardGenerator generator(run.seed ? makeSeededRandom(*run.seed) : makeClockRandom());
    generator.tell = [](const QString &message) { ui().message(message); };
    CardSet set;
    const bool made = generator.CreateSet(list.content(), options, set);
    if (!made)
        return finish(ExitNoSet);
    if (wantsJson)
        report.insert(QStringLiteral("set"), setToJson(set));
    if (run.wantsDocument()) {
        try {
            if (auto document = writeDocument(list.content(), set, options, run))
                report.insert(QStringLiteral("document"), *document);
        } catch (const Failure &failure) {
            ui().message(failure.description);
            return finish(ExitNoSet);
        }
    }
    return finish(ExitMade);
}
