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
    <name>lexicard::ClipArtBrowser</name>
    <message>
        <source>(not in a category) (%L1)</source>
        <translation>(ohne Kategorie) (%L1)</translation>
    </message>
    <message>
        <source>Install the openclipart-svg package</source>
        <translation>Installieren Sie das Paket openclipart-svg</translation>
    </message>
    <message>
        <source>Install the openclipart-svg package for a gallery of public domain drawings</source>
        <translation>Installieren Sie das Paket openclipart-svg für eine Galerie gemeinfreier Zeichnungen</translation>
    </message>
    <message>
        <source>Reading the clip art gallery...</source>
        <translation>Die Clipart-Galerie wird gelesen...</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Wählen Sie eine Kategorie</translation>
    </message>
    <message>
        <source>The gallery has no public domain drawings</source>
        <translation>Die Galerie enthält keine gemeinfreien Zeichnungen</translation>
    </message>
    <message>
        <source>Public domain drawings of the openclipart-svg package</source>
        <translation>Gemeinfreie Zeichnungen des Pakets openclipart-svg</translation>
    </message>
    <message>
        <source>Public domain drawings of the openclipart-svg package (%L1 drawings whose metadata does not say public domain are left out)</source>
        <translation>Gemeinfreie Zeichnungen des Pakets openclipart-svg (%L1 Zeichnungen, deren Metadaten sie nicht als gemeinfrei ausweisen, sind ausgelassen)</translation>
    </message>
</context>
<context>
    <name>lexicard::DeckImportPreview</name>
    <message>
        <source>%L1 note</source>
        <translation>%L1 Notiz</translation>
    </message>
    <message>
        <source>%L1 notes</source>
        <translation>%L1 Notizen</translation>
    </message>
    <message>
        <source>%L1 pictures will be taken (the first %L2 are shown), as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>%L1 Bilder werden übernommen (die ersten %L2 sind zu sehen), als Bilderliste; die Bilder kommen in einen Ordner „pictures“ neben der Liste.</translation>
    </message>
    <message>
        <source>%L1 picture will be taken, as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>%L1 Bild wird übernommen, als Bilderliste; die Bilder kommen in einen Ordner „pictures“ neben der Liste.</translation>
    </message>
    <message>
        <source>%L1 pictures will be taken, as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>%L1 Bilder werden übernommen, als Bilderliste; die Bilder kommen in einen Ordner „pictures“ neben der Liste.</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Recognised as: Anki deck (%1), %2</source>
        <translation>Erkannt als: Anki-Stapel (%1), %2</translation>
    </message>
    <message>
        <source>current format</source>
        <translation>aktuelles Format</translation>
    </message>
    <message>
        <source>legacy format</source>
        <translation>altes Format</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>All decks</source>
        <translation>Alle Stapel</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Stapel:</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>%L1 empty note</source>
        <translation>%L1 leere Notiz</translation>
    </message>
    <message>
        <source>%L1 empty notes</source>
        <translation>%L1 leere Notizen</translation>
    </message>
    <message>
        <source>%L1 note without a word</source>
        <translation>%L1 Notiz ohne Wort</translation>
    </message>
    <message>
        <source>%L1 notes without a word</source>
        <translation>%L1 Notizen ohne Wort</translation>
    </message>
    <message>
        <source>%L1 note without a picture</source>
        <translation>%L1 Notiz ohne Bild</translation>
    </message>
    <message>
        <source>%L1 picture note</source>
        <translation>%L1 Notiz mit Bild</translation>
    </message>
    <message>
        <source>%L1 notes without a picture</source>
        <translation>%L1 Notizen ohne Bild</translation>
    </message>
    <message>
        <source>%L1 picture notes</source>
        <translation>%L1 Notizen mit Bild</translation>
    </message>
    <message>
        <source>%L1 note whose picture is missing</source>
        <translation>%L1 Notiz, deren Bild fehlt</translation>
    </message>
    <message>
        <source>%L1 notes whose pictures are missing</source>
        <translation>%L1 Notizen, deren Bilder fehlen</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 field (a list holds no sounds).</source>
        <translation>Töne übersprungen: %L1 Feld (eine Liste enthält keine Töne).</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>Töne übersprungen: %L1 Felder (eine Liste enthält keine Töne).</translation>
    </message>
