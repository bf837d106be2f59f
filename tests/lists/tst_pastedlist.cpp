/*
 * Checks that pasted text is split into word and definition entries. One table feeds the first
 * test: each text goes to guessPasteSeparators, and the same expected separators then go to
 * readPastedList, so guessing and reading must agree. The other tests call readPastedList
 * directly, to look at its counts of incomplete rows and at the Failure it throws.
 */
#include "core/Failure.h"
#include "lists/PastedList.h"

#include <QTest>

using namespace lexicard;

// QTest data columns work by meta type. The macro has to stand at global scope, hence the
// qualified name.
Q_DECLARE_METATYPE(lexicard::PasteSeparators)

namespace {

// The optional custom texts come last here, while the aggregate wants each one right after its own
// kind.
PasteSeparators separators(PasteSeparators::Term term, PasteSeparators::Row row, const QString &customTerm = {},
                           const QString &customRow = {})
{
    return PasteSeparators{term, customTerm, row, customRow};
}

} // namespace

class TestPastedList : public QObject
{
    Q_OBJECT

    using Term = PasteSeparators::Term;
    using Row = PasteSeparators::Row;

private slots:
    // Each pair of separators, guessed from the text and read with it.
    void separatorsAreGuessedAndRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PasteSeparators>("guessed");
        QTest::addColumn<QStringList>("entries");
        const QStringList two{QStringLiteral("cat=chat"), QStringLiteral("dog=chien")};
        // The rows end differently, with CR LF and LF: no CR may stay in "chat", and the last line
        // end adds no entry.
        QTest::newRow("tab, new line") << QStringLiteral("cat\tchat\r\ndog\tchien\n")
                                       << separators(Term::Tab, Row::NewLine) << two;
        QTest::newRow("comma, new line") << QStringLiteral("cat, chat\ndog, chien")
                                         << separators(Term::Comma, Row::NewLine) << two;
        QTest::newRow("tab, semicolon") << QStringLiteral("cat\tchat;dog\tchien;")
                                        << separators(Term::Tab, Row::Semicolon) << two;
        QTest::newRow("comma, semicolon") << QStringLiteral("cat,chat;dog,chien")
                                          << separators(Term::Comma, Row::Semicolon) << two;
        QTest::newRow("custom dash, new line") << QStringLiteral("cat - chat\ndog - chien")
                                               << separators(Term::Custom, Row::NewLine, QStringLiteral(" - ")) << two;
        QTest::newRow("the first separator splits; commas stay in definitions")
            << QStringLiteral("cat\ta pet, small\ndog\tbarks, loudly")
            << separators(Term::Tab, Row::NewLine)
            << QStringList{QStringLiteral("cat=a pet, small"), QStringLiteral("dog=barks, loudly")};
    }

    void separatorsAreGuessedAndRead()
    {
        QFETCH(QString, text);
        QFETCH(PasteSeparators, guessed);
        QFETCH(QStringList, entries);
        QCOMPARE(guessPasteSeparators(text), guessed);
        QStringList read;
        for (const ImportedEntry &e : readPastedList(text, guessed).entries)
            read << e.word + u'=' + e.definition;
        QCOMPARE(read, entries);
    }

    // Custom separators the person types, and what a row lacks.
    void customSeparatorsAndIncompleteRows()
    {
        // Split at "||" this gives five rows: cat::chat, dog::, ::chien, an empty one and
        // bird::oiseau. Bird at index 2 means that just one of the two half rows is kept as an
        // entry.
        const ImportResult result = readPastedList(QStringLiteral("cat::chat||dog::||::chien||||bird::oiseau"),
                                                   separators(Term::Custom, Row::Custom, QStringLiteral("::"),
                                                              QStringLiteral("||")));
        QCOMPARE(result.entries.size(), 3);
        QCOMPARE(result.entries.at(2).word, QStringLiteral("bird"));
        QCOMPARE(result.rowsWithoutDefinition, 1);
        QCOMPARE(result.rowsWithoutWord, 1);
        QCOMPARE(result.emptyRows, 1);

        // If nothing is thrown, the message keeps its initial value and the comparison fails.
        QString message;
        try {
            readPastedList(QStringLiteral("a,b"), separators(Term::Custom, Row::NewLine));
        } catch (const Failure &f) {
            message = f.description;
        }
        QCOMPARE(message, QStringLiteral("Type the separator between term and definition."));
    }

    void moreRowsThanAListHoldsAreRefused()
    {
        // Each repetition is a complete row, so only their number can be the reason for the
        // Failure.
        const QString text = QStringLiteral("a\tb\n").repeated(32768);
        QVERIFY_THROWS_EXCEPTION(Failure, readPastedList(text, separators(Term::Tab, Row::NewLine)));
    }
};

QTEST_GUILESS_MAIN(TestPastedList)
#include "tst_pastedlist.moc"
