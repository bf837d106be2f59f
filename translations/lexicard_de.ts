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
    <name>lexicard::CallBoard</name>
    <message>
        <source>Class Board</source>
        <translation>Klassentafel</translation>
    </message>
    <message>
        <source>Class board</source>
        <translation>Klassentafel</translation>
    </message>
    <message>
        <source>Class Board - %1 of %2 called</source>
        <translation>Klassentafel - %1 von %2 aufgerufen</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow</name>
    <message>
        <source>Called word</source>
        <translation>Aufgerufenes Wort</translation>
    </message>
    <message>
        <source>Call &amp;Next</source>
        <translation>&amp;Nächstes Wort</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Class &amp;Board</source>
        <translation>&amp;Klassentafel</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>Aufgerufene Wörter</translation>
    </message>
    <message>
        <source>Called words</source>
        <translation>Aufgerufene Wörter</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <translation>Vor&amp;lesen</translation>
    </message>
    <message>
        <source>Say a&amp;gain</source>
        <translation>Noch &amp;einmal sagen</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Sprache der Wörter</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Wörter aufrufen</translation>
    </message>
    <message>
        <source>Says each word aloud as it is called</source>
        <translation>Liest jedes Wort beim Aufrufen laut vor</translation>
    </message>
    <message>
        <source>Press Space or Enter to call the first word.</source>
        <translation>Drücken Sie Leertaste oder Eingabe, um das erste Wort aufzurufen.</translation>
    </message>
    <message>
        <source>%1 of %2 words called: every word has been called.</source>
        <translation>%1 von %2 Wörtern aufgerufen: Alle Wörter wurden aufgerufen.</translation>
    </message>
    <message>
        <source>%1 of %2 words called</source>
        <translation>%1 von %2 Wörtern aufgerufen</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow/FullScreen</name>
    <message>
        <source>Leave &amp;Full Screen</source>
        <translation>&amp;Vollbild beenden</translation>
    </message>
</context>
<context>
    <name>lexicard::CardCheckWindow</name>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Karte Nr.</translation>
    </message>
    <message>
        <source>Take Calls from the &amp;Caller</source>
        <translation>Aufrufe &amp;übernehmen</translation>
    </message>
    <message>
        <source>Words called (tick them):</source>
        <translation>Aufgerufene Wörter (abhaken):</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>Aufgerufene Wörter</translation>
    </message>
    <message>
        <source>C&amp;lear Ticks</source>
        <translation>Häkchen &amp;löschen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of the lines named</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the lines named</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Check a Card - Set %1</source>
        <translation>Karte prüfen - Satz %1</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>Karte prüfen</translation>
    </message>
    <message>
        <source>Bingo! %1: %2, complete at call %3.</source>
        <translation>Bingo! %1: %2, vollständig beim %3. Aufruf.</translation>
    </message>
    <message>
        <source>Bingo! %1: %2; the first was complete at call %3.</source>
        <translation>Bingo! %1: %2; die erste war beim %3. Aufruf vollständig.</translation>
    </message>
    <message>
        <source>No bingo yet on %1 (%2 words called).</source>
        <translation>Noch kein Bingo auf %1 (%2 Wörter aufgerufen).</translation>
    </message>
</context>
<context>
    <name>lexicard::CardGenerator</name>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 in your data file.</source>
        <translation>Ihre Datendatei enthält nicht genug Einträge für eine Bingokarte mit %1 mal %2 Feldern. Für eine Karte mit so vielen Zeilen und Spalten brauchen Sie %3, Ihre Datei enthält aber nur %4.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5.</source>
        <translation>Ihre Datendatei enthält nicht genug Einträge für eine Bingokarte mit %1 mal %2 Feldern. Für eine Karte mit so vielen Zeilen und Spalten brauchen Sie %3, Ihre Datei enthält aber nur %4 verschiedene Wörter. Wiederholte Wörter zählen einmal: %5.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the repeated words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5 and %6 more.</source>
        <translation>Ihre Datendatei enthält nicht genug Einträge für eine Bingokarte mit %1 mal %2 Feldern. Für eine Karte mit so vielen Zeilen und Spalten brauchen Sie %3, Ihre Datei enthält aber nur %4 verschiedene Wörter. Wiederholte Wörter zählen einmal: %5 und %6 weitere.</translation>
    </message>
    <message>
        <source> The free space in the middle needs no word.</source>
        <translation> Das Freifeld in der Mitte braucht kein Wort.</translation>
    </message>
    <message>
        <source>Please select a word list with one or more words.</source>
        <translation>Bitte wählen Sie eine Wortliste mit mindestens einem Wort.</translation>
    </message>
    <message>
        <source>Please select a word list.</source>
        <translation>Bitte wählen Sie eine Wortliste.</translation>
    </message>