</context>
<context>
    <name>lexicard::ImportPreview</name>
    <message>
        <source>Import List</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Recognised as: %1, %2</source>
        <translation>Erkannt als: %1, %2</translation>
    </message>
    <message>
        <source>, separator: %1</source>
        <translation>, Trennzeichen: %1</translation>
    </message>
    <message>
        <source>, HTML removed</source>
        <translation>, HTML entfernt</translation>
    </message>
    <message>
        <source>&amp;First line is a header</source>
        <translation>&amp;Erste Zeile ist eine Kopfzeile</translation>
    </message>
    <message>
        <source>First line is a header</source>
        <translation>Erste Zeile ist eine Kopfzeile</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>the header line</source>
        <translation>die Kopfzeile</translation>
    </message>
    <message>
        <source>%L1 empty line</source>
        <translation>%L1 leere Zeile</translation>
    </message>
    <message>
        <source>%L1 empty lines</source>
        <translation>%L1 leere Zeilen</translation>
    </message>
    <message>
        <source>%L1 line without a word</source>
        <translation>%L1 Zeile ohne Wort</translation>
    </message>
    <message>
        <source>%L1 lines without a word</source>
        <translation>%L1 Zeilen ohne Wort</translation>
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
    <name>lexicard::MakePictureList</name>
    <message>
        <source>Make a Picture List</source>
        <translation>Bilderliste erstellen</translation>
    </message>
    <message>
        <source>Each word has the picture that matches it best. Click one of the other pictures to use it instead, change a word to look again, choose a picture file of your own, or remove a word. Words without a picture keep their caption.</source>
        <translation>Jedes Wort bekommt das Bild, das am besten passt. Klicken Sie auf eines der anderen Bilder, um es stattdessen zu nehmen, ändern Sie ein Wort, um erneut zu suchen, wählen Sie eine eigene Bilddatei oder entfernen Sie ein Wort. Wörter ohne Bild behalten ihre Beschriftung.</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Sprache der Wörter:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Sprache der Wörter</translation>
    </message>
    <message>
        <source>&amp;Outlines, for colouring in</source>
        <translation>&amp;Umrisse zum Ausmalen</translation>
    </message>
    <message>
        <source>Words and their pictures</source>
        <translation>Wörter und ihre Bilder</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Other pictures</source>
        <translation>Andere Bilder</translation>
    </message>
    <message>
        <source>&amp;Save Picture List...</source>
        <translation>Bilderliste spei&amp;chern...</translation>
    </message>
    <message>
        <source>Picture of %1: %2</source>
        <translation>Bild zu %1: %2</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>No picture for %1</source>
        <translation>Kein Bild zu %1</translation>
    </message>
    <message>
        <source>Use %1 for %2</source>
        <translation>%1 für %2 nehmen</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Choose a picture file for %1</source>
        <translation>Bilddatei für %1 auswählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture.</source>
        <translation>%1 von %2 Wörtern haben ein Bild.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>No words left.</source>
        <translation>Keine Wörter mehr übrig.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Die Bildbibliothek ist nicht installiert.</translation>
    </message>
    <message>
        <source>Choose a Word List</source>
        <translation>Wortliste auswählen</translation>
    </message>
    <message>
        <source>%1 holds no words to find pictures for.</source>
        <translation>%1 enthält keine Wörter, zu denen Bilder gesucht werden könnten.</translation>
    </message>
    <message>
        <source>There are no words to make a picture list of.</source>
        <translation>Es gibt keine Wörter, aus denen eine Bilderliste werden könnte.</translation>
    </message>
    <message>
        <source>Save the Picture List</source>
        <translation>Bilderliste speichern</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>lexicard::MathFacts</name>
    <message>
        <source>Please enter numbers from -32768 to 32767.</source>
        <translation>Bitte geben Sie Zahlen von -32768 bis 32767 ein.</translation>
    </message>
    <message>
        <source>Division needs a number other than 0 in the range. No facts were added.</source>
        <translation>Die Division braucht im Bereich eine Zahl ungleich 0. Es wurden keine Aufgaben hinzugefügt.</translation>
    </message>
    <message>
        <source>A list holds at most %1 entries, and these %2 facts would make it longer. No facts were added.</source>
        <translation>Eine Liste fasst höchstens %1 Einträge, und diese %2 Aufgaben würden sie länger machen. Es wurden keine Aufgaben hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>lexicard::MathFactsDialog</name>
    <message>
        <source>Additon</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>Zahlen &amp;von</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Zahlen von</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Include all possible combinations in this range..</source>
        <translation>Alle Kombinationen dieses Bereichs</translation>
    </message>
    <message>
        <source>Randomly generate </source>
        <translation>Zufällig erzeugen: </translation>
    </message>
    <message>
        <source>Number of combinations to generate</source>
        <translation>Anzahl der zu erzeugenden Kombinationen</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>Kombinationen aus dem </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>Bereich für jede gewählte Rechenart.</translation>
    </message>
    <message>
        <source>Allow negative answers for subtraction</source>
        <translation>Negative Ergebnisse bei der Subtraktion erlauben</translation>
    </message>
    <message>
        <source>Allow fractions in answers for division</source>
        <translation>Brüche als Ergebnisse der Division erlauben</translation>
    </message>
    <message>
        <source>Add Functions</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Rechenaufgaben zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Bitte geben Sie eine Zahl ein</translation>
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
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 ist bereits vorhanden. Die vorhandene Datei wird geöffnet.</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Sie müssen einen Namen für die neue Datei eingeben.</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>Dies ist keine Wortliste. Der Wortlisten-Editor wird geschlossen.</translation>
    </message>
    <message>
        <source>This is not a word list.</source>
        <translation>Dies ist keine Wortliste.</translation>
    </message>
