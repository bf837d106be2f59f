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
    <name>lexicard::AnkiDeck</name>
    <message>
        <source>&quot;%1&quot; cannot be opened as a deck: %2</source>
        <translation>„%1“ kann nicht als Kartenstapel geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the package is damaged (%1).</source>
        <translation>das Paket ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>the package holds more than %L1 files.</source>
        <translation>das Paket enthält mehr als %L1 Dateien.</translation>
    </message>
    <message>
        <source>the package is damaged (&quot;%1&quot;).</source>
        <translation>das Paket ist beschädigt („%1“).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would take more than %L2 MB once uncompressed.</source>
        <translation>„%1“ würde entpackt mehr als %L2 MB belegen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed more than %L2 times, as no deck is (a zip bomb?).</source>
        <translation>„%1“ ist mehr als %L2-fach komprimiert, wie es kein Kartenstapel ist (eine Zip-Bombe?).</translation>
    </message>
    <message>
        <source>its files would take more than %L1 MB once uncompressed.</source>
        <translation>seine Dateien würden entpackt mehr als %L1 MB belegen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>„%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2).</source>
        <translation>„%1“ ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (its size is not the one stated).</source>
        <translation>„%1“ ist beschädigt (seine Größe ist nicht die angegebene).</translation>
    </message>
    <message>
        <source>its media list is damaged.</source>
        <translation>seine Medienliste ist beschädigt.</translation>
    </message>
    <message>
        <source>its media map is damaged.</source>
        <translation>seine Medientabelle ist beschädigt.</translation>
    </message>
    <message>
        <source>its collection cannot be opened (%1).</source>
        <translation>seine Sammlung kann nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>its collection is not a database.</source>
        <translation>seine Sammlung ist keine Datenbank.</translation>
    </message>
    <message>
        <source>reading its collection took more than a minute.</source>
        <translation>das Lesen seiner Sammlung dauerte länger als eine Minute.</translation>
    </message>
    <message>
        <source>its collection holds a value larger than a deck holds.</source>
        <translation>seine Sammlung enthält einen Wert, der größer ist, als ein Kartenstapel fasst.</translation>
    </message>
    <message>
        <source>its collection is damaged (%1).</source>
        <translation>seine Sammlung ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>it holds more than %L1 decks.</source>
        <translation>es enthält mehr als %L1 Kartenstapel.</translation>
    </message>
    <message>
        <source>its collection holds no decks.</source>
        <translation>seine Sammlung enthält keine Kartenstapel.</translation>
    </message>
    <message>
        <source>it holds a field of more than %L1 characters, more than a word list can hold. No entries were taken.</source>
        <translation>es enthält ein Feld mit mehr als %L1 Zeichen, mehr als eine Wortliste fassen kann. Es wurden keine Einträge übernommen.</translation>
    </message>
    <message>
        <source>its collection holds no notes (it is not a deck).</source>
        <translation>seine Sammlung enthält keine Notizen (es ist kein Kartenstapel).</translation>
    </message>
    <message>
        <source>it holds more cards than a deck can.</source>
        <translation>es enthält mehr Karten, als ein Kartenstapel haben kann.</translation>
    </message>
    <message>
        <source>it holds more than %L1 notes.</source>
        <translation>es enthält mehr als %L1 Notizen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its collection</source>
        <translation>„%1“: seine Sammlung</translation>
    </message>
    <message>
        <source>the package holds no collection.</source>
        <translation>das Paket enthält keine Sammlung.</translation>
    </message>
    <message>
        <source>no private copy could be made (%1).</source>
        <translation>es konnte keine private Kopie angelegt werden (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its media list</source>
        <translation>„%1“: seine Medienliste</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the picture &quot;%2&quot;</source>
        <translation>„%1“: das Bild „%2“</translation>
    </message>
    <message>
        <source>its pictures would take more than %L1 MB.</source>
        <translation>seine Bilder würden mehr als %L1 MB belegen.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB.</source>
        <translation>es ist größer als %L1 MB.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>es kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>no private copy could be made.</source>
        <translation>es konnte keine private Kopie angelegt werden.</translation>
    </message>
    <message>
        <source>it is neither a deck package nor a collection.</source>
        <translation>es ist weder ein Kartenstapel-Paket noch eine Sammlung.</translation>
    </message>
    <message>
        <source>The file holds no deck called &quot;%1&quot;.</source>
        <translation>Die Datei enthält keinen Kartenstapel namens „%1“.</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>Die Datei enthält mehr als %L1 Einträge, mehr als eine Wortliste fassen kann. Es wurden keine Einträge übernommen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>Das Bild „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 would take more than %L2 MB once uncompressed.</source>
        <translation>%1 würde entpackt mehr als %L2 MB belegen.</translation>
    </message>
    <message>
        <source>%1 is cut short.</source>
        <translation>%1 ist abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>lexicard::AnkiDeckWriter</name>
    <message>
        <source>The deck &quot;%1&quot; cannot be written: %2</source>
        <translation>Der Kartenstapel „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read (%2).</source>
        <translation>das Bild „%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; cannot be written</source>
        <translation>Der Kartenstapel „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no temporary folder could be made.</source>
        <translation>es konnte kein temporärer Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>the package cannot be made.</source>
        <translation>das Paket kann nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>lexicard::CardSize</name>
    <message>
        <source>3 × 5 in</source>
        <translation>3 × 5 Zoll</translation>
    </message>
    <message>
        <source>4 × 6 in</source>
        <translation>4 × 6 Zoll</translation>
    </message>
    <message>
        <source>2 × 3.5 in</source>
        <translation>2 × 3,5 Zoll</translation>
    </message>
    <message>
        <source>A7 (74 × 105 mm)</source>
        <translation>A7 (74 × 105 mm)</translation>
    </message>
    <message>
        <source>A6 (105 × 148 mm)</source>
        <translation>A6 (105 × 148 mm)</translation>
    </message>
    <message>
        <source>Cards of %1 × %2 mm do not fit on paper of %3 × %4 mm.</source>
        <translation>Karten von %1 × %2 mm passen nicht auf Papier von %3 × %4 mm.</translation>
    </message>
</context>
<context>
    <name>lexicard::DocumentBuilder</name>
    <message>
        <source>Text runs over 1 card, first on page %1, row %2, column %3 (&quot;%4&quot;); Format can shrink it to fit.</source>
        <translation>Text läuft auf 1 Karte über, zuerst auf Seite %1, Zeile %2, Spalte %3 („%4“); unter „Format“ lässt er sich passend verkleinern.</translation>
    </message>
    <message>
        <source>Text runs over %1 cards, first on page %2, row %3, column %4 (&quot;%5&quot;); Format can shrink it to fit.</source>
        <translation>Text läuft auf %1 Karten über, zuerst auf Seite %2, Zeile %3, Spalte %4 („%5“); unter „Format“ lässt er sich passend verkleinern.</translation>
    </message>
</context>
<context>
    <name>lexicard::FontForm</name>
    <message>
        <source>Flash card fronts</source>
        <translation>Vorderseiten der Karteikarten</translation>
    </message>
    <message>
        <source>Flash card backs</source>
        <translation>Rückseiten der Karteikarten</translation>
    </message>
    <message>
        <source>Bingo cards</source>
        <translation>Bingokarten</translation>
    </message>
    <message>
        <source>Bingo title
</source>
        <translation>Bingo-Titel
</translation>
    </message>
    <message>
        <source>Call cards
</source>
        <translation>Aufrufkarten
</translation>
    </message>
    <message>
        <source>Call list
</source>
        <translation>Aufrufliste
</translation>
    </message>
    <message>
        <source>Bingo Column Letter
</source>
        <translation>Spaltenbuchstabe beim Bingo
</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Click the Change Font command to change the font for flash card fronts, flash card backs, bingo cards, bingo title, call cards, or call list.</source>
        <translation>Klicken Sie auf „Schrift ändern“, um die Schrift der Vorder- oder Rückseiten der Karteikarten, der Bingokarten, des Bingo-Titels, der Aufrufkarten oder der Aufrufliste zu ändern.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 sample</source>
        <translation>Muster: %1</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Change Font: %1</source>
        <translation>Schrift ändern: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::FormatDialog</name>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>centemeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Flashcard front</source>
        <translation>Vorderseite der Karteikarte</translation>
    </message>
    <message>
        <source>Flashcard front line width</source>
        <translation>Linienstärke der Vorderseite</translation>
    </message>
    <message>
        <source>Flashcard front sample line</source>
        <translation>Musterlinie der Vorderseite</translation>
    </message>
    <message>
        <source>Flashcard back</source>
        <translation>Rückseite der Karteikarte</translation>
    </message>
    <message>
        <source>Flashcard back line width</source>
        <translation>Linienstärke der Rückseite</translation>
    </message>
    <message>
        <source>Flashcard back sample line</source>
        <translation>Musterlinie der Rückseite</translation>
    </message>
    <message>
        <source>Bingo card</source>
        <translation>Bingokarte</translation>
    </message>
    <message>
        <source>Bingo card line width</source>
        <translation>Linienstärke der Bingokarte</translation>
    </message>
    <message>
        <source>Bingo card sample line</source>
        <translation>Musterlinie der Bingokarte</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Aufrufkarte</translation>
    </message>
    <message>
        <source>Call card line width</source>
        <translation>Linienstärke der Aufrufkarte</translation>
    </message>
    <message>
        <source>Call card sample line</source>
        <translation>Musterlinie der Aufrufkarte</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Margin unit</source>
        <translation>Einheit der Ränder</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Flash Card Alignment </source>
        <translation>Ausrichtung der Karteikarten </translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>Shift front sides left</source>
        <translation>Vorderseiten nach links verschieben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>Shift front sides right</source>
        <translation>Vorderseiten nach rechts verschieben</translation>
    </message>
    <message>
        <source>Shift amount</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Shift unit</source>
        <translation>Einheit der Verschiebung</translation>
    </message>
    <message>
        <source>Shift front sides</source>
        <translation>Vorderseiten verschieben</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>Innenabstand der Felder</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Innenabstand der Felder</translation>
    </message>
    <message>
        <source>Cell padding unit</source>
        <translation>Einheit des Innenabstands</translation>
    </message>
    <message>
        <source>Flash Card Size</source>
        <translation>Größe der Karteikarten</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Card width in mm</source>
        <translation>Kartenbreite in mm</translation>
    </message>
    <message>
        <source>Card height in mm</source>
        <translation>Kartenhöhe in mm</translation>
    </message>
    <message>
        <source>Card layout</source>
        <translation>Kartenanordnung</translation>
    </message>
    <message>
        <source>Card si&amp;ze</source>
        <translation>Karten&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Bingokarten</translation>
    </message>
    <message>
        <source>Bingo cards to a sheet</source>
        <translation>Bingokarten pro Blatt</translation>
    </message>
    <message>
        <source>One card to a sheet</source>
        <translation>Eine Karte pro Blatt</translation>
    </message>
    <message>
        <source>One card filling the sheet</source>
        <translation>Eine Karte füllt das Blatt</translation>
    </message>
    <message>
        <source>Two cards to a sheet</source>
        <translation>Zwei Karten pro Blatt</translation>
    </message>
    <message>
        <source>Four cards to a sheet</source>
        <translation>Vier Karten pro Blatt</translation>
    </message>
    <message>
        <source>A card filling the sheet has larger text; two or four to a sheet save paper</source>
        <translation>Eine Karte auf dem ganzen Blatt hat größere Schrift; zwei oder vier pro Blatt sparen Papier</translation>
    </message>
    <message>
        <source>&amp;Bingo cards</source>
        <translation>B&amp;ingokarten</translation>
    </message>
    <message>
        <source>Shrink text that does not fit its card</source>
        <translation>Text verkleinern, der nicht auf seine Karte passt</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Short marks outside the flash card grid at every card edge, on fronts and backs, to cut the sheets along</source>
        <translation>Kurze Markierungen außerhalb des Kartenrasters an jeder Kartenkante, auf Vorder- und Rückseiten, zum Zuschneiden der Blätter</translation>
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
        <source>Please enter postitive numbers in the boxes</source>
        <translation>Bitte geben Sie in die Felder positive Zahlen ein</translation>
    </message>
    <message>
        <source>The format could not be saved.</source>
        <translation>Das Format konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>A card size is chosen from the preview of a flash card set.</source>
        <translation>Die Kartengröße wird in der Vorschau eines Karteikarten-Satzes gewählt.</translation>
    </message>
    <message>
        <source>Rows and columns as the main window sets them.</source>
        <translation>Zeilen und Spalten wie im Hauptfenster eingestellt.</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 10 to 1000 mm.</source>
        <translation>Bitte geben Sie eine Breite und eine Höhe von 10 bis 1000 mm ein.</translation>
    </message>
    <message>
        <source>%1 row × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 Zeile × %2 Spalte auf Papier %3, durch die Ränder zentriert.</translation>
    </message>
    <message>
        <source>%1 row × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 Zeile × %2 Spalten auf Papier %3, durch die Ränder zentriert.</translation>
    </message>
    <message>
        <source>%1 rows × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 Zeilen × %2 Spalte auf Papier %3, durch die Ränder zentriert.</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 Zeilen × %2 Spalten auf Papier %3, durch die Ränder zentriert.</translation>
    </message>
    <message>
        <source>Please enter a positive integer</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein</translation>
    </message>
</context>
<context>
    <name>lexicard::HandPrinting</name>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Nehmen Sie das bedruckte Blatt aus dem Drucker, die letzte Seite oben, und wenden Sie den Stapel über seine kurze Kante, sodass die erste Seite oben liegt. Legen Sie ihn wieder so ins Papierfach, dass der Drucker auf die leeren Seiten druckt. Die Rückseiten werden von der ersten bis zur letzten Seite gedruckt.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Nehmen Sie das bedruckte Blatt aus dem Drucker, die letzte Seite oben, und wenden Sie den Stapel über seine lange Kante, sodass die erste Seite oben liegt. Legen Sie ihn wieder so ins Papierfach, dass der Drucker auf die leeren Seiten druckt. Die Rückseiten werden von der ersten bis zur letzten Seite gedruckt.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Nehmen Sie die %1 bedruckten Blätter aus dem Drucker, die letzte Seite oben, und wenden Sie den Stapel über seine kurze Kante, sodass die erste Seite oben liegt. Legen Sie ihn wieder so ins Papierfach, dass der Drucker auf die leeren Seiten druckt. Die Rückseiten werden von der ersten bis zur letzten Seite gedruckt.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Nehmen Sie die %1 bedruckten Blätter aus dem Drucker, die letzte Seite oben, und wenden Sie den Stapel über seine lange Kante, sodass die erste Seite oben liegt. Legen Sie ihn wieder so ins Papierfach, dass der Drucker auf die leeren Seiten druckt. Die Rückseiten werden von der ersten bis zur letzten Seite gedruckt.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>Nehmen Sie das bedruckte Blatt so aus dem Drucker, wie es liegt, die letzte Seite oben, und legen Sie es ohne die Reihenfolge zu ändern wieder ins Papierfach, sodass der Drucker auf die leeren Seiten druckt. Die Rückseiten werden von der letzten bis zur ersten Seite gedruckt.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>Nehmen Sie die %1 bedruckten Blätter so aus dem Drucker, wie sie liegen, die letzte Seite oben, und legen Sie sie ohne die Reihenfolge zu ändern wieder ins Papierfach, sodass der Drucker auf die leeren Seiten druckt. Die Rückseiten werden von der letzten bis zur ersten Seite gedruckt.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their short edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> Die Rückseiten sind für Blätter angelegt, die über die kurze Kante gewendet werden: Stehen sie auf dem Kopf, wählen Sie in der Druckereinrichtung die andere Kante.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their long edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> Die Rückseiten sind für Blätter angelegt, die über die lange Kante gewendet werden: Stehen sie auf dem Kopf, wählen Sie in der Druckereinrichtung die andere Kante.</translation>
    </message>
</context>
<context>
    <name>lexicard::JobPrinterChoice</name>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available, and no other printer is installed. Do you want to save the pages as PDF files instead?</source>
        <translation>Der in der Druckereinrichtung gewählte Drucker „%1“ ist nicht verfügbar, und es ist kein anderer Drucker installiert. Möchten Sie die Seiten stattdessen als PDF-Dateien speichern?</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available. Do you want to print on &quot;%2&quot; instead?</source>
        <translation>Der in der Druckereinrichtung gewählte Drucker „%1“ ist nicht verfügbar. Möchten Sie stattdessen auf „%2“ drucken?</translation>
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
    <name>lexicard::LegacyConversion</name>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1 (the folder for the program&apos;s own files could not be made, so the backup is kept beside the list)</source>
        <translation>Diese Datei scheint nicht im aktuellen Wortlistenformat vorzuliegen. Sie stammt vielleicht aus einer älteren Version von Norvale Ropewalk oder Gridlore. Das Programm versucht, sie automatisch zu aktualisieren. Eine Sicherungskopie wird als %1 gespeichert. Treten nach dieser Aktualisierung Fehler auf, beenden Sie das Programm und stellen Sie Ihre alte Datei aus %1 wieder her (der Ordner für die Dateien des Programms konnte nicht angelegt werden, daher liegt die Sicherung neben der Liste)</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1</source>
        <translation>Diese Datei scheint nicht im aktuellen Wortlistenformat vorzuliegen. Sie stammt vielleicht aus einer älteren Version von Norvale Ropewalk oder Gridlore. Das Programm versucht, sie automatisch zu aktualisieren. Eine Sicherungskopie wird als %1 gespeichert. Treten nach dieser Aktualisierung Fehler auf, beenden Sie das Programm und stellen Sie Ihre alte Datei aus %1 wieder her</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path/File access error: </source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: </translation>
    </message>
    <message>
        <source>A backup copy could not be saved as %1 (%2), so the file was not updated.</source>
        <translation>Es konnte keine Sicherungskopie als %1 gespeichert werden (%2), daher wurde die Datei nicht aktualisiert.</translation>
    </message>
    <message>
        <source>Overflow: the file holds %1 records, more than a list can hold</source>
        <translation>Überlauf: Die Datei enthält %1 Datensätze, mehr als eine Liste fassen kann</translation>
    </message>
</context>
<context>
    <name>lexicard::ListDocument</name>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Subscript out of range: the list says it holds %1 entries</source>
        <translation>Index außerhalb des gültigen Bereichs: Die Liste gibt an, %1 Einträge zu enthalten</translation>
    </message>
    <message>
        <source>Subscript out of range: the file holds more entries than its count of %1</source>
        <translation>Index außerhalb des gültigen Bereichs: Die Datei enthält mehr Einträge als die angegebenen %1</translation>
    </message>
    <message>
        <source>Invalid property value: the list holds no entries</source>
        <translation>Ungültiger Eigenschaftswert: Die Liste enthält keine Einträge</translation>
    </message>
</context>
<context>
    <name>lexicard::ListEntry</name>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>lexicard::ListFileFormat</name>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ungültiger Dateiname oder ungültige Dateinummer</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>the file is larger than 64 MB and cannot be a list</source>
        <translation>die Datei ist größer als 64 MB und kann keine Liste sein</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Overflow: the number %1 does not fit</source>
        <translation>Überlauf: Die Zahl %1 passt nicht</translation>
    </message>
</context>
<context>
    <name>lexicard::ListImport</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>„%1“ kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>The file holds %1. No entries were taken.</source>
        <translation>Die Datei enthält %1. Es wurden keine Einträge übernommen.</translation>
    </message>
    <message>
        <source>a field of more than %L1 characters, more than a word list can hold</source>
        <translation>ein Feld mit mehr als %L1 Zeichen, mehr als eine Wortliste fassen kann</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep (line %L2)</source>
        <translation>Elemente, die tiefer als %L1 Ebenen verschachtelt sind (Zeile %L2)</translation>
    </message>
    <message>
        <source>The vocabulary document is damaged at line %1: %2</source>
        <translation>Das Vokabeldokument ist in Zeile %1 beschädigt: %2</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Kommagetrennte Werte</translation>
    </message>
    <message>
        <source>Tab-separated text</source>
        <translation>Tabulatorgetrennter Text</translation>
    </message>
    <message>
        <source>Flash card program text export</source>
        <translation>Textexport eines Karteikartenprogramms</translation>
    </message>
    <message>
        <source>KDE vocabulary document (KVTML)</source>
        <translation>KDE-Vokabeldokument (KVTML)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>it is not a text file.</source>
        <translation>es ist keine Textdatei.</translation>
    </message>
    <message>
        <source>it is an XML file, but not a vocabulary document.</source>
        <translation>es ist eine XML-Datei, aber kein Vokabeldokument.</translation>
    </message>
    <message>
        <source>no rows of a word and a definition were found (comma- or tab-separated text, or a KVTML vocabulary document).</source>
        <translation>es wurden keine Zeilen mit einem Wort und einer Definition gefunden (komma- oder tabulatorgetrennter Text oder ein KVTML-Vokabeldokument).</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>Die Datei enthält mehr als %L1 Einträge, mehr als eine Wortliste fassen kann. Es wurden keine Einträge übernommen.</translation>
    </message>
</context>
<context>
    <name>lexicard::ListWriters</name>
    <message>
        <source>Overflow: a list holds at most %1 entries</source>
        <translation>Überlauf: Eine Liste enthält höchstens %1 Einträge</translation>
    </message>
    <message>
        <source>Overflow: the word of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Überlauf: Das Wort von „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>Overflow: the definition of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Überlauf: Die Definition von „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>Overflow: the caption of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Überlauf: Die Bildunterschrift von „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>Overflow: the picture path of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Überlauf: Der Bildpfad von „%1“ ist länger als %2 Zeichen</translation>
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
<context>
    <name>lexicard::Output</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 (%2)</translation>
    </message>
    <message>
        <source>Invalid procedure call: no pages %1 to %2 in the document</source>
        <translation>Ungültiger Prozeduraufruf: Seiten %1 bis %2 gibt es im Dokument nicht</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Invalid procedure call: no page %1 in the document</source>
        <translation>Ungültiger Prozeduraufruf: Seite %1 gibt es im Dokument nicht</translation>
    </message>
    <message>
        <source>A page of %L1 x %L2 pixels at %3 dpi is larger than a page picture can be (%L4 pixels): choose a lower resolution or a smaller paper.</source>
        <translation>Eine Seite von %L1 x %L2 Pixeln bei %3 dpi ist größer, als ein Seitenbild sein kann (%L4 Pixel): Wählen Sie eine niedrigere Auflösung oder ein kleineres Papier.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>das Bild konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>lexicard::PageBuilder</name>
    <message>
        <source>Processing bingo card %1 of %2</source>
        <translation>Bingokarte %1 von %2 wird erstellt</translation>
    </message>
    <message>
        <source>Processing bingo card sheet %1 of %2</source>
        <translation>Bingokarten-Blatt %1 von %2 wird erstellt</translation>
    </message>
    <message>
        <source>Processing call card page %1 of %2</source>
        <translation>Seite %1 von %2 der Aufrufkarten wird erstellt</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Processing call list</source>
        <translation>Aufrufliste wird erstellt</translation>
    </message>
    <message>
        <source>Processing front of page %1 of %2</source>
        <translation>Vorderseite von Seite %1 von %2 wird erstellt</translation>
    </message>
    <message>
        <source>Processing back of page %1 of %2</source>
        <translation>Rückseite von Seite %1 von %2 wird erstellt</translation>
    </message>
    <message>
        <source>%1. Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1. „Ja“ zeigt jedes fehlende Bild als Rahmen mit seinem Dateinamen.</translation>
    </message>
    <message>
        <source>%1 (and 1 more picture of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (und 1 weiteres Bild dieses Satzes). „Ja“ zeigt jedes fehlende Bild als Rahmen mit seinem Dateinamen.</translation>
    </message>
    <message>
        <source>%1 (and %2 more pictures of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (und %2 weitere Bilder dieses Satzes). „Ja“ zeigt jedes fehlende Bild als Rahmen mit seinem Dateinamen.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Overflow: the left margin of %1 %2 is larger than any page</source>
        <translation>Überlauf: Der linke Rand von %1 %2 ist größer als jede Seite</translation>
    </message>
    <message>
        <source>Overflow: the top margin of %1 %2 is larger than any page</source>
        <translation>Überlauf: Der obere Rand von %1 %2 ist größer als jede Seite</translation>
    </message>
    <message>
        <source>Overflow: the right margin of %1 %2 is larger than any page</source>
        <translation>Überlauf: Der rechte Rand von %1 %2 ist größer als jede Seite</translation>
    </message>
    <message>
        <source>Overflow: the bottom margin of %1 %2 is larger than any page</source>
        <translation>Überlauf: Der untere Rand von %1 %2 ist größer als jede Seite</translation>
    </message>
    <message>
        <source>Invalid property value: the left and right margins (%1 %3 together) leave no room on a page %2 %3 wide. Make them smaller in the Format dialog.</source>
        <translation>Ungültiger Eigenschaftswert: Der linke und der rechte Rand (zusammen %1 %3) lassen auf einer %2 %3 breiten Seite keinen Platz. Verkleinern Sie sie im Dialog „Format“.</translation>
    </message>
    <message>
        <source>Invalid property value: the top and bottom margins (%1 %3 together) leave no room on a page %2 %3 high. Make them smaller in the Format dialog.</source>
        <translation>Ungültiger Eigenschaftswert: Der obere und der untere Rand (zusammen %1 %3) lassen auf einer %2 %3 hohen Seite keinen Platz. Verkleinern Sie sie im Dialog „Format“.</translation>
    </message>
    <message>
        <source>Invalid property value: a cell padding of %1 twips leaves no room in cells of %2 × %3 twips. Make the padding smaller in the Format dialog, or use fewer rows or columns.</source>
        <translation>Ungültiger Eigenschaftswert: Ein Innenabstand von %1 Twips lässt in Feldern von %2 × %3 Twips keinen Platz. Verkleinern Sie ihn im Dialog „Format“ oder verwenden Sie weniger Zeilen oder Spalten.</translation>
    </message>
    <message>
        <source>Overflow: the front side shift of %1 %2 is larger than any page</source>
        <translation>Überlauf: Die Verschiebung der Vorderseiten von %1 %2 ist größer als jede Seite</translation>
    </message>
    <message>
        <source>Overflow: the cell padding of %1 %2 is larger than any page</source>
        <translation>Überlauf: Der Innenabstand der Felder von %1 %2 ist größer als jede Seite</translation>
    </message>
</context>
<context>
    <name>lexicard::PageView</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>lexicard::PaperSetup</name>
    <message>
        <source>&amp;Two-Sided Printing...</source>
        <translation>&amp;Beidseitiger Druck...</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>No printer is installed: pages are printed to PDF files. Choose the paper they are made for.</source>
        <translation>Es ist kein Drucker installiert: Die Seiten werden in PDF-Dateien gedruckt. Wählen Sie das Papier, für das sie bestimmt sind.</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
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
    <name>lexicard::PastedList</name>
    <message>
        <source>Type the separator between term and definition.</source>
        <translation>Geben Sie das Trennzeichen zwischen Begriff und Definition ein.</translation>
    </message>
    <message>
        <source>Type the separator between rows.</source>
        <translation>Geben Sie das Trennzeichen zwischen den Zeilen ein.</translation>
    </message>
    <message>
        <source>The text holds a field of more than %L1 characters, more than a word list can hold.</source>
        <translation>Der Text enthält ein Feld mit mehr als %L1 Zeichen, mehr als eine Wortliste fassen kann.</translation>
    </message>
    <message>
        <source>The text holds more than %L1 entries, more than a word list can hold.</source>
        <translation>Der Text enthält mehr als %L1 Einträge, mehr als eine Wortliste fassen kann.</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfFiles</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Die Datei „%1“ ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>The PDF file was saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>Die PDF-Datei wurde im Ordner
%1
gespeichert.

%2

Möchten Sie den Ordner öffnen?</translation>
    </message>
    <message>
        <source>The PDF files were saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>Die PDF-Dateien wurden im Ordner
%1
gespeichert.

%2

Möchten Sie den Ordner öffnen?</translation>
    </message>
    <message>
        <source>Lexicard flash cards.pdf</source>
        <translation>Lexicard Karteikarten.pdf</translation>
    </message>
    <message>
        <source>Lexicard bingo cards.pdf</source>
        <translation>Lexicard Bingokarten.pdf</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saving PDF...</source>
        <translation>PDF wird gespeichert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saving PDF: page %1 of %2</source>
        <translation>PDF wird gespeichert: Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfJobPrinter</name>
    <message>
        <source>Choose a folder for the PDF files</source>
        <translation>Wählen Sie einen Ordner für die PDF-Dateien</translation>
    </message>
</context>
<context>
    <name>lexicard::Pictures</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>Ungültiges Bild: %1 (%2)</translation>
    </message>
    <message>
        <source>the bitmap file is cut short</source>
        <translation>die Bitmap-Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is too large</source>
        <translation>%1 × %2 Pixel sind zu groß</translation>
    </message>
    <message>
        <source>compressed drawings (SVGZ) are not read</source>
        <translation>komprimierte Zeichnungen (SVGZ) werden nicht gelesen</translation>
    </message>
    <message>
        <source>the drawing holds %1</source>
        <translation>die Zeichnung enthält %1</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep</source>
        <translation>Elemente, die tiefer als %L1 Ebenen verschachtelt sind</translation>
    </message>
    <message>
        <source>not a readable SVG drawing</source>
        <translation>keine lesbare SVG-Zeichnung</translation>
    </message>
    <message>
        <source>the drawing has no usable size</source>
        <translation>die Zeichnung hat keine brauchbare Größe</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the metafile has no usable size</source>
        <translation>die Metadatei hat keine brauchbare Größe</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>die Metadatei konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>not a Windows metafile</source>
        <translation>keine Windows-Metadatei</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>unbekanntes Format</translation>
    </message>
    <message>
        <source>the file name holds a NUL character</source>
        <translation>der Dateiname enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>Zugriff verweigert: %1 (%2)</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 (%2)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <translation>die Bilddaten sind beschädigt</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>the picture holds more data than its size needs</source>
        <translation>das Bild enthält mehr Daten, als seine Größe braucht</translation>
    </message>
    <message>
        <source>the metafile ends inside a record</source>
        <translation>die Metadatei endet mitten in einem Datensatz</translation>
    </message>
    <message>
        <source>a bitmap record is cut short</source>
        <translation>ein Bitmap-Datensatz ist abgeschnitten</translation>
    </message>
    <message>
        <source>a bitmap record has an unknown header</source>
        <translation>ein Bitmap-Datensatz hat einen unbekannten Kopf</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible size</source>
        <translation>ein Bitmap-Datensatz hat eine unmögliche Größe</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible colour depth</source>
        <translation>ein Bitmap-Datensatz hat eine unmögliche Farbtiefe</translation>
    </message>
    <message>
        <source>a compressed bitmap record is not supported</source>
        <translation>ein komprimierter Bitmap-Datensatz wird nicht unterstützt</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible palette</source>
        <translation>ein Bitmap-Datensatz hat eine unmögliche Palette</translation>
    </message>
    <message>
        <source>a bitmap record holds fewer bits than its picture needs</source>
        <translation>ein Bitmap-Datensatz enthält weniger Bits, als sein Bild braucht</translation>
    </message>
    <message>
        <source>a record holds less than it says</source>
        <translation>ein Datensatz enthält weniger, als er angibt</translation>
    </message>
    <message>
        <source>a text record has a negative length</source>
        <translation>ein Text-Datensatz hat eine negative Länge</translation>
    </message>
    <message>
        <source>the metafile header is cut short</source>
        <translation>der Kopf der Metadatei ist abgeschnitten</translation>
    </message>
    <message>
        <source>the metafile gives no units per inch</source>
        <translation>die Metadatei gibt keine Einheiten pro Zoll an</translation>
    </message>
    <message>
        <source>the metafile&apos;s picture box is empty</source>
        <translation>der Bildrahmen der Metadatei ist leer</translation>
    </message>
    <message>
        <source>no metafile header</source>
        <translation>kein Metadatei-Kopf</translation>
    </message>
    <message>
        <source>the metafile has too many records</source>
        <translation>die Metadatei hat zu viele Datensätze</translation>
    </message>
    <message>
        <source>the metafile has no end record</source>
        <translation>die Metadatei hat keinen Endedatensatz</translation>
    </message>
    <message>
        <source>a record&apos;s size runs past the end of the file</source>
        <translation>die Größe eines Datensatzes reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>the metafile reader could not start</source>
        <translation>der Metadatei-Leser konnte nicht starten</translation>
    </message>
    <message>
        <source>the metafile could not be opened</source>
        <translation>die Metadatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the metafile could not be read</source>
        <translation>die Metadatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the metafile draws nothing of any size</source>
        <translation>die Metadatei zeichnet nichts von einer Größe</translation>
    </message>
</context>
<context>
    <name>lexicard::Preview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Wörter aufrufen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>Druckvorschau: Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 quer</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Anzahl der Exemplare:</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Anzahl der Exemplare</translation>
    </message>
    <message>
        <source>Print front sheets</source>
        <translation>Vorderseiten drucken</translation>
    </message>
    <message>
        <source>Print back sheets</source>
        <translation>Rückseiten drucken</translation>
    </message>
    <message>
        <source>Print bingo cards</source>
        <translation>Bingokarten drucken</translation>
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
        <source>Print fronts and backs as one double-sided job</source>
        <translation>Vorder- und Rückseiten als einen beidseitigen Auftrag drucken</translation>
    </message>
    <message>
        <source>Print fronts and backs by hand</source>
        <translation>Vorder- und Rückseiten von Hand drucken</translation>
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
        <source>Printing page %1 of %2</source>
        <translation>Seite %1 von %2 wird gedruckt</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintPlan</name>
    <message>
        <source>Lexicard front pages copy %1</source>
        <translation>Lexicard Vorderseiten Exemplar %1</translation>
    </message>
    <message>
        <source>Lexicard back pages copy %1</source>
        <translation>Lexicard Rückseiten Exemplar %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Lexicard front and back pages copy %1</source>
        <translation>Lexicard Vorder- und Rückseiten Exemplar %1</translation>
    </message>
    <message>
        <source>Lexicard bingo cards copy %1</source>
        <translation>Lexicard Bingokarten Exemplar %1</translation>
    </message>
    <message>
        <source>Lexicard call cards copy %1</source>
        <translation>Lexicard Aufrufkarten Exemplar %1</translation>
    </message>
    <message>
        <source>Lexicard call list copy %1</source>
        <translation>Lexicard Aufrufliste Exemplar %1</translation>
    </message>
    <message>
        <source>%1: pages %2 to %3 are not in the document of %4 pages</source>
        <translation>%1: Die Seiten %2 bis %3 sind nicht im Dokument mit %4 Seiten</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintSurface</name>
    <message>
        <source>Invalid property value: font name &quot;%1...&quot; (%2 characters)</source>
        <translation>Ungültiger Eigenschaftswert: Schriftname „%1...“ (%2 Zeichen)</translation>
    </message>
    <message>
        <source>Type mismatch: font size &quot;%1&quot;</source>
        <translation>Typen unverträglich: Schriftgröße „%1“</translation>
    </message>
    <message>
        <source>Invalid property value: font size %1</source>
        <translation>Ungültiger Eigenschaftswert: Schriftgröße %1</translation>
    </message>
    <message>
        <source>Type mismatch: font bold &quot;%1&quot;</source>
        <translation>Typen unverträglich: Schrift fett „%1“</translation>
    </message>
    <message>
        <source>Type mismatch: font italic &quot;%1&quot;</source>
        <translation>Typen unverträglich: Schrift kursiv „%1“</translation>
    </message>
    <message>
        <source>Type mismatch: font underline &quot;%1&quot;</source>
        <translation>Typen unverträglich: Schrift unterstrichen „%1“</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintTheBacks</name>
    <message>
        <source>How to put the stack back</source>
        <translation>So legen Sie den Stapel wieder ein</translation>
    </message>
    <message>
        <source>last page on top, printed side up</source>
        <translation>letzte Seite oben, bedruckte Seite nach oben</translation>
    </message>
    <message>
        <source>last page on top, printed side down</source>
        <translation>letzte Seite oben, bedruckte Seite nach unten</translation>
    </message>
    <message>
        <source>first page on top</source>
        <translation>erste Seite oben</translation>
    </message>
    <message>
        <source>last page on top</source>
        <translation>letzte Seite oben</translation>
    </message>
    <message>
        <source>as it lies</source>
        <translation>so wie er liegt</translation>
    </message>
    <message>
        <source>turn over on the short edge</source>
        <translation>über die kurze Kante wenden</translation>
    </message>
    <message>
        <source>turn over on the long edge</source>
        <translation>über die lange Kante wenden</translation>
    </message>
    <message>
        <source>into the tray</source>
        <translation>ins Papierfach</translation>
    </message>
    <message>
        <source>Print the Backs</source>
        <translation>Rückseiten drucken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>When you print these PDF files, do the printed pages come out of your printer face up, with the printed side on top?</source>
        <translation>Kommen die Seiten beim Drucken dieser PDF-Dateien mit der bedruckten Seite nach oben aus Ihrem Drucker?</translation>
    </message>
    <message>
        <source>Do the printed pages come out of &quot;%1&quot; face up, with the printed side on top?</source>
        <translation>Kommen die Seiten aus „%1“ mit der bedruckten Seite nach oben?</translation>
    </message>
</context>
<context>
    <name>lexicard::SystemJobPrinter</name>
    <message>
        <source>The printer could not print %1.</source>
        <translation>Der Drucker konnte %1 nicht drucken.</translation>
    </message>
    <message>
        <source>The printer %1 could not print %2.</source>
        <translation>Der Drucker %1 konnte %2 nicht drucken.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
</context>
<context>
    <name>lexicard::TwoSidedPrinting</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Two-Sided Printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <source>Settings for PDF files</source>
        <translation>Einstellungen für PDF-Dateien</translation>
    </message>
    <message>
        <source>Settings for the printer &quot;%1&quot;</source>
        <translation>Einstellungen für den Drucker „%1“</translation>
    </message>
    <message>
        <source>Move backs right</source>
        <translation>Rückseiten nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move backs down</source>
        <translation>Rückseiten nach unten verschieben</translation>
    </message>
    <message>
        <source>Move backs &amp;right:</source>
        <translation>Rückseiten nach &amp;rechts:</translation>
    </message>
    <message>
        <source>Move backs &amp;down:</source>
        <translation>Rückseiten nach &amp;unten:</translation>
    </message>
    <message>
        <source>As the back is read; a negative number moves it left or up. The calibration sheet shows how much.</source>
        <translation>So, wie man die Rückseite liest; eine negative Zahl verschiebt sie nach links oder oben. Das Kalibrierblatt zeigt, um wie viel.</translation>
    </message>
    <message>
        <source>Back offset</source>
        <translation>Versatz der Rückseiten</translation>
    </message>
    <message>
        <source>&amp;Long edge</source>
        <translation>&amp;Lange Kante</translation>
    </message>
    <message>
        <source>&amp;Short edge</source>
        <translation>&amp;Kurze Kante</translation>
    </message>
    <message>
        <source>Sheets turn on the</source>
        <translation>Die Blätter werden gewendet über die</translation>
    </message>
    <message>
        <source>Face do&amp;wn</source>
        <translation>Bedruckte Seite nach u&amp;nten</translation>
    </message>
    <message>
        <source>Face &amp;up</source>
        <translation>Bedruckte Seite nach &amp;oben</translation>
    </message>
    <message>
        <source>Printed pages come out (for printing by hand)</source>
        <translation>Gedruckte Seiten kommen heraus (für den Druck von Hand)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print &amp;Calibration Sheet</source>
        <translation>Kalibrierblatt &amp;drucken</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>Lexicard Kalibrierblatt</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet front</source>
        <translation>Lexicard Kalibrierblatt Vorderseite</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet back</source>
        <translation>Lexicard Kalibrierblatt Rückseite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