</context>
<context>
    <name>lexicard::CardLine</name>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>Diagonale von links oben</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>Diagonale von rechts oben</translation>
    </message>
</context>
<context>
    <name>lexicard::GameForecast</name>
    <message>
        <source>Game forecast: first bingo at about call %1 (%2 to %3 in 8 games of 10); two or more winners at once in %4% of games.</source>
        <translation>Spielprognose: erstes Bingo etwa beim %1. Aufruf (%2 bis %3 in 8 von 10 Spielen); zwei oder mehr Gewinner zugleich in %4 % der Spiele.</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageBox</name>
    <message>
        <source>Language of the words</source>
        <translation>Sprache der Wörter</translation>
    </message>
    <message>
        <source>The language the list&apos;s words are in: it picks the voice.</source>
        <translation>Die Sprache der Wörter der Liste: Nach ihr wird die Stimme gewählt.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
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
    <name>lexicard::MainWindowOptions</name>
    <message>
        <source>flash cards down a sheet</source>
        <translation>Karteikarten untereinander auf einem Blatt</translation>
    </message>
    <message>
        <source>flash cards across a sheet</source>
        <translation>Karteikarten nebeneinander auf einem Blatt</translation>
    </message>
    <message>
        <source>blank the word inside definitions on flash cards</source>
        <translation>das Wort in den Definitionen der Karteikarten ausblenden</translation>
    </message>
    <message>
        <source>rows of a bingo card</source>
        <translation>Zeilen einer Bingokarte</translation>
    </message>
    <message>
        <source>columns of a bingo card</source>
        <translation>Spalten einer Bingokarte</translation>
    </message>
    <message>
        <source>bingo cards, one a sheet</source>
        <translation>Bingokarten, eine pro Blatt</translation>
    </message>
    <message>
        <source>no call cards</source>
        <translation>keine Aufrufkarten</translation>
    </message>
    <message>
        <source>call cards down a sheet</source>
        <translation>Aufrufkarten untereinander auf einem Blatt</translation>
    </message>
    <message>
        <source>call cards across a sheet</source>
        <translation>Aufrufkarten nebeneinander auf einem Blatt</translation>
    </message>
    <message>
        <source>definitions (pictures) on bingo cards instead of words</source>
        <translation>Definitionen (Bilder) statt Wörtern auf den Bingokarten</translation>
    </message>
    <message>
        <source>definitions (pictures) on call cards instead of words</source>
        <translation>Definitionen (Bilder) statt Wörtern auf den Aufrufkarten</translation>
    </message>
    <message>
        <source>blank the word inside definitions on bingo and call cards</source>
        <translation>das Wort in den Definitionen der Bingo- und Aufrufkarten ausblenden</translation>
    </message>
    <message>
        <source>free space in the middle of bingo cards</source>
        <translation>Freifeld in der Mitte der Bingokarten</translation>
    </message>
    <message>
        <source>print &quot;Set N · Card M&quot; at the bottom of each bingo card</source>
        <translation>„Serie N · Karte M“ unten auf jede Bingokarte drucken</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>Bitte geben Sie eine positive Zahl ein</translation>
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
<context>
    <name>lexicard::Render</name>
    <message>
        <source>(answered Yes)</source>
        <translation>(mit Ja beantwortet)</translation>
    </message>
    <message>
        <source>choose either --flash or --bingo</source>
        <translation>wählen Sie entweder --flash oder --bingo</translation>
    </message>
    <message>
        <source>--%1 needs a whole number from 1 to 32767, not &quot;%2&quot;</source>
        <translation>--%1 braucht eine ganze Zahl von 1 bis 32767, nicht „%2“</translation>
    </message>
    <message>
        <source>--set-number needs a whole number from 1 to 999999, not &quot;%1&quot;</source>
        <translation>--set-number braucht eine ganze Zahl von 1 bis 999999, nicht „%1“</translation>
    </message>
    <message>
        <source>--cards-per-sheet is 1, 2 or 4, not &quot;%1&quot;</source>
        <translation>--cards-per-sheet ist 1, 2 oder 4, nicht „%1“</translation>
    </message>
    <message>
        <source>--calibration takes no LIST</source>
        <translation>--calibration nimmt keine LIST</translation>
    </message>
    <message>
        <source>no LIST given</source>
        <translation>keine LIST angegeben</translation>
    </message>
    <message>
        <source>one LIST only</source>
        <translation>nur eine LIST</translation>
    </message>
    <message>
        <source>--first-line is header or entry, not &quot;%1&quot;</source>
        <translation>--first-line ist header oder entry, nicht „%1“</translation>
    </message>
    <message>
        <source>--seed needs a whole number, not &quot;%1&quot;</source>
        <translation>--seed braucht eine ganze Zahl, nicht „%1“</translation>
    </message>
    <message>
        <source>--export writes .apkg, .csv, .tsv or .txt, not &quot;%1&quot;</source>
        <translation>--export schreibt .apkg, .csv, .tsv oder .txt, nicht „%1“</translation>
    </message>
    <message>
        <source>--dpi needs a whole number from 10 to 1200, not &quot;%1&quot;</source>
        <translation>--dpi braucht eine ganze Zahl von 10 bis 1200, nicht „%1“</translation>
    </message>
    <message>
        <source>--paper is letter or a4, not &quot;%1&quot;</source>
        <translation>--paper ist letter oder a4, nicht „%1“</translation>
    </message>
    <message>
        <source>--check needs a card number from 1, not &quot;%1&quot;</source>
        <translation>--check braucht eine Kartennummer ab 1, nicht „%1“</translation>
    </message>
    <message>
        <source>--called goes with --check</source>
        <translation>--called gehört zu --check</translation>
    </message>
    <message>
        <source>--simulate needs a number of games from 1 to 10000000, not &quot;%1&quot;</source>
        <translation>--simulate braucht eine Anzahl Spiele von 1 bis 10000000, nicht „%1“</translation>
    </message>
    <message>
        <source>--back-offset needs two numbers of millimetres from -10 to 10 as DX,DY, not &quot;%1&quot;</source>
        <translation>--back-offset braucht zwei Millimeterzahlen von -10 bis 10 als DX,DY, nicht „%1“</translation>
    </message>
    <message>
        <source>--flip is long or short, not &quot;%1&quot;</source>
        <translation>--flip ist long oder short, nicht „%1“</translation>
    </message>
    <message>
        <source>--card-size is WxH in millimetres or one of 3x5in, 4x6in, 2x3.5in, A7, A6, not &quot;%1&quot;</source>
        <translation>--card-size ist BxH in Millimetern oder eines von 3x5in, 4x6in, 2x3.5in, A7, A6, nicht „%1“</translation>
    </message>
    <message>
        <source>--make-picture-list needs the file to write</source>
        <translation>--make-picture-list braucht die zu schreibende Datei</translation>
    </message>
    <message>
        <source>--make-picture-list makes a list, not a set: it goes with --json only</source>
        <translation>--make-picture-list erstellt eine Liste, keinen Satz: Es passt nur zu --json</translation>
    </message>
    <message>
        <source>--outline goes with --make-picture-list</source>
        <translation>--outline gehört zu --make-picture-list</translation>
    </message>
    <message>
        <source>--pause goes with --speak</source>
        <translation>--pause gehört zu --speak</translation>
    </message>
    <message>
        <source>--language goes with --make-picture-list or --speak</source>
        <translation>--language gehört zu --make-picture-list oder --speak</translation>
    </message>
    <message>
        <source>--pause needs a number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--pause braucht eine Sekundenzahl von 0 bis 60, nicht „%1“</translation>
    </message>
    <message>
        <source>--calibration makes no listening track</source>
        <translation>--calibration erstellt keine Hörspur</translation>
    </message>
    <message>
        <source>--calibration needs --pdf or --png</source>
        <translation>--calibration braucht --pdf oder --png</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; does not exist.</source>
        <translation>Die Listendatei „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; does not exist.</source>
        <translation>Die Einstellungsdatei „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is %2.</source>
        <translation>Die Listendatei „%1“ ist %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2.</source>
        <translation>Die Einstellungsdatei „%1“ ist %2.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Die Listendatei „%1“ ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Die Einstellungsdatei „%1“ ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Listendatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>Töne ausgelassen: %L1 Felder (eine Liste enthält keine Töne).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no entries.</source>
        <translation>„%1“ enthält keine Einträge.</translation>
    </message>
    <message>
        <source>Cannot write the JSON to standard output.</source>
        <translation>Das JSON kann nicht in die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot write the JSON file &quot;%1&quot;: %2</source>
        <translation>Die JSON-Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Die Bildbibliothek ist nicht installiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a picture list: make a picture list from a word list.</source>
        <translation>„%1“ ist eine Bilderliste: Erstellen Sie eine Bilderliste aus einer Wortliste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no words.</source>
        <translation>„%1“ enthält keine Wörter.</translation>
    </message>
    <message>
        <source>The picture library has no names in the language &quot;%1&quot;.</source>
        <translation>Die Bildbibliothek hat keine Namen in der Sprache „%1“.</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture; the list is %3</source>
        <translation>%1 von %2 Wörtern haben ein Bild; die Liste ist %3</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>Lexicard-Kalibrierblatt</translation>
    </message>
    <message>
        <source>Only a bingo set can be checked or forecast.</source>
        <translation>Nur ein Bingosatz kann geprüft oder vorhergesagt werden.</translation>
    </message>
    <message>
        <source>The set has no card %1: its cards are numbered 1 to %2.</source>
        <translation>Der Satz hat keine Karte %1: Seine Karten sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>Not in the list, so not counted: %1</source>
        <translation>Nicht in der Liste, daher nicht gezählt: %1</translation>
    </message>
    <message>
        <source>A forecast of %L1 games of %L2 cards calling %L3 words is more than can be played at once: at most %L4 games for this set.</source>
        <translation>Eine Prognose von %L1 Spielen mit %L2 Karten und %L3 aufgerufenen Wörtern ist mehr, als auf einmal gespielt werden kann: höchstens %L4 Spiele für diesen Satz.</translation>
    </message>
