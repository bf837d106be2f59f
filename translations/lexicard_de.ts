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
        <source>, </source>
        <comment>between the repeated words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 in your data file.</source>
        <translation>Ihre Datendatei enthält nicht genug Einträge für eine Bingokarte mit %1 mal %2 Feldern. Für eine Karte mit so vielen Zeilen und Spalten brauchen Sie %3, Ihre Datei enthält aber nur %4.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5.</source>
        <translation>Ihre Datendatei enthält nicht genug Einträge für eine Bingokarte mit %1 mal %2 Feldern. Für eine Karte mit so vielen Zeilen und Spalten brauchen Sie %3, Ihre Datei enthält aber nur %4 verschiedene Wörter. Wiederholte Wörter zählen einmal: %5.</translation>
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
    <message>
        <source>Invalid procedure call</source>
        <translation>Ungültiger Prozeduraufruf</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ein-/Ausgabefehler des Geräts</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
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
    <name>lexicard::FormatSettings</name>
    <message>
        <source>flash cards of this size (millimetres, or 3x5in, 4x6in,
2x3.5in, A7, A6), centred on the paper: rows, columns
and margins follow from it</source>
        <translation>Karteikarten dieser Größe (Millimeter oder 3x5in, 4x6in,
2x3.5in, A7, A6), mittig auf dem Papier: Zeilen, Spalten
und Ränder ergeben sich daraus</translation>
    </message>
    <message>
        <source>crop marks outside the flash card grid</source>
        <translation>Schnittmarken außerhalb des Karteikartenrasters</translation>
    </message>
    <message>
        <source>bingo cards to a sheet: 1 (one card filling the sheet),
2 or 4; default: one card as the usual layout has it</source>
        <translation>Bingokarten pro Blatt: 1 (eine Karte füllt das Blatt),
2 oder 4; Standard: eine Karte wie im üblichen Layout</translation>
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
    <name>lexicard::PageSetup</name>
    <message>
        <source>move every back page DX mm right and DY mm down as
the back is read (-10 to 10 each; default: stored
for the output chosen in Printer Setup)</source>
        <translation>jede Rückseite um DX mm nach rechts und DY mm nach unten
verschieben, von der Rückseite aus gesehen (je -10 bis
10; Standard: der für die in Druckereinrichtung
gewählte Ausgabe gespeicherte Wert)</translation>
    </message>
    <message>
        <source>the edge the sheets turn on; short turns every back
page half round (default: stored as above)</source>
        <translation>die Kante, an der die Blätter gewendet werden; short
dreht jede Rückseite um eine halbe Drehung (Standard:
gespeichert wie oben)</translation>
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
Anki-Deck), erkannt wie bei „Liste importieren“. Mit --export allein wird nur die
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
    <name>lexicard::StepTrap</name>
    <message>
        <source>Internal error: %1</source>
        <translation>Interner Fehler: %1</translation>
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
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
