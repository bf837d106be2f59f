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
    <name>lexicard::AboutForm</name>
    <message>
        <source>About Lexicard</source>
        <translation>Über Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Library pictures: OpenMoji, the open-source emoji and icon project
(openmoji.org), licence CC BY-SA 4.0.
Picture names: Unicode CLDR emoji annotations, Unicode, Inc.</source>
        <translation>Bilder der Bibliothek: OpenMoji, das quelloffene Emoji- und Symbolprojekt
(openmoji.org), Lizenz CC BY-SA 4.0.
Bildnamen: Emoji-Anmerkungen von Unicode CLDR, Unicode, Inc.</translation>
    </message>
</context>
<context>
    <name>lexicard::ErrorReporter</name>
    <message>
        <source>ERROR!</source>
        <translation>FEHLER!</translation>
    </message>
    <message>
        <source>Active Form: %1</source>
        <translation>Aktives Fenster: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Modul: %1</translation>
    </message>
    <message>
        <source>Error Number: %1</source>
        <translation>Fehlernummer: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
</context>
<context>
    <name>lexicard::FileAccess</name>
    <message>
        <source>a named pipe or device</source>
        <translation>eine benannte Pipe oder ein Gerät</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>eine benannte Pipe, keine normale Datei</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>der Name enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>%1 bytes, more than %2</source>
        <translation>%1 Byte, mehr als %2</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>eine symbolische Verknüpfung, der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>mehr als %1 Byte</translation>
    </message>
    <message>
        <source>a symbolic link is at that name; nothing is written through it</source>
        <translation>unter diesem Namen liegt eine symbolische Verknüpfung; durch sie wird nichts geschrieben</translation>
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
    <name>lexicard::LexicardTitlePage</name>
    <message>
        <source>Lexicard title page</source>
        <translation>Titelseite von Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::ListExchange</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Die Datei „%1“ ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>Word Lists (*.csv *.tsv *.txt *.kvtml *.apkg)</source>
        <translation>Wortlisten (*.csv *.tsv *.txt *.kvtml *.apkg)</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Tab-Separated Text (*.tsv *.txt)</source>
        <translation>Tabulatorgetrennter Text (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Vocabulary Documents (*.kvtml)</source>
        <translation>Vokabeldokumente (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>Anki-Stapel (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>Es wurden keine Einträge zum Übernehmen gefunden.</translation>
    </message>
    <message>
        <source>Save Imported List As</source>
        <translation>Importierte Liste speichern unter</translation>
    </message>
    <message>
        <source>Data Files (*.DAT);;All Files (*)</source>
        <translation>Datendateien (*.DAT);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The new list cannot replace the file it is imported from. Please choose another name.</source>
        <translation>Die neue Liste kann die Datei, aus der sie importiert wird, nicht ersetzen. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no notes.</source>
        <translation>„%1“ enthält keine Notizen.</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Eingefügte Liste</translation>
    </message>
    <message>
        <source>No list is open. Open a list first, then export it.</source>
        <translation>Es ist keine Liste geöffnet. Öffnen Sie zuerst eine Liste und exportieren Sie sie dann.</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv);;Tab-Separated Text (*.txt *.tsv);;Anki Deck (*.apkg)</source>
        <translation>Kommagetrennte Werte (*.csv);;Tabulatorgetrennter Text (*.txt *.tsv);;Anki-Stapel (*.apkg)</translation>
    </message>
    <message>
        <source>The list was not exported to &quot;%1&quot;: %2.</source>
        <translation>Die Liste wurde nicht nach „%1“ exportiert: %2.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; no longer exists. It has been removed from Recent Lists.</source>
        <translation>Die Liste „%1“ ist nicht mehr vorhanden. Sie wurde aus den zuletzt verwendeten Listen entfernt.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>lexicard::ListFileDialog</name>
    <message>
        <source>Data Files (*.DAT)</source>
        <translation>Datendateien (*.DAT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>Anki-Stapel (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Geben Sie einen Namen für die neue Datei ein</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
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
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit List</source>
        <translation>&amp;Liste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>Bitte geben Sie eine positive Zahl ein</translation>
    </message>
    <message>
        <source>Your options could not be saved in %1.</source>
        <translation>Ihre Optionen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>Print captions on bingo cards</source>
        <translation>Bildtexte auf den Bingokarten</translation>
    </message>
    <message>
        <source>Print pictures on bingo cards</source>
        <translation>Bilder auf den Karten</translation>
    </message>
    <message>
        <source>Print captions on call cards</source>
        <translation>Bildtexte auf den Aufrufkarten</translation>
    </message>
    <message>
        <source>Print pictures on call cards</source>
        <translation>Bilder auf den Karten</translation>
    </message>
    <message>
        <source>The set has been created. Would you like to view it now?</source>
        <translation>Der Satz wurde erstellt. Möchten Sie ihn jetzt ansehen?</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Möchten Sie das Programm wirklich beenden, ohne die Änderungen zu speichern?</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/EditListMenu</name>
    <message>
        <source>Edit &amp;Word List</source>
        <translation>&amp;Wortliste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>Wörter &amp;übertragen</translation>
    </message>
    <message>
        <source>Edit &amp;Picture List</source>
        <translation>&amp;Bilderliste bearbeiten</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/FileMenu</name>
    <message>
        <source>&amp;Open List</source>
        <translation>Liste ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Starter List</source>
        <translation>&amp;Startliste öffnen</translation>
    </message>
    <message>
        <source>Create &amp;Word List</source>
        <translation>&amp;Wortliste erstellen</translation>
    </message>
    <message>
        <source>Create &amp;Picture List</source>
        <translation>&amp;Bilderliste erstellen</translation>
    </message>
    <message>
        <source>&amp;Import List...</source>
        <translation>Liste &amp;importieren...</translation>
    </message>
    <message>
        <source>Expor&amp;t List...</source>
        <translation>Liste e&amp;xportieren...</translation>
    </message>
    <message>
        <source>P&amp;aste a List...</source>
        <translation>Liste einfü&amp;gen...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Lists</source>
        <translation>&amp;Zuletzt verwendete Listen</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup</source>
        <translation>&amp;Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>Fehler p&amp;rotokollieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/HelpMenu</name>
    <message>
        <source>&amp;Welcome to Lexicard</source>
        <translation>&amp;Willkommen bei Lexicard</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>Hilfe-&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technische Unterstützung</translation>
    </message>
    <message>
        <source>&amp;About Lexicard</source>
        <translation>Ü&amp;ber Lexicard</translation>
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
    <name>lexicard::MainWindow/PicturesMenu</name>
    <message>
        <source>&amp;Make a Picture List...</source>
        <translation>Bilderliste &amp;erstellen...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/SoundMenu</name>
    <message>
        <source>Save the Words as &amp;Audio...</source>
        <translation>Wörter als &amp;Audio speichern...</translation>
    </message>
</context>
<context>
    <name>lexicard::MarkupLimits</name>
    <message>
        <source> (line %L1)</source>
        <translation> (Zeile %L1)</translation>
    </message>
    <message>
        <source>more than %L1 characters from entities%2</source>
        <translation>mehr als %L1 Zeichen aus Entitäten%2</translation>
    </message>
    <message>
        <source>an element with more than %L1 attributes%2</source>
        <translation>ein Element mit mehr als %L1 Attributen%2</translation>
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
    <name>lexicard::ProgramText</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Version %1 für %2</translation>
    </message>
    <message>
        <source>%1 %2-bit</source>
        <translation>%1 %2-Bit</translation>
    </message>
</context>
<context>
    <name>lexicard::SettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; cannot be used (%2). The program goes on with its default settings and does not change the file.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht verwendet werden (%2). Das Programm arbeitet mit seinen Standardeinstellungen weiter und ändert die Datei nicht.</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>sie ist größer als 64 MB</translation>
    </message>
</context>
<context>
    <name>lexicard::StepTrap</name>
    <message>
        <source>Internal error: %1</source>
        <translation>Interner Fehler: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::UndoActions</name>
    <message>
        <source>Und&amp;o %1</source>
        <extracomment>%1 is the name of the step to undo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;Rückgängig %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step to redo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;Wiederholen %1</translation>
    </message>
</context>
<context>
    <name>lexicard::Welcome</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>Willkommen bei Lexicard</translation>
    </message>
    <message>
        <source>Welcome to Lexicard. Before starting, you must open a data file. Select an option below.</source>
        <translation>Willkommen bei Lexicard. Bevor Sie beginnen, müssen Sie eine Datendatei öffnen. Wählen Sie unten eine Möglichkeit.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Die Beispiel-Wortliste WORDS.DAT öffnen</translation>
    </message>
    <message>
        <source>Select a data file to open</source>
        <translation>Eine Datendatei zum Öffnen auswählen</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Eine neue Wortliste erstellen</translation>
    </message>
    <message>
        <source>Create a new picture list</source>
        <translation>Eine neue Bilderliste erstellen</translation>
    </message>
    <message>
        <source>Open a &amp;recent list:</source>
        <translation>Eine &amp;zuletzt verwendete Liste öffnen:</translation>
    </message>
    <message>
        <source>Recent lists</source>
        <translation>Zuletzt verwendete Listen</translation>
    </message>
    <message>
        <source>Open a &amp;starter list:</source>
        <translation>Eine &amp;Startliste öffnen:</translation>
    </message>
    <message>
        <source>Starter lists</source>
        <translation>Startlisten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>lexicard::WidgetUserInterface</name>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Name the New List</source>
        <translation>Neue Liste benennen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
</context>
</TS>