</context>
<context>
    <name>lexicard::NewPictureList</name>
    <message>
        <source>This picture list does not contain any pictures. It will not be saved.</source>
        <translation>Diese Bilderliste enthält keine Bilder. Sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 ist bereits vorhanden. Die vorhandene Datei wird geöffnet.</translation>
    </message>
</context>
<context>
    <name>lexicard::PasteList</name>
    <message>
        <source>Paste a List</source>
        <translation>Liste einfügen</translation>
    </message>
    <message>
        <source>&amp;Paste the list, one term and its definition on each row:</source>
        <translation>&amp;Liste einfügen, je Zeile ein Begriff und seine Definition:</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Eingefügter Text</translation>
    </message>
    <message>
        <source>Between term and definition</source>
        <translation>Zwischen Begriff und Definition</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulator</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Komma</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Anderes</translation>
    </message>
    <message>
        <source>Custom separator between term and definition</source>
        <translation>Anderes Trennzeichen zwischen Begriff und Definition</translation>
    </message>
    <message>
        <source>Between rows</source>
        <translation>Zwischen Zeilen</translation>
    </message>
    <message>
        <source>&amp;New line</source>
        <translation>&amp;Neue Zeile</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>&amp;Semikolon</translation>
    </message>
    <message>
        <source>Custo&amp;m</source>
        <translation>An&amp;deres</translation>
    </message>
    <message>
        <source>Custom separator between rows</source>
        <translation>Anderes Trennzeichen zwischen Zeilen</translation>
    </message>
    <message>
        <source>C&amp;reate List...</source>
        <translation>Liste &amp;erstellen...</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Liste erstellen</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Paste the list above (Ctrl+V).</source>
        <translation>Fügen Sie die Liste oben ein (Strg+V).</translation>
    </message>
    <message>
        <source>%L1 empty row</source>
        <translation>%L1 leere Zeile</translation>
    </message>
    <message>
        <source>%L1 empty rows</source>
        <translation>%L1 leere Zeilen</translation>
    </message>
    <message>
        <source>%L1 row without a term</source>
        <translation>%L1 Zeile ohne Begriff</translation>
    </message>
    <message>
        <source>%L1 rows without a term</source>
        <translation>%L1 Zeilen ohne Begriff</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureFinder</name>
    <message>
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>a word, such as apple</source>
        <translation>ein Wort, zum Beispiel Apfel</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Die Bildbibliothek ist nicht installiert.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Lexicard pictures</source>
        <translation>Lexicard-Bilder</translation>
    </message>
    <message>
        <source>Folder of the open list</source>
        <translation>Ordner der geöffneten Liste</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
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
        <source>Show &amp;supported files</source>
        <translation>&amp;Unterstützte Dateien</translation>
    </message>
    <message>
        <source>Show &amp;all files</source>
        <translation>&amp;Alle Dateien</translation>
    </message>
    <message>
        <source>Search the picture &amp;library:</source>
        <translation>&amp;Bildbibliothek:</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>In der Bildbibliothek suchen</translation>
    </message>
    <message>
        <source>Language of the picture names</source>
        <translation>Sprache der Bildnamen</translation>
    </message>
    <message>
        <source>&amp;Outlines</source>
        <translation>Um&amp;risse</translation>
    </message>
    <message>
        <source>Outline pictures, for colouring in</source>
        <translation>Umrissbilder zum Ausmalen</translation>
    </message>
    <message>
        <source>Clip art &amp;gallery:</source>
        <translation>Clipart-&amp;Galerie:</translation>
    </message>
    <message>
        <source>Clip art gallery categories</source>
        <translation>Kategorien der Clipart-Galerie</translation>
    </message>
    <message>
        <source>Library pictures</source>
        <translation>Bilder der Bibliothek</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListEditor</name>
    <message>
        <source>This is not a picture list. The picture list editor will be closed.</source>
        <translation>Dies ist keine Bilderliste. Der Bilderlisten-Editor wird geschlossen.</translation>
    </message>
    <message>
        <source>Picture List Editor</source>
        <translation>Bilderlisten-Editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Picture doesn&apos;t exist.</source>
        <translation>Das Bild ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>This picture list does not contain any pictures. It will not be saved.</source>
        <translation>Diese Bilderliste enthält keine Bilder. Sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Wollen Sie wirklich beenden, ohne die Änderungen zu speichern?</translation>
    </message>
    <message>
        <source>Picture List</source>
        <translation>Bilderliste</translation>
    </message>
    <message>
        <source>Path of the open list</source>
        <translation>Pfad der geöffneten Liste</translation>
    </message>
    <message>
        <source>Find a caption</source>
        <translation>Beschriftung suchen</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK, store the entry</source>
        <translation>OK, Eintrag übernehmen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the entry</source>
        <translation>Eintrag verwerfen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>Durch&amp;suchen</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>Nach einem Bild suchen</translation>
    </message>
    <message>
        <source>OK, save and close</source>
        <translation>OK, speichern und schließen</translation>
    </message>
    <message>
        <source>Cancel, close without saving</source>
        <translation>Abbrechen, ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Sprache der Wörter</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListEditor/FileMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Speichern und &amp;beenden</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListMaker</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>Das Bild „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>lexicard::PreviewParts</name>
    <message>
        <source>First entries that will be taken</source>
        <translation>Erste Einträge, die übernommen werden</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>Es wurden keine Einträge zum Übernehmen gefunden.</translation>
    </message>
    <message>
        <source>%L1 entries will be taken (the first %L2 are shown).</source>
        <translation>%L1 Einträge werden übernommen (die ersten %L2 sind zu sehen).</translation>
    </message>
    <message>
        <source>%L1 entry will be taken.</source>
        <translation>%L1 Eintrag wird übernommen.</translation>
    </message>
    <message>
        <source>%L1 entries will be taken.</source>
        <translation>%L1 Einträge werden übernommen.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Ausgelassen: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts left out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Taken without a definition: %L1 entry.</source>
        <translation>Ohne Definition übernommen: %L1 Eintrag.</translation>
    </message>
    <message>
        <source>Taken without a definition: %L1 entries.</source>
        <translation>Ohne Definition übernommen: %L1 Einträge.</translation>
    </message>