</context>
<context>
    <name>lexicard::RenderHelp</name>
    <message>
        <source>Makes a flash card or bingo card set from the list file LIST: a Lexicard list (.DAT)
or a list of another tool (CSV, tab-separated text, a flash card program&apos;s text
export, a KVTML vocabulary document, an Anki deck), recognised as &quot;Import List&quot;
does. With --export alone, only writes the list in another form.
</source>
        <translation>Erstellt einen Satz Karteikarten oder Bingokarten aus der Listendatei LIST: einer
Lexicard-Liste (.DAT) oder der Liste eines anderen Programms (CSV, Text mit
Tabulatoren, Textexport eines Karteikartenprogramms, KVTML-Vokabeldokument,
Anki-Deck), erkannt wie bei „Import List“. Mit --export allein wird nur die
Liste in einer anderen Form geschrieben.
</translation>
    </message>
    <message>
        <source>card type (default: flash)</source>
        <translation>Kartenart (Vorgabe: flash)</translation>
    </message>
    <message>
        <source>print column letters TEXT (header check on)</source>
        <translation>druckt die Spaltenbuchstaben TEXT (Kopfzeile an)</translation>
    </message>
    <message>
        <source>print the call list</source>
        <translation>druckt die Aufrufliste</translation>
    </message>
    <message>
        <source>the set number (1 to 999999): the same list, options
