// The "Lexicard" settings file: every stored value the page format and the main
// window read, then a small document built with them.
#include "FuzzSupport.h"

#include "cards/StoredCardOptions.h"
#include "core/ErrorReporter.h"
#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "format/FormatSettings.h"
#include "print/DocumentBuilder.h"
#include "print/PrintSurface.h"

using namespace lexicard;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The readers below take no path, so this must come first: it is how the fuzzed bytes reach
    // them.
    settings::setLexicardFile(
        fuzz::writeFile(QStringLiteral("Lexicard.ini"), fuzz::bytesOf(data, size)));
    format::readMargins();
    format::readAlignment();
    format::readPadding();
    // Kinds are counted as integers and cast back, so their values must run from 0 without gaps.
    for (int kind = 0; kind < format::LineKindCount; ++kind)
        format::readLineWidth(format::LineKind(kind));
    for (int font = 0; font < format::FontCount; ++font)
        format::readFont(font);
    readStoredCardOptions([](const QString &) {}, reportToPerson());

    CardSet set;
    set.FrontGrid = TextGrid(1, 2);
    set.FrontGrid.at(0, 0) = QStringLiteral("cat");
    set.FrontGrid.at(0, 1) = QStringLiteral("dog");
    set.BackGrid = set.FrontGrid;
    BuildInput input;
    input.entries = {ListEntry{QStringLiteral("cat"), QStringLiteral("a pet")},
                     ListEntry{QStringLiteral("dog"), QStringLiteral("a pet")}};
    input.entryCount = 2;
    // In twips, at 1440 to the inch, this is 8.5 by 11 inches.
    input.pageSizeTwips = QSize(12240, 15840);
    input.failures = reportToPerson();
    CardOptions options;
    // One row of two columns matches the 1 by 2 grids filled above.
    options.flashRows = 1;
    options.flashCols = 2;
    options.frontGrid = true;
    PrintSurface surface;
    // A Failure is an accepted outcome for odd settings. Any other exception leaves the function,
    // and libFuzzer reports it as a crash.
    try {
        buildDocument(surface, set, options, input);
    } catch (const Failure &) {
    }
    return 0;
}