</context>
<context>
    <name>lexicard::StarterLists</name>
    <message>
        <source>The starter list &quot;%1&quot; could not be read: %2</source>
        <translation>Die Startliste „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The starter list could not be written to &quot;%1&quot;: %2</source>
        <translation>Die Startliste konnte nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>lexicard::UnsavedList</name>
    <message>
        <source>The changes to &quot;%1&quot; have not been saved.

Discard them and open another list?</source>
        <translation>Die Änderungen an „%1“ wurden nicht gespeichert.

Verwerfen und eine andere Liste öffnen?</translation>
    </message>
    <message>
        <source>The changes to the open list have not been saved.

Discard them and open another list?</source>
        <translation>Die Änderungen an der geöffneten Liste wurden nicht gespeichert.

Verwerfen und eine andere Liste öffnen?</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Wortlisten-Editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>&amp;Rechenaufgaben hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The picture list %1 is saved.</source>
        <translation>Die Bilderliste %1 ist gespeichert.</translation>
    </message>
    <message>
        <source>Enter starts a new line; Ctrl+Enter stores the entry, as OK does.</source>
        <translation>Eingabe beginnt eine neue Zeile; Strg+Eingabe übernimmt den Eintrag wie OK.</translation>
    </message>
    <message>
        <source>A list holds at most %1 entries. Delete an entry before you add another.</source>
        <translation>Eine Liste fasst höchstens %1 Einträge. Löschen Sie einen Eintrag, bevor Sie einen weiteren hinzufügen.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Diese Wortliste enthält keine Wörter. Sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Wollen Sie wirklich beenden, ohne die Änderungen zu speichern?</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Fehler beim Laden der Datei.</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>Dies ist keine Wortliste. Der Wortlisten-Editor wird geschlossen.</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Listendatei</translation>
    </message>
    <message>
        <source>Find a word</source>
        <translation>Wort suchen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Wort</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Defi&amp;nition</source>
        <translation>Defi&amp;nition</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Cancel and close</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Sprache der Wörter</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor/EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Eingabe zurücknehmen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor/FileMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>In &amp;alphabetischer Reihenfolge speichern</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>In &amp;Eingabereihenfolge speichern</translation>
    </message>
    <message>
        <source>Make a &amp;Picture List...</source>
        <translation>Bilder&amp;liste erstellen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Speichern und &amp;beenden</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransfer</name>
    <message>
        <source>%1 is not a word list, nor a word list of an older version. It has been left as it is.</source>
        <translation>%1 ist keine Wortliste und auch keine Wortliste einer älteren Version. Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Transfer Words</source>
        <translation>Wörter übertragen</translation>
    </message>
    <message>
        <source>Delete Words</source>
        <translation>Wörter löschen</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow</name>
    <message>
        <source>Source Word List:</source>
        <translation>Quell-Wortliste:</translation>
    </message>
    <message>
        <source>Source word list file</source>
        <translation>Datei der Quell-Wortliste</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Ziel-Wortliste:</translation>
    </message>
    <message>
        <source>Destination word list file</source>
        <translation>Datei der Ziel-Wortliste</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Wörter übertragen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>Dies ist keine Wortliste. Der Wortlisten-Editor wird geschlossen.</translation>
    </message>
    <message>
        <source>This is not a word list.</source>
        <translation>Dies ist keine Wortliste.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Die Quelldatei muss eine andere sein als die Zieldatei.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Die Zieldatei muss eine andere sein als die Quelldatei.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Sie müssen eine Ziel-Wortliste auswählen.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Sie müssen eine Quell-Wortliste auswählen.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Dieses Wort steht nicht in der Quell-Wortliste.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Diese Wortliste enthält keine Wörter. Sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Wollen Sie wirklich beenden, ohne die Änderungen zu speichern?</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow/FileMenu</name>
    <message>
        <source>&amp;Open Source Word List</source>
        <translation>&amp;Quell-Wortliste öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Ziel-Wortliste öffnen</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>In &amp;alphabetischer Reihenfolge speichern</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>In &amp;Eingabereihenfolge speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Speichern und &amp;beenden</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow/HelpMenu</name>
    <message>
        <source>Word Transfer &amp;Help</source>
        <translation>&amp;Hilfe zum Übertragen von Wörtern</translation>
    </message>
</context>
</TS>
