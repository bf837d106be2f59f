<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BingoCards</name>
    <message>
        <source>Set %1 · Card %2</source>
        <translation>Serie %1 · Karte %2</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Hold this sheet against the light with this side towards you. Where the centre of the cross on the back falls on these rulers, read the millimetres across and up or down, and add them to the back offset in Printer Setup (now %1 mm across, %2 mm down, turned on the %3 edge). Then print this sheet again: the two crosses should meet.</source>
        <translation>Halten Sie dieses Blatt mit dieser Seite zu Ihnen gegen das Licht. Lesen Sie dort, wo die Mitte des Kreuzes auf der Rückseite auf diese Lineale fällt, die Millimeter quer und nach oben oder unten ab, und addieren Sie sie zum Versatz der Rückseite unter Druckereinrichtung (jetzt %1 mm quer, %2 mm nach unten, gewendet an der %3 Kante). Drucken Sie dieses Blatt dann erneut: Die beiden Kreuze sollten sich decken.</translation>
    </message>
    <message>
        <source>short</source>
        <comment>edge</comment>
        <translation>kurzen</translation>
    </message>
    <message>
        <source>long</source>
        <comment>edge</comment>
        <translation>langen</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>Kalibrierblatt: Vorderseite</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>Kalibrierblatt: Rückseite</translation>
    </message>
</context>
<context>
    <name>CallCards</name>
    <message>
        <source>Call Cards</source>
        <translation>Aufrufkarten</translation>
    </message>
    <message>
        <source>Call List</source>
        <translation>Aufrufliste</translation>
    </message>
</context>
<context>
    <name>FlashCards</name>
    <message>
        <source>Front page %1</source>
        <translation>Vorderseite, Seite %1</translation>
    </message>
    <message>
        <source>Back page %1</source>
        <translation>Rückseite, Seite %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate as LTR in left-to-right languages, RTL in right-to-left ones</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>lexicard::HelpTopics</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>Willkommen bei Lexicard</translation>
    </message>
    <message>
        <source>Word lists and picture lists</source>
        <translation>Wortlisten und Bilderlisten</translation>
    </message>
    <message>
        <source>Lists from other programs</source>
        <translation>Listen aus anderen Programmen</translation>
    </message>
    <message>
        <source>Making flash cards</source>
        <translation>Karteikarten erstellen</translation>
    </message>
    <message>
        <source>Making bingo cards</source>
        <translation>Bingokarten erstellen</translation>
    </message>
    <message>
        <source>Call cards and the call list</source>
        <translation>Aufrufkarten und Aufrufliste</translation>
    </message>
    <message>
        <source>Playing bingo: calling, checking and the forecast</source>
        <translation>Bingo spielen: Aufrufen, Prüfen und Prognose</translation>
    </message>
    <message>
        <source>Hearing the words</source>
        <translation>Die Wörter anhören</translation>
    </message>
    <message>
        <source>The print preview</source>
        <translation>Die Druckvorschau</translation>
    </message>
    <message>
        <source>Printing double-sided</source>
        <translation>Beidseitig drucken</translation>
    </message>
    <message>
        <source>Page format and fonts</source>
        <translation>Seitenformat und Schriftarten</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Editing a word list</source>
        <translation>Eine Wortliste bearbeiten</translation>
    </message>
    <message>
        <source>Transferring words</source>
        <translation>Wörter übertragen</translation>
    </message>
    <message>
        <source>Editing a picture list</source>
        <translation>Eine Bilderliste bearbeiten</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>Technische Hilfe</translation>
    </message>
</context>
<context>
    <name>lexicard::HelpWindow</name>
    <message>
        <source>The help book has no page %1. Installing Lexicard again puts the whole help book back.</source>
        <translation>Die Hilfe enthält keine Seite %1. Installieren Sie Lexicard erneut, um die ganze Hilfe wiederherzustellen.</translation>
    </message>
    <message>
        <source>Lexicard Help</source>
        <translation>Lexicard-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Type the first letters of a keyword:</source>
        <translation>Geben Sie die ersten Buchstaben eines Stichworts ein:</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Keyword index</source>
        <translation>Stichwortverzeichnis</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>keyword (page title)</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageWindow</name>
    <message>
        <source>The language of the windows and of the program&apos;s printed texts:</source>
        <translation>Sprache der Fenster und der vom Programm gedruckten Texte:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A new language applies the next time Lexicard starts.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von Lexicard.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Systemsprache (%1)</translation>
    </message>
    <message>
        <source>The language could not be remembered: the settings file cannot be written.</source>
        <translation>Die Sprache konnte nicht gespeichert werden: Die Einstellungsdatei ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Lexicard will speak %1 the next time it starts.</source>
        <translation>Gewählte Sprache: %1. Sie gilt ab dem nächsten Start von Lexicard.</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow</name>
    <message>
        <source>Replace word in definiton with &quot;___&quot;</source>
        <translation>Wort in der Definition durch „___“ ersetzen</translation>
    </message>
    <message>
        <source>Select type</source>
        <translation>Kartenart</translation>
    </message>
    <message>
        <source>Create flash cards</source>
        <translation>Karteikarten erstellen</translation>
    </message>
    <message>
        <source>Create bingo cards</source>
        <translation>Bingokarten erstellen</translation>
    </message>
    <message>
        <source>Create Set</source>
        <translation>Satz erstellen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Anzahl Zeilen</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Anzahl Spalten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Print grid lines on fronts of flash cards</source>
        <translation>Gitterlinien auf die Vorderseiten der Karteikarten drucken</translation>
    </message>
    <message>
        <source>Print grid lines on backs of flash cards</source>
        <translation>Gitterlinien auf die Rückseiten der Karteikarten drucken</translation>
    </message>
    <message>
        <source>Bingo Cards:</source>
        <translation>Bingokarten:</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Anzahl Blätter</translation>
    </message>
    <message>
        <source>Print words on bingo cards</source>
        <translation>Wörter auf den Bingokarten</translation>
    </message>
    <message>
        <source>Print definitions on bingo cards</source>
        <translation>Definitionen auf den Karten</translation>
    </message>
    <message>
        <source>Call Cards:</source>
        <translation>Aufrufkarten:</translation>
    </message>
    <message>
        <source>Print call cards</source>
        <translation>Aufrufkarten drucken</translation>
    </message>
    <message>
        <source>Print call list</source>
        <translation>Aufrufliste drucken</translation>
    </message>
    <message>
        <source>Print words on call cards</source>
        <translation>Wörter auf den Aufrufkarten</translation>
    </message>
    <message>
        <source>Print definitions on call cards</source>
        <translation>Definitionen auf den Karten</translation>
    </message>
    <message>
        <source>Put free space in the middle of bingo cards</source>
        <translation>Freifeld in der Mitte der Bingokarten</translation>
    </message>
    <message>
        <source>Print a letter or number at the top of each column:</source>
        <translation>Buchstabe oder Zahl über jede Spalte drucken:</translation>
    </message>
    <message>
        <source>Letters at the top of the columns</source>
        <translation>Buchstaben über den Spalten</translation>
    </message>
    <message>
        <source>Print text at top of bingo cards:</source>
        <translation>Text oben auf den Bingokarten:</translation>
    </message>
    <message>
        <source>Number the cards</source>
        <translation>Karten nummerieren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Wörter aufrufen</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>Karte prüfen</translation>
    </message>
    <message>
        <source>Game forecast</source>
        <translation>Spielprognose</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
</context>
<context>
    <name>lexicard::NewListDialog</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Neue Wortliste erstellen</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Wörter eingeben</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Wörter aus einer anderen Wortliste übertragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
