// A font file: installed for the process, then the face of a small set's words, drawn
// into a PDF (measuring, fallback, shaping and the embedded subset all read it).
#include "FuzzSupport.h"

#include "core/ErrorReporter.h"
#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "print/DocumentBuilder.h"
#include "output/Output.h"
#include "print/PrintSurface.h"

#include <QDir>
#include <QFontDatabase>

#include <cstdlib>

using namespace lexicard;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int id = QFontDatabase::addApplicationFontFromData(fuzz::bytesOf(data, size));
    if (id < 0)
        return 0;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Settings that choose the font for every text of the set, by the family it names.
    QString ini;
    if (!families.isEmpty()) {
        for (const char *slot : {"FrontFont", "BackFont"})
            ini += QStringLiteral("[%1]\nName=%2\nSize=14\n")
                       .arg(QLatin1String(slot), families.first());
    }
    settings::setLexicardFile(fuzz::writeFile(QStringLiteral("Lexicard.ini"), ini.toUtf8()));

    const QStringList words{QStringLiteral("apple zebra"), QStringLiteral("caf\u00e9 \u00c5se"),
                            QStringLiteral("\u6f22\u5b57 \u0627\u0644\u0633\u0644\u0627\u0645"),
                            QStringLiteral("x\u0332y \u2713 fi")};
    CardSet set;
    set.FrontGrid = TextGrid(2, 2);
    set.BackGrid = TextGrid(2, 2);
    BuildInput input;
    for (int i = 0; i < int(words.size()); ++i) {
        set.FrontGrid.at(i / 2, i % 2) = words[i];
        set.BackGrid.at(i / 2, 1 - i % 2) = words[words.size() - 1 - i];
        input.entries.append(ListEntry{words[i], words[words.size() - 1 - i]});
    }
    input.entryCount = int(words.size());
    input.pageSizeTwips = QSize(12240, 15840);
    input.failures = reportToPerson();
    CardOptions options;
    options.flashRows = 2;
    options.flashCols = 2;
    options.frontGrid = true;
    PrintSurface surface;
    try {
        buildDocument(surface, set, options, input);
        writePdf(surface, QDir(fuzz::folder()).filePath(QStringLiteral("set.pdf")),
                 QStringLiteral("fuzz"));
    } catch (const Failure &) {
    }
    QFontDatabase::removeApplicationFont(id);
    // The application's end forgets its added fonts through the font cache, which is
    // gone by then: forget them earlier (a handler registered after the cache was made
    // runs before it goes).
    static const bool forgetAtExit =
        std::atexit([] { QFontDatabase::removeAllApplicationFonts(); }) == 0;
    Q_UNUSED(forgetAtExit);
    return 0;
}
