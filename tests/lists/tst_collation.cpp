#include "lists/Collation.h"
#include "lists/ListWriters.h"

#include <QtTest>

using namespace lexicard;

// Registered twice: once without a locale (LANG=C) and once in French. The order must
// be the same in both, and accented words must not go last.
class TestCollation : public QObject
{
    Q_OBJECT
private slots:
    void runsUnderTheLocaleItWasStartedWith();
    void accentedWordsTakeTheirAlphabeticalPlace();
};

void TestCollation::runsUnderTheLocaleItWasStartedWith()
{
    const QByteArray lang = qgetenv("LANG");
    QVERIFY2(!lang.isEmpty(), "the test is registered with LANG set");
    const QString expected = lang.startsWith("fr_FR") ? QStringLiteral("fr_FR") : QStringLiteral("C");
    QCOMPARE(QLocale().name(), expected);
}

void TestCollation::accentedWordsTakeTheirAlphabeticalPlace()
{
    const QStringList words{QStringLiteral("Schüler"), QStringLiteral("œuvre"),
                            QStringLiteral("zèbre"), QStringLiteral("école"),
                            QStringLiteral("Ecole")};
    QList<EditorRow> rows;
    for (int i = 0; i < words.size(); ++i)
        rows << EditorRow{words.at(i), i};
    QStringList saved;
    for (const EditorRow &row : alphabeticalRows(rows))
        saved << row.text;
    // Accents come after the plain letter only where the words are otherwise equal.
    QCOMPARE(saved, (QStringList{QStringLiteral("Ecole"), QStringLiteral("école"),
                                 QStringLiteral("œuvre"), QStringLiteral("Schüler"),
                                 QStringLiteral("zèbre")}));
    QVERIFY(compareListTexts(QStringLiteral("Schüler"), QStringLiteral("school")) > 0);
}

QTEST_GUILESS_MAIN(TestCollation)
#include "tst_collation.moc"