and set number make the same bingo cards</source>
        <translation>die Satznummer (1 bis 999999): dieselbe Liste, dieselben
Optionen und dieselbe Nummer ergeben dieselben Bingokarten</translation>
    </message>
    <message>
        <source>check bingo card N against the words called, in
order (JSON &quot;check&quot;)</source>
        <translation>prüft Bingokarte N gegen die aufgerufenen Wörter, in
Reihenfolge (JSON „check“)</translation>
    </message>
    <message>
        <source>forecast N games of random calls (JSON &quot;simulation&quot;)</source>
        <translation>sagt N Spiele mit zufälligen Aufrufen voraus (JSON „simulation“)</translation>
    </message>
    <message>
        <source>for Anki decks: take the deck NAME (with its subdecks)
only (default: all decks)</source>
        <translation>für Anki-Decks: nur das Deck NAME (mit seinen
Unterdecks) nehmen (Vorgabe: alle Decks)</translation>
    </message>
    <message>
        <source>write the list to OUT as its extension says: an Anki
deck (.apkg), CSV (.csv) or tab-separated text (.tsv,
.txt)</source>
        <translation>schreibt die Liste nach OUT, wie die Endung sagt:
Anki-Deck (.apkg), CSV (.csv) oder Text mit
Tabulatoren (.tsv, .txt)</translation>
    </message>
    <message>
        <source>for imported lists: whether the first line is a
header (default: recognised from its words)</source>
        <translation>für importierte Listen: ob die erste Zeile eine
Kopfzeile ist (Vorgabe: an ihren Wörtern erkannt)</translation>
    </message>
    <message>
        <source>the &quot;Lexicard&quot; settings store to read (INI file);
default: the user&apos;s own store</source>
        <translation>der zu lesende „Lexicard“-Einstellungsspeicher (INI-Datei);
Vorgabe: der eigene des Benutzers</translation>
    </message>
    <message>
        <source>reproducible random draws</source>
        <translation>reproduzierbare Zufallsziehungen</translation>
    </message>
    <message>
        <source>write what was made as JSON (&apos;-&apos; for standard output)</source>
        <translation>schreibt das Erstellte als JSON (&apos;-&apos; für die Standardausgabe)</translation>
    </message>
    <message>
        <source>the whole document as one PDF (a flash set sheet by
sheet: front 1, back 1, front 2, ...)</source>
        <translation>das ganze Dokument als ein PDF (ein Karteikartensatz Blatt
für Blatt: Vorderseite 1, Rückseite 1, Vorderseite 2, ...)</translation>
    </message>
    <message>
        <source>one PNG per page (page-001.png, ...)</source>
        <translation>ein PNG pro Seite (page-001.png, ...)</translation>
    </message>
    <message>
        <source>resolution of the PNGs (default 96)</source>
        <translation>Auflösung der PNGs (Vorgabe 96)</translation>
    </message>
    <message>
        <source>paper size (default: the stored printer set-up)</source>
        <translation>Papierformat (Vorgabe: die gespeicherte Druckereinrichtung)</translation>
    </message>
    <message>
        <source>the two-page calibration sheet instead of a set</source>
        <translation>das zweiseitige Kalibrierblatt statt eines Satzes</translation>
    </message>
    <message>
        <source>a picture list instead of a set: each word of LIST
with its best picture from the picture library,
copied into a &quot;pictures&quot; folder beside OUT.dat
(JSON &quot;pictures&quot;)</source>
        <translation>eine Bilderliste statt eines Satzes: jedes Wort von LIST
mit seinem besten Bild aus der Bildbibliothek,
kopiert in einen Ordner „pictures“ neben OUT.dat
(JSON „pictures“)</translation>
    </message>
    <message>
        <source>the language of LIST&apos;s words, for pictures and speech (&quot;en&quot;, &quot;fr&quot;, &quot;pt-BR&quot;);
default: the one chosen for LIST, else the interface&apos;s</source>
        <translation>die Sprache der Wörter von LIST, für Bilder und Sprachausgabe („en“, „fr“, „pt-BR“);
Vorgabe: die für LIST gewählte, sonst die der Oberfläche</translation>
    </message>
    <message>
        <source>the library&apos;s outline pictures, for colouring in</source>
        <translation>die Umrissbilder der Bibliothek, zum Ausmalen</translation>
    </message>
    <message>
        <source>every word said aloud into a 16-bit mono WAV file, in
list order (with --bingo: in the call order --seed
gives)</source>
        <translation>jedes Wort laut gesprochen in eine 16-Bit-Mono-WAV-Datei,
in Listenreihenfolge (mit --bingo: in der Aufruf-
reihenfolge, die --seed ergibt)</translation>
    </message>
    <message>
        <source>the silence between two words (default 2)</source>
        <translation>die Stille zwischen zwei Wörtern (Vorgabe 2)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>zeigt diese Hilfe und endet</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>zeigt die Version und endet</translation>
    </message>
    <message>
        <source>
Options not given take the values the main window would start with.
Exit status: 0 a set (or picture list) was made, 2 none was made, 1 usage error.</source>
        <translation>
Nicht angegebene Optionen nehmen die Startwerte des Hauptfensters.
Exit-Status: 0 ein Satz (oder eine Bilderliste) wurde erstellt, 2 nichts wurde
erstellt, 1 Aufruffehler.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
</context>
<context>
    <name>lexicard::SaveAudioDialog</name>
    <message>
        <source>Save the Words as Audio</source>
        <translation>Wörter als Audio speichern</translation>
    </message>
    <message>
        <source>Pause between words</source>
        <translation>Pause zwischen den Wörtern</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Spr&amp;ache:</translation>
    </message>
    <message>
        <source>&amp;Pause between words:</source>
        <translation>&amp;Pause zwischen den Wörtern:</translation>
    </message>
    <message>
        <source>The list holds no words to save as audio.</source>
        <translation>Die Liste enthält keine Wörter, die als Audio gespeichert werden können.</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Saving the words as audio...</source>
        <translation>Die Wörter werden als Audio gespeichert...</translation>
    </message>
</context>
<context>
    <name>lexicard::SayButton</name>
    <message>
        <source>Says the chosen word aloud (F5)</source>
        <translation>Liest das gewählte Wort laut vor (F5)</translation>
    </message>
</context>
<context>
    <name>lexicard::Speaker</name>
    <message>
        <source>No speech engine is installed. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>Es ist keine Sprachausgabe installiert. Installieren Sie die Pakete qt6-speech-speechd-plugin und speech-dispatcher-espeak-ng, um die Wörter zu hören.</translation>
    </message>
</context>
<context>
    <name>lexicard::SpokenTrack</name>
    <message>
        <source>The espeak-ng speech engine could not start: are its voices (the espeak-ng-data package) installed?</source>
        <translation>Die Sprachausgabe espeak-ng konnte nicht starten: Sind ihre Stimmen (das Paket espeak-ng-data) installiert?</translation>
    </message>
    <message>
        <source>No installed voice speaks the language &quot;%1&quot;.</source>
        <translation>Keine installierte Stimme spricht die Sprache „%1“.</translation>
    </message>
    <message>
        <source>The speech engine could not say &quot;%1&quot;.</source>
        <translation>Die Sprachausgabe konnte „%1“ nicht sprechen.</translation>
    </message>
    <message>
        <source>The list holds no words to say.</source>
        <translation>Die Liste enthält keine Wörter zum Sprechen.</translation>
    </message>
    <message>
        <source>Cannot write the sound file &quot;%1&quot;: %2</source>
        <translation>Die Audiodatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The sound file would be larger than 4 GB: choose a shorter pause or fewer words.</source>
        <translation>Die Audiodatei würde größer als 4 GB: Wählen Sie eine kürzere Pause oder weniger Wörter.</translation>
    </message>
</context>
</TS>
