<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BingoCards</name>
    <message>
        <source>Set %1 · Card %2</source>
        <translation>Serie %1 · Tarjeta %2</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Hold this sheet against the light with this side towards you. Where the centre of the cross on the back falls on these rulers, read the millimetres across and up or down, and add them to the back offset in Printer Setup (now %1 mm across, %2 mm down, turned on the %3 edge). Then print this sheet again: the two crosses should meet.</source>
        <translation>Sostenga esta hoja a contraluz con esta cara hacia usted. Donde el centro de la cruz del reverso caiga sobre estas reglas, lea los milímetros a lo ancho y hacia arriba o abajo, y súmelos al desplazamiento del reverso en Configurar impresora (ahora %1 mm a lo ancho, %2 mm hacia abajo, volteo por el borde %3). Después imprima de nuevo esta hoja: las dos cruces deben coincidir.</translation>
    </message>
    <message>
        <source>short</source>
        <comment>edge</comment>
        <translation>corto</translation>
    </message>
    <message>
        <source>long</source>
        <comment>edge</comment>
        <translation>largo</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>Hoja de calibración: anverso</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>Hoja de calibración: reverso</translation>
    </message>
</context>
<context>
    <name>CallCards</name>
    <message>
        <source>Call Cards</source>
        <translation>Tarjetas para cantar</translation>
    </message>
    <message>
        <source>Call List</source>
        <translation>Lista para cantar</translation>
    </message>
</context>
<context>
    <name>FlashCards</name>
    <message>
        <source>Front page %1</source>
        <translation>Anverso, página %1</translation>
    </message>
    <message>
        <source>Back page %1</source>
        <translation>Reverso, página %1</translation>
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
        <translation>Acerca de Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Library pictures: OpenMoji, the open-source emoji and icon project
(openmoji.org), licence CC BY-SA 4.0.
Picture names: Unicode CLDR emoji annotations, Unicode, Inc.</source>
        <translation>Imágenes de la biblioteca: OpenMoji, el proyecto de emojis e iconos de código abierto
(openmoji.org), licencia CC BY-SA 4.0.
Nombres de las imágenes: anotaciones de emojis de Unicode CLDR, Unicode, Inc.</translation>
    </message>
</context>
<context>
    <name>lexicard::AnkiDeck</name>
    <message>
        <source>&quot;%1&quot; cannot be opened as a deck: %2</source>
        <translation>«%1» no se puede abrir como mazo: %2</translation>
    </message>
    <message>
        <source>the package is damaged (%1).</source>
        <translation>el paquete está dañado (%1).</translation>
    </message>
    <message>
        <source>the package holds more than %L1 files.</source>
        <translation>el paquete contiene más de %L1 archivos.</translation>
    </message>
    <message>
        <source>the package is damaged (&quot;%1&quot;).</source>
        <translation>el paquete está dañado («%1»).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would take more than %L2 MB once uncompressed.</source>
        <translation>«%1» ocuparía más de %L2 MB una vez descomprimido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed more than %L2 times, as no deck is (a zip bomb?).</source>
        <translation>«%1» está comprimido más de %L2 veces, como ningún mazo lo está (¿una bomba zip?).</translation>
    </message>
    <message>
        <source>its files would take more than %L1 MB once uncompressed.</source>
        <translation>sus archivos ocuparían más de %L1 MB una vez descomprimidos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>«%1» no se puede leer (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2).</source>
        <translation>«%1» está dañado (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (its size is not the one stated).</source>
        <translation>«%1» está dañado (su tamaño no es el indicado).</translation>
    </message>
    <message>
        <source>its media list is damaged.</source>
        <translation>su lista de medios está dañada.</translation>
    </message>
    <message>
        <source>its media map is damaged.</source>
        <translation>su tabla de medios está dañada.</translation>
    </message>
    <message>
        <source>its collection cannot be opened (%1).</source>
        <translation>su colección no se puede abrir (%1).</translation>
    </message>
    <message>
        <source>its collection is not a database.</source>
        <translation>su colección no es una base de datos.</translation>
    </message>
    <message>
        <source>reading its collection took more than a minute.</source>
        <translation>leer su colección tardó más de un minuto.</translation>
    </message>
    <message>
        <source>its collection holds a value larger than a deck holds.</source>
        <translation>su colección contiene un valor mayor del que cabe en un mazo.</translation>
    </message>
    <message>
        <source>its collection is damaged (%1).</source>
        <translation>su colección está dañada (%1).</translation>
    </message>
    <message>
        <source>it holds more than %L1 decks.</source>
        <translation>contiene más de %L1 mazos.</translation>
    </message>
    <message>
        <source>its collection holds no decks.</source>
        <translation>su colección no contiene ningún mazo.</translation>
    </message>
    <message>
        <source>it holds a field of more than %L1 characters, more than a word list can hold. No entries were taken.</source>
        <translation>contiene un campo de más de %L1 caracteres, más de lo que cabe en una lista de palabras. No se tomó ninguna entrada.</translation>
    </message>
    <message>
        <source>its collection holds no notes (it is not a deck).</source>
        <translation>su colección no contiene notas (no es un mazo).</translation>
    </message>
    <message>
        <source>it holds more cards than a deck can.</source>
        <translation>contiene más tarjetas de las que puede tener un mazo.</translation>
    </message>
    <message>
        <source>it holds more than %L1 notes.</source>
        <translation>contiene más de %L1 notas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its collection</source>
        <translation>«%1»: su colección</translation>
    </message>
    <message>
        <source>the package holds no collection.</source>
        <translation>el paquete no contiene ninguna colección.</translation>
    </message>
    <message>
        <source>no private copy could be made (%1).</source>
        <translation>no se pudo hacer una copia privada (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its media list</source>
        <translation>«%1»: su lista de medios</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the picture &quot;%2&quot;</source>
        <translation>«%1»: la imagen «%2»</translation>
    </message>
    <message>
        <source>its pictures would take more than %L1 MB.</source>
        <translation>sus imágenes ocuparían más de %L1 MB.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB.</source>
        <translation>ocupa más de %L1 MB.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>no se puede leer.</translation>
    </message>
    <message>
        <source>no private copy could be made.</source>
        <translation>no se pudo hacer una copia privada.</translation>
    </message>
    <message>
        <source>it is neither a deck package nor a collection.</source>
        <translation>no es ni un paquete de mazo ni una colección.</translation>
    </message>
    <message>
        <source>The file holds no deck called &quot;%1&quot;.</source>
        <translation>El archivo no contiene ningún mazo llamado «%1».</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>El archivo contiene más de %L1 entradas, más de las que caben en una lista de palabras. No se tomó ninguna entrada.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 está dañado.</translation>
    </message>
    <message>
        <source>%1 would take more than %L2 MB once uncompressed.</source>
        <translation>%1 ocuparía más de %L2 MB una vez descomprimido.</translation>
    </message>
    <message>
        <source>%1 is cut short.</source>
        <translation>%1 está incompleto.</translation>
    </message>
</context>
<context>
    <name>lexicard::AnkiDeckWriter</name>
    <message>
        <source>The deck &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir el mazo «%1»: %2</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read (%2).</source>
        <translation>no se puede leer la imagen «%1» (%2).</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; cannot be written</source>
        <translation>No se puede escribir el mazo «%1»</translation>
    </message>
    <message>
        <source>no temporary folder could be made.</source>
        <translation>no se pudo crear una carpeta temporal.</translation>
    </message>
    <message>
        <source>the package cannot be made.</source>
        <translation>no se puede crear el paquete.</translation>
    </message>
</context>
<context>
    <name>lexicard::CallBoard</name>
    <message>
        <source>Class Board</source>
        <translation>Tablero de la clase</translation>
    </message>
    <message>
        <source>Class board</source>
        <translation>Tablero de la clase</translation>
    </message>
    <message>
        <source>Class Board - %1 of %2 called</source>
        <translation>Tablero de la clase - %1 de %2 cantadas</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow</name>
    <message>
        <source>Called word</source>
        <translation>Palabra cantada</translation>
    </message>
    <message>
        <source>Call &amp;Next</source>
        <translation>&amp;Siguiente palabra</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Retirar</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Class &amp;Board</source>
        <translation>&amp;Tablero de la clase</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>Palabras cantadas</translation>
    </message>
    <message>
        <source>Called words</source>
        <translation>Palabras cantadas</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <translation>&amp;Leer en voz alta</translation>
    </message>
    <message>
        <source>Say a&amp;gain</source>
        <translation>Decir de &amp;nuevo</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Idioma de las palabras</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Cantar palabras</translation>
    </message>
    <message>
        <source>Says each word aloud as it is called</source>
        <translation>Lee en voz alta cada palabra al cantarla</translation>
    </message>
    <message>
        <source>Press Space or Enter to call the first word.</source>
        <translation>Pulse Espacio o Intro para cantar la primera palabra.</translation>
    </message>
    <message>
        <source>%1 of %2 words called: every word has been called.</source>
        <translation>%1 de %2 palabras cantadas: ya se cantaron todas.</translation>
    </message>
    <message>
        <source>%1 of %2 words called</source>
        <translation>%1 de %2 palabras cantadas</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow/FullScreen</name>
    <message>
        <source>Leave &amp;Full Screen</source>
        <translation>Salir de &amp;pantalla completa</translation>
    </message>
</context>
<context>
    <name>lexicard::CardCheckWindow</name>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Tarjeta n.º</translation>
    </message>
    <message>
        <source>Take Calls from the &amp;Caller</source>
        <translation>Tomar las palabras &amp;cantadas</translation>
    </message>
    <message>
        <source>Words called (tick them):</source>
        <translation>Palabras cantadas (márquelas):</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>Palabras cantadas</translation>
    </message>
    <message>
        <source>C&amp;lear Ticks</source>
        <translation>&amp;Borrar marcas</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of the lines named</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the lines named</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Check a Card - Set %1</source>
        <translation>Revisar una tarjeta - Serie %1</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>Revisar una tarjeta</translation>
    </message>
    <message>
        <source>Bingo! %1: %2, complete at call %3.</source>
        <translation>¡Bingo! %1: %2, completa en la llamada %3.</translation>
    </message>
    <message>
        <source>Bingo! %1: %2; the first was complete at call %3.</source>
        <translation>¡Bingo! %1: %2; la primera se completó en la llamada %3.</translation>
    </message>
    <message>
        <source>No bingo yet on %1 (%2 words called).</source>
        <translation>Todavía no hay bingo en %1 (%2 palabras cantadas).</translation>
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
        <translation>No hay suficientes entradas en su archivo de datos para crear una tarjeta de bingo de %1 por %2. Se necesitan %3 para una tarjeta con tantas filas y columnas y su archivo solo tiene %4.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5.</source>
        <translation>No hay suficientes entradas en su archivo de datos para crear una tarjeta de bingo de %1 por %2. Se necesitan %3 para una tarjeta con tantas filas y columnas y su archivo solo tiene %4 palabras distintas. Las palabras repetidas cuentan una sola vez: %5.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5 and %6 more.</source>
        <translation>No hay suficientes entradas en su archivo de datos para crear una tarjeta de bingo de %1 por %2. Se necesitan %3 para una tarjeta con tantas filas y columnas y su archivo solo tiene %4 palabras distintas. Las palabras repetidas cuentan una sola vez: %5 y %6 más.</translation>
    </message>
    <message>
        <source> The free space in the middle needs no word.</source>
        <translation> La casilla libre del centro no necesita palabra.</translation>
    </message>
    <message>
        <source>Please select a word list with one or more words.</source>
        <translation>Elija una lista de palabras que tenga al menos una palabra.</translation>
    </message>
    <message>
        <source>Please select a word list.</source>
        <translation>Elija una lista de palabras.</translation>
    </message>
</context>
<context>
    <name>lexicard::CardLine</name>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>diagonal desde la esquina superior izquierda</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>diagonal desde la esquina superior derecha</translation>
    </message>
</context>
<context>
    <name>lexicard::CardSize</name>
    <message>
        <source>3 × 5 in</source>
        <translation>3 × 5 pulg.</translation>
    </message>
    <message>
        <source>4 × 6 in</source>
        <translation>4 × 6 pulg.</translation>
    </message>
    <message>
        <source>2 × 3.5 in</source>
        <translation>2 × 3,5 pulg.</translation>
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
        <translation>Las tarjetas de %1 × %2 mm no caben en papel de %3 × %4 mm.</translation>
    </message>
</context>
<context>
    <name>lexicard::ClipArtBrowser</name>
    <message>
        <source>(not in a category) (%L1)</source>
        <translation>(sin categoría) (%L1)</translation>
    </message>
    <message>
        <source>Install the openclipart-svg package</source>
        <translation>Instale el paquete openclipart-svg</translation>
    </message>
    <message>
        <source>Install the openclipart-svg package for a gallery of public domain drawings</source>
        <translation>Instale el paquete openclipart-svg para tener una galería de dibujos de dominio público</translation>
    </message>
    <message>
        <source>Reading the clip art gallery...</source>
        <translation>Leyendo la galería de ilustraciones...</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Elija una categoría</translation>
    </message>
    <message>
        <source>The gallery has no public domain drawings</source>
        <translation>La galería no tiene dibujos de dominio público</translation>
    </message>
    <message>
        <source>Public domain drawings of the openclipart-svg package</source>
        <translation>Dibujos de dominio público del paquete openclipart-svg</translation>
    </message>
    <message>
        <source>Public domain drawings of the openclipart-svg package (%L1 drawings whose metadata does not say public domain are left out)</source>
        <translation>Dibujos de dominio público del paquete openclipart-svg (se omiten %L1 dibujos cuyos metadatos no indican dominio público)</translation>
    </message>
</context>
<context>
    <name>lexicard::DeckImportPreview</name>
    <message>
        <source>%L1 note</source>
        <translation>%L1 nota</translation>
    </message>
    <message>
        <source>%L1 notes</source>
        <translation>%L1 notas</translation>
    </message>
    <message>
        <source>%L1 pictures will be taken (the first %L2 are shown), as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>Se tomarán %L1 imágenes (se muestran las %L2 primeras), como lista de imágenes; las imágenes van a una carpeta «pictures» junto a la lista.</translation>
    </message>
    <message>
        <source>%L1 picture will be taken, as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>Se tomará %L1 imagen, como lista de imágenes; las imágenes van a una carpeta «pictures» junto a la lista.</translation>
    </message>
    <message>
        <source>%L1 pictures will be taken, as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>Se tomarán %L1 imágenes, como lista de imágenes; las imágenes van a una carpeta «pictures» junto a la lista.</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importar lista</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Recognised as: Anki deck (%1), %2</source>
        <translation>Reconocido como: mazo de Anki (%1), %2</translation>
    </message>
    <message>
        <source>current format</source>
        <translation>formato actual</translation>
    </message>
    <message>
        <source>legacy format</source>
        <translation>formato antiguo</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>All decks</source>
        <translation>Todos los mazos</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Mazo:</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>%L1 empty note</source>
        <translation>%L1 nota vacía</translation>
    </message>
    <message>
        <source>%L1 empty notes</source>
        <translation>%L1 notas vacías</translation>
    </message>
    <message>
        <source>%L1 note without a word</source>
        <translation>%L1 nota sin palabra</translation>
    </message>
    <message>
        <source>%L1 notes without a word</source>
        <translation>%L1 notas sin palabra</translation>
    </message>
    <message>
        <source>%L1 note without a picture</source>
        <translation>%L1 nota sin imagen</translation>
    </message>
    <message>
        <source>%L1 picture note</source>
        <translation>%L1 nota con imagen</translation>
    </message>
    <message>
        <source>%L1 notes without a picture</source>
        <translation>%L1 notas sin imagen</translation>
    </message>
    <message>
        <source>%L1 picture notes</source>
        <translation>%L1 notas con imagen</translation>
    </message>
    <message>
        <source>%L1 note whose picture is missing</source>
        <translation>%L1 nota cuya imagen falta</translation>
    </message>
    <message>
        <source>%L1 notes whose pictures are missing</source>
        <translation>%L1 notas cuyas imágenes faltan</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 field (a list holds no sounds).</source>
        <translation>Sonidos omitidos: %L1 campo (una lista no contiene sonidos).</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>Sonidos omitidos: %L1 campos (una lista no contiene sonidos).</translation>
    </message>
</context>
<context>
    <name>lexicard::DocumentBuilder</name>
    <message>
        <source>Text runs over 1 card, first on page %1, row %2, column %3 (&quot;%4&quot;); Format can shrink it to fit.</source>
        <translation>El texto se sale en 1 tarjeta, primero en la página %1, fila %2, columna %3 («%4»); Formato puede reducirlo para que quepa.</translation>
    </message>
    <message>
        <source>Text runs over %1 cards, first on page %2, row %3, column %4 (&quot;%5&quot;); Format can shrink it to fit.</source>
        <translation>El texto se sale en %1 tarjetas, primero en la página %2, fila %3, columna %4 («%5»); Formato puede reducirlo para que quepa.</translation>
    </message>
</context>
<context>
    <name>lexicard::ErrorReporter</name>
    <message>
        <source>ERROR!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source>Active Form: %1</source>
        <translation>Ventana activa: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Módulo: %1</translation>
    </message>
    <message>
        <source>Error Number: %1</source>
        <translation>Número de error: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Invalid procedure call</source>
        <translation>Llamada a procedimiento no válida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S en el dispositivo</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
</context>
<context>
    <name>lexicard::FileAccess</name>
    <message>
        <source>a named pipe or device</source>
        <translation>una tubería con nombre o un dispositivo</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>el nombre contiene un carácter NUL</translation>
    </message>
    <message>
        <source>%1 bytes, more than %2</source>
        <translation>%1 bytes, más de %2</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un enlace simbólico, que no se sigue</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>no hay nombre de archivo</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>a symbolic link is at that name; nothing is written through it</source>
        <translation>hay un enlace simbólico con ese nombre; no se escribe nada a través de él</translation>
    </message>
</context>
<context>
    <name>lexicard::FontForm</name>
    <message>
        <source>Flash card fronts</source>
        <translation>Anverso de las tarjetas</translation>
    </message>
    <message>
        <source>Flash card backs</source>
        <translation>Reverso de las tarjetas</translation>
    </message>
    <message>
        <source>Bingo cards</source>
        <translation>Tarjetas de bingo</translation>
    </message>
    <message>
        <source>Bingo title
</source>
        <translation>Título del bingo
</translation>
    </message>
    <message>
        <source>Call cards
</source>
        <translation>Tarjetas para cantar
</translation>
    </message>
    <message>
        <source>Call list
</source>
        <translation>Lista para cantar
</translation>
    </message>
    <message>
        <source>Bingo Column Letter
</source>
        <translation>Letra de columna del bingo
</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Click the Change Font command to change the font for flash card fronts, flash card backs, bingo cards, bingo title, call cards, or call list.</source>
        <translation>Haga clic en Cambiar fuente para cambiar la fuente del anverso o del reverso de las tarjetas, de las tarjetas de bingo, del título del bingo, de las tarjetas para cantar o de la lista para cantar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 sample</source>
        <translation>Muestra: %1</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Change Font: %1</source>
        <translation>Cambiar fuente: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::FormatDialog</name>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>centemeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de las líneas</translation>
    </message>
    <message>
        <source>Flashcard front</source>
        <translation>Anverso de las tarjetas</translation>
    </message>
    <message>
        <source>Flashcard front line width</source>
        <translation>Grosor de línea del anverso de las tarjetas</translation>
    </message>
    <message>
        <source>Flashcard front sample line</source>
        <translation>Línea de muestra del anverso de las tarjetas</translation>
    </message>
    <message>
        <source>Flashcard back</source>
        <translation>Reverso de las tarjetas</translation>
    </message>
    <message>
        <source>Flashcard back line width</source>
        <translation>Grosor de línea del reverso de las tarjetas</translation>
    </message>
    <message>
        <source>Flashcard back sample line</source>
        <translation>Línea de muestra del reverso de las tarjetas</translation>
    </message>
    <message>
        <source>Bingo card</source>
        <translation>Tarjeta de bingo</translation>
    </message>
    <message>
        <source>Bingo card line width</source>
        <translation>Grosor de línea de la tarjeta de bingo</translation>
    </message>
    <message>
        <source>Bingo card sample line</source>
        <translation>Línea de muestra de la tarjeta de bingo</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Tarjeta para cantar</translation>
    </message>
    <message>
        <source>Call card line width</source>
        <translation>Grosor de línea de la tarjeta para cantar</translation>
    </message>
    <message>
        <source>Call card sample line</source>
        <translation>Línea de muestra de la tarjeta para cantar</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Margin unit</source>
        <translation>Unidad de los márgenes</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Flash Card Alignment </source>
        <translation>Alineación de las tarjetas </translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>Shift front sides left</source>
        <translation>Desplazar el anverso a la izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>Shift front sides right</source>
        <translation>Desplazar el anverso a la derecha</translation>
    </message>
    <message>
        <source>Shift amount</source>
        <translation>Cantidad de desplazamiento</translation>
    </message>
    <message>
        <source>Shift unit</source>
        <translation>Unidad del desplazamiento</translation>
    </message>
    <message>
        <source>Shift front sides</source>
        <translation>Desplazar el anverso</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>Relleno de las celdas</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Relleno de las celdas</translation>
    </message>
    <message>
        <source>Cell padding unit</source>
        <translation>Unidad del relleno</translation>
    </message>
    <message>
        <source>Flash Card Size</source>
        <translation>Tamaño de las tarjetas</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamaño de las tarjetas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Card width in mm</source>
        <translation>Ancho de la tarjeta en mm</translation>
    </message>
    <message>
        <source>Card height in mm</source>
        <translation>Alto de la tarjeta en mm</translation>
    </message>
    <message>
        <source>Card layout</source>
        <translation>Disposición de las tarjetas</translation>
    </message>
    <message>
        <source>Card si&amp;ze</source>
        <translation>&amp;Tamaño de tarjeta</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Ancho</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>A&amp;lto</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Tarjetas de bingo</translation>
    </message>
    <message>
        <source>Bingo cards to a sheet</source>
        <translation>Tarjetas de bingo por hoja</translation>
    </message>
    <message>
        <source>One card to a sheet</source>
        <translation>Una tarjeta por hoja</translation>
    </message>
    <message>
        <source>One card filling the sheet</source>
        <translation>Una tarjeta que ocupa toda la hoja</translation>
    </message>
    <message>
        <source>Two cards to a sheet</source>
        <translation>Dos tarjetas por hoja</translation>
    </message>
    <message>
        <source>Four cards to a sheet</source>
        <translation>Cuatro tarjetas por hoja</translation>
    </message>
    <message>
        <source>A card filling the sheet has larger text; two or four to a sheet save paper</source>
        <translation>Una tarjeta que ocupa toda la hoja tiene el texto más grande; dos o cuatro por hoja ahorran papel</translation>
    </message>
    <message>
        <source>&amp;Bingo cards</source>
        <translation>Tarjetas de &amp;bingo</translation>
    </message>
    <message>
        <source>Shrink text that does not fit its card</source>
        <translation>Reducir el texto que no cabe en su tarjeta</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Short marks outside the flash card grid at every card edge, on fronts and backs, to cut the sheets along</source>
        <translation>Marcas cortas fuera de la cuadrícula de las tarjetas, en cada borde, en el anverso y el reverso, para cortar las hojas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter postitive numbers in the boxes</source>
        <translation>Escriba números positivos en las casillas</translation>
    </message>
    <message>
        <source>The format could not be saved.</source>
        <translation>No se pudo guardar el formato.</translation>
    </message>
    <message>
        <source>A card size is chosen from the preview of a flash card set.</source>
        <translation>El tamaño de las tarjetas se elige desde la vista previa de una serie de tarjetas.</translation>
    </message>
    <message>
        <source>Rows and columns as the main window sets them.</source>
        <translation>Filas y columnas según la ventana principal.</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 10 to 1000 mm.</source>
        <translation>Escriba un ancho y un alto de 10 a 1000 mm.</translation>
    </message>
    <message>
        <source>%1 row × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 fila × %2 columna en papel %3, centradas por los márgenes.</translation>
    </message>
    <message>
        <source>%1 row × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 fila × %2 columnas en papel %3, centradas por los márgenes.</translation>
    </message>
    <message>
        <source>%1 rows × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 filas × %2 columna en papel %3, centradas por los márgenes.</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 filas × %2 columnas en papel %3, centradas por los márgenes.</translation>
    </message>
    <message>
        <source>Please enter a positive integer</source>
        <translation>Escriba un número entero positivo</translation>
    </message>
</context>
<context>
    <name>lexicard::FormatSettings</name>
    <message>
        <source>flash cards of this size (millimetres, or 3x5in, 4x6in,
2x3.5in, A7, A6), centred on the paper: rows, columns
and margins follow from it</source>
        <translation>tarjetas didácticas de este tamaño (milímetros, o 3x5in,
4x6in, 2x3.5in, A7, A6), centradas en el papel: filas,
columnas y márgenes se deducen de él</translation>
    </message>
    <message>
        <source>crop marks outside the flash card grid</source>
        <translation>marcas de corte fuera de la cuadrícula de tarjetas</translation>
    </message>
    <message>
        <source>bingo cards to a sheet: 1 (one card filling the sheet),
2 or 4; default: one card as the usual layout has it</source>
        <translation>tarjetas de bingo por hoja: 1 (una tarjeta que llena la
hoja), 2 o 4; por defecto: una tarjeta, como en el
diseño habitual</translation>
    </message>
</context>
<context>
    <name>lexicard::GameForecast</name>
    <message>
        <source>Game forecast: first bingo at about call %1 (%2 to %3 in 8 games of 10); two or more winners at once in %4% of games.</source>
        <translation>Previsión de la partida: primer bingo hacia la llamada %1 (de %2 a %3 en 8 de cada 10 partidas); dos o más ganadores a la vez en el %4 % de las partidas.</translation>
    </message>
</context>
<context>
    <name>lexicard::HandPrinting</name>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Saque la hoja impresa de la impresora, con la última página arriba, y dé la vuelta a la pila por su borde corto, de modo que la primera página quede arriba. Vuelva a ponerla en la bandeja de papel para que la impresora imprima en las caras en blanco. Los reversos se imprimen de la primera página a la última.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Saque la hoja impresa de la impresora, con la última página arriba, y dé la vuelta a la pila por su borde largo, de modo que la primera página quede arriba. Vuelva a ponerla en la bandeja de papel para que la impresora imprima en las caras en blanco. Los reversos se imprimen de la primera página a la última.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Saque las %1 hojas impresas de la impresora, con la última página arriba, y dé la vuelta a la pila por su borde corto, de modo que la primera página quede arriba. Vuelva a ponerla en la bandeja de papel para que la impresora imprima en las caras en blanco. Los reversos se imprimen de la primera página a la última.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Saque las %1 hojas impresas de la impresora, con la última página arriba, y dé la vuelta a la pila por su borde largo, de modo que la primera página quede arriba. Vuelva a ponerla en la bandeja de papel para que la impresora imprima en las caras en blanco. Los reversos se imprimen de la primera página a la última.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>Saque la hoja impresa de la impresora tal como está, con la última página arriba, y vuelva a ponerla en la bandeja de papel sin cambiar el orden, para que la impresora imprima en las caras en blanco. Los reversos se imprimen de la última página a la primera.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>Saque las %1 hojas impresas de la impresora tal como están, con la última página arriba, y vuelva a ponerlas en la bandeja de papel sin cambiar su orden, para que la impresora imprima en las caras en blanco. Los reversos se imprimen de la última página a la primera.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their short edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> Los reversos están dispuestos para hojas volteadas por el borde corto: si salen al revés, elija el otro borde en Configurar impresora.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their long edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> Los reversos están dispuestos para hojas volteadas por el borde largo: si salen al revés, elija el otro borde en Configurar impresora.</translation>
    </message>
</context>
<context>
    <name>lexicard::HelpTopics</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>Bienvenida a Lexicard</translation>
    </message>
    <message>
        <source>Word lists and picture lists</source>
        <translation>Listas de palabras y listas de imágenes</translation>
    </message>
    <message>
        <source>Lists from other programs</source>
        <translation>Listas de otros programas</translation>
    </message>
    <message>
        <source>Making flash cards</source>
        <translation>Crear tarjetas didácticas</translation>
    </message>
    <message>
        <source>Making bingo cards</source>
        <translation>Crear tarjetas de bingo</translation>
    </message>
    <message>
        <source>Call cards and the call list</source>
        <translation>Tarjetas para cantar y lista para cantar</translation>
    </message>
    <message>
        <source>Playing bingo: calling, checking and the forecast</source>
        <translation>Jugar al bingo: cantar, comprobar y la previsión</translation>
    </message>
    <message>
        <source>Hearing the words</source>
        <translation>Escuchar las palabras</translation>
    </message>
    <message>
        <source>The print preview</source>
        <translation>La vista previa de impresión</translation>
    </message>
    <message>
        <source>Printing double-sided</source>
        <translation>Imprimir a doble cara</translation>
    </message>
    <message>
        <source>Page format and fonts</source>
        <translation>Formato de página y fuentes</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Editing a word list</source>
        <translation>Editar una lista de palabras</translation>
    </message>
    <message>
        <source>Transferring words</source>
        <translation>Transferir palabras</translation>
    </message>
    <message>
        <source>Editing a picture list</source>
        <translation>Editar una lista de imágenes</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>Asistencia técnica</translation>
    </message>
</context>
<context>
    <name>lexicard::HelpWindow</name>
    <message>
        <source>The help book has no page %1. Installing Lexicard again puts the whole help book back.</source>
        <translation>La ayuda no tiene la página %1. Vuelva a instalar Lexicard para recuperar toda la ayuda.</translation>
    </message>
    <message>
        <source>Lexicard Help</source>
        <translation>Ayuda de Lexicard</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Type the first letters of a keyword:</source>
        <translation>Escriba las primeras letras de una palabra clave:</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Keyword index</source>
        <translation>Índice de palabras clave</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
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
        <translation>Importar lista</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Recognised as: %1, %2</source>
        <translation>Reconocido como: %1, %2</translation>
    </message>
    <message>
        <source>, separator: %1</source>
        <translation>, separador: %1</translation>
    </message>
    <message>
        <source>, HTML removed</source>
        <translation>, HTML eliminado</translation>
    </message>
    <message>
        <source>&amp;First line is a header</source>
        <translation>La &amp;primera línea es un encabezado</translation>
    </message>
    <message>
        <source>First line is a header</source>
        <translation>La primera línea es un encabezado</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>the header line</source>
        <translation>la línea de encabezado</translation>
    </message>
    <message>
        <source>%L1 empty line</source>
        <translation>%L1 línea vacía</translation>
    </message>
    <message>
        <source>%L1 empty lines</source>
        <translation>%L1 líneas vacías</translation>
    </message>
    <message>
        <source>%L1 line without a word</source>
        <translation>%L1 línea sin palabra</translation>
    </message>
    <message>
        <source>%L1 lines without a word</source>
        <translation>%L1 líneas sin palabra</translation>
    </message>
</context>
<context>
    <name>lexicard::JobPrinterChoice</name>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available, and no other printer is installed. Do you want to save the pages as PDF files instead?</source>
        <translation>La impresora «%1» elegida en Configurar impresora no está disponible y no hay otra impresora instalada. ¿Desea guardar las páginas como archivos PDF?</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available. Do you want to print on &quot;%2&quot; instead?</source>
        <translation>La impresora «%1» elegida en Configurar impresora no está disponible. ¿Desea imprimir en «%2»?</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageBox</name>
    <message>
        <source>Language of the words</source>
        <translation>Idioma de las palabras</translation>
    </message>
    <message>
        <source>The language the list&apos;s words are in: it picks the voice.</source>
        <translation>El idioma de las palabras de la lista: elige la voz.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageWindow</name>
    <message>
        <source>The language of the windows and of the program&apos;s printed texts:</source>
        <translation>Idioma de las ventanas y de los textos impresos del programa:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A new language applies the next time Lexicard starts.</source>
        <translation>Un idioma nuevo se aplica la próxima vez que se inicie Lexicard.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Idioma del sistema (%1)</translation>
    </message>
    <message>
        <source>The language could not be remembered: the settings file cannot be written.</source>
        <translation>No se pudo guardar el idioma: no se puede escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>Lexicard will speak %1 the next time it starts.</source>
        <translation>Idioma elegido: %1. Se aplicará la próxima vez que se inicie Lexicard.</translation>
    </message>
</context>
<context>
    <name>lexicard::LegacyConversion</name>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1 (the folder for the program&apos;s own files could not be made, so the backup is kept beside the list)</source>
        <translation>Este archivo no parece tener el formato actual de las listas de palabras. Quizá sea de una versión anterior de Norvale Ropewalk o de Gridlore. El programa intentará actualizarlo automáticamente. Se guardará una copia de seguridad como %1. Si aparecen errores tras esta actualización, salga del programa y restaure el archivo antiguo desde %1 (no se pudo crear la carpeta de los archivos del programa, así que la copia se guarda junto a la lista)</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1</source>
        <translation>Este archivo no parece tener el formato actual de las listas de palabras. Quizá sea de una versión anterior de Norvale Ropewalk o de Gridlore. El programa intentará actualizarlo automáticamente. Se guardará una copia de seguridad como %1. Si aparecen errores tras esta actualización, salga del programa y restaure el archivo antiguo desde %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Path/File access error: </source>
        <translation>Error de acceso a la ruta o al archivo: </translation>
    </message>
    <message>
        <source>A backup copy could not be saved as %1 (%2), so the file was not updated.</source>
        <translation>No se pudo guardar una copia de seguridad como %1 (%2), así que el archivo no se actualizó.</translation>
    </message>
    <message>
        <source>Overflow: the file holds %1 records, more than a list can hold</source>
        <translation>Desbordamiento: el archivo contiene %1 registros, más de los que caben en una lista</translation>
    </message>
</context>
<context>
    <name>lexicard::LexicardTitlePage</name>
    <message>
        <source>Lexicard title page</source>
        <translation>Portada de Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a la ruta o al archivo: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::ListDocument</name>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Subscript out of range: the list says it holds %1 entries</source>
        <translation>Subíndice fuera del intervalo: la lista dice que contiene %1 entradas</translation>
    </message>
    <message>
        <source>Subscript out of range: the file holds more entries than its count of %1</source>
        <translation>Subíndice fuera del intervalo: el archivo contiene más entradas que las %1 que indica</translation>
    </message>
    <message>
        <source>Invalid property value: the list holds no entries</source>
        <translation>Valor de propiedad no válido: la lista no contiene entradas</translation>
    </message>
</context>
<context>
    <name>lexicard::ListEntry</name>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
</context>
<context>
    <name>lexicard::ListExchange</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>El archivo «%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importar lista</translation>
    </message>
    <message>
        <source>Word Lists (*.csv *.tsv *.txt *.kvtml *.apkg)</source>
        <translation>Listas de palabras (*.csv *.tsv *.txt *.kvtml *.apkg)</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Tab-Separated Text (*.tsv *.txt)</source>
        <translation>Texto separado por tabulaciones (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Vocabulary Documents (*.kvtml)</source>
        <translation>Documentos de vocabulario (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>Mazos de Anki (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>No se encontró ninguna entrada que tomar.</translation>
    </message>
    <message>
        <source>Save Imported List As</source>
        <translation>Guardar la lista importada como</translation>
    </message>
    <message>
        <source>Data Files (*.DAT);;All Files (*)</source>
        <translation>Archivos de datos (*.DAT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The new list cannot replace the file it is imported from. Please choose another name.</source>
        <translation>La nueva lista no puede reemplazar el archivo del que se importa. Elija otro nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no notes.</source>
        <translation>«%1» no contiene ninguna nota.</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Lista pegada</translation>
    </message>
    <message>
        <source>No list is open. Open a list first, then export it.</source>
        <translation>No hay ninguna lista abierta. Abra primero una lista y luego expórtela.</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv);;Tab-Separated Text (*.txt *.tsv);;Anki Deck (*.apkg)</source>
        <translation>Valores separados por comas (*.csv);;Texto separado por tabulaciones (*.txt *.tsv);;Mazo de Anki (*.apkg)</translation>
    </message>
    <message>
        <source>The list was not exported to &quot;%1&quot;: %2.</source>
        <translation>La lista no se exportó a «%1»: %2.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; no longer exists. It has been removed from Recent Lists.</source>
        <translation>La lista «%1» ya no existe. Se ha quitado de las listas recientes.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
</context>
<context>
    <name>lexicard::ListFileDialog</name>
    <message>
        <source>Data Files (*.DAT)</source>
        <translation>Archivos de datos (*.DAT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>Mazos de Anki (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Escriba un nombre para el archivo nuevo</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Se eligió Cancelar.</translation>
    </message>
</context>
<context>
    <name>lexicard::ListFileFormat</name>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>No se encontró el archivo: </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>the file is larger than 64 MB and cannot be a list</source>
        <translation>el archivo ocupa más de 64 MB y no puede ser una lista</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Overflow: the number %1 does not fit</source>
        <translation>Desbordamiento: el número %1 no cabe</translation>
    </message>
</context>
<context>
    <name>lexicard::ListImport</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>No se puede importar «%1»: %2</translation>
    </message>
    <message>
        <source>The file holds %1. No entries were taken.</source>
        <translation>El archivo contiene %1. No se tomó ninguna entrada.</translation>
    </message>
    <message>
        <source>a field of more than %L1 characters, more than a word list can hold</source>
        <translation>un campo de más de %L1 caracteres, más de lo que cabe en una lista de palabras</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep (line %L2)</source>
        <translation>elementos anidados más de %L1 niveles (línea %L2)</translation>
    </message>
    <message>
        <source>The vocabulary document is damaged at line %1: %2</source>
        <translation>El documento de vocabulario está dañado en la línea %1: %2</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Valores separados por comas</translation>
    </message>
    <message>
        <source>Tab-separated text</source>
        <translation>Texto separado por tabulaciones</translation>
    </message>
    <message>
        <source>Flash card program text export</source>
        <translation>Exportación de texto de un programa de tarjetas</translation>
    </message>
    <message>
        <source>KDE vocabulary document (KVTML)</source>
        <translation>Documento de vocabulario de KDE (KVTML)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulación</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <source>it is not a text file.</source>
        <translation>no es un archivo de texto.</translation>
    </message>
    <message>
        <source>it is an XML file, but not a vocabulary document.</source>
        <translation>es un archivo XML, pero no un documento de vocabulario.</translation>
    </message>
    <message>
        <source>no rows of a word and a definition were found (comma- or tab-separated text, or a KVTML vocabulary document).</source>
        <translation>no se encontraron filas de una palabra y una definición (texto separado por comas o tabulaciones, o un documento de vocabulario KVTML).</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>El archivo contiene más de %L1 entradas, más de las que caben en una lista de palabras. No se tomó ninguna entrada.</translation>
    </message>
</context>
<context>
    <name>lexicard::ListWriters</name>
    <message>
        <source>Overflow: a list holds at most %1 entries</source>
        <translation>Desbordamiento: una lista contiene como máximo %1 entradas</translation>
    </message>
    <message>
        <source>Overflow: the word of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Desbordamiento: la palabra de «%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>Overflow: the definition of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Desbordamiento: la definición de «%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>Overflow: the caption of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Desbordamiento: el título de «%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>Overflow: the picture path of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Desbordamiento: la ruta de la imagen de «%1» tiene más de %2 caracteres</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow</name>
    <message>
        <source>Replace word in definiton with &quot;___&quot;</source>
        <translation>Sustituir la palabra en la definición por «___»</translation>
    </message>
    <message>
        <source>Select type</source>
        <translation>Tipo de tarjetas</translation>
    </message>
    <message>
        <source>Create flash cards</source>
        <translation>Crear tarjetas didácticas</translation>
    </message>
    <message>
        <source>Create bingo cards</source>
        <translation>Crear tarjetas de bingo</translation>
    </message>
    <message>
        <source>Create Set</source>
        <translation>Crear serie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Número de filas</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Número de columnas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Print grid lines on fronts of flash cards</source>
        <translation>Imprimir cuadrícula en el anverso de las tarjetas</translation>
    </message>
    <message>
        <source>Print grid lines on backs of flash cards</source>
        <translation>Imprimir cuadrícula en el reverso de las tarjetas</translation>
    </message>
    <message>
        <source>Bingo Cards:</source>
        <translation>Tarjetas de bingo:</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Número de hojas</translation>
    </message>
    <message>
        <source>Print words on bingo cards</source>
        <translation>Palabras en las tarjetas</translation>
    </message>
    <message>
        <source>Print definitions on bingo cards</source>
        <translation>Definiciones en las tarjetas</translation>
    </message>
    <message>
        <source>Call Cards:</source>
        <translation>Tarjetas para cantar:</translation>
    </message>
    <message>
        <source>Print call cards</source>
        <translation>Imprimir tarjetas para cantar</translation>
    </message>
    <message>
        <source>Print call list</source>
        <translation>Imprimir lista para cantar</translation>
    </message>
    <message>
        <source>Print words on call cards</source>
        <translation>Palabras en las tarjetas</translation>
    </message>
    <message>
        <source>Print definitions on call cards</source>
        <translation>Definiciones en las tarjetas</translation>
    </message>
    <message>
        <source>Put free space in the middle of bingo cards</source>
        <translation>Casilla libre en el centro de las tarjetas</translation>
    </message>
    <message>
        <source>Print a letter or number at the top of each column:</source>
        <translation>Imprimir una letra o número sobre cada columna:</translation>
    </message>
    <message>
        <source>Letters at the top of the columns</source>
        <translation>Letras sobre las columnas</translation>
    </message>
    <message>
        <source>Print text at top of bingo cards:</source>
        <translation>Texto en la parte superior de las tarjetas:</translation>
    </message>
    <message>
        <source>Number the cards</source>
        <translation>Numerar las tarjetas</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Cantar palabras</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>Revisar tarjeta</translation>
    </message>
    <message>
        <source>Game forecast</source>
        <translation>Previsión de la partida</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit List</source>
        <translation>&amp;Editar lista</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>Escriba un número positivo</translation>
    </message>
    <message>
        <source>Your options could not be saved in %1.</source>
        <translation>No se pudieron guardar sus opciones en %1.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>Print captions on bingo cards</source>
        <translation>Pies de imagen en las tarjetas</translation>
    </message>
    <message>
        <source>Print pictures on bingo cards</source>
        <translation>Imágenes en las tarjetas</translation>
    </message>
    <message>
        <source>Print captions on call cards</source>
        <translation>Pies de imagen en las tarjetas</translation>
    </message>
    <message>
        <source>Print pictures on call cards</source>
        <translation>Imágenes en las tarjetas</translation>
    </message>
    <message>
        <source>The set has been created. Would you like to view it now?</source>
        <translation>Se ha creado la serie. ¿Desea verla ahora?</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>¿Seguro que desea salir sin guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/EditListMenu</name>
    <message>
        <source>Edit &amp;Word List</source>
        <translation>Editar lista de &amp;palabras</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;Transferir palabras</translation>
    </message>
    <message>
        <source>Edit &amp;Picture List</source>
        <translation>Editar lista de &amp;imágenes</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/FileMenu</name>
    <message>
        <source>&amp;Open List</source>
        <translation>&amp;Abrir lista</translation>
    </message>
    <message>
        <source>Open &amp;Starter List</source>
        <translation>Abrir lista &amp;predefinida</translation>
    </message>
    <message>
        <source>Create &amp;Word List</source>
        <translation>Crear lista de pala&amp;bras</translation>
    </message>
    <message>
        <source>Create &amp;Picture List</source>
        <translation>Crear lista de &amp;imágenes</translation>
    </message>
    <message>
        <source>&amp;Import List...</source>
        <translation>I&amp;mportar lista...</translation>
    </message>
    <message>
        <source>Expor&amp;t List...</source>
        <translation>E&amp;xportar lista...</translation>
    </message>
    <message>
        <source>P&amp;aste a List...</source>
        <translation>Pe&amp;gar una lista...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Lists</source>
        <translation>Listas &amp;recientes</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup</source>
        <translation>&amp;Configurar impresora</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>Registrar &amp;errores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/HelpMenu</name>
    <message>
        <source>&amp;Welcome to Lexicard</source>
        <translation>&amp;Bienvenido a Lexicard</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>Í&amp;ndice de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Asistencia &amp;técnica</translation>
    </message>
    <message>
        <source>&amp;About Lexicard</source>
        <translation>&amp;Acerca de Lexicard</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/PicturesMenu</name>
    <message>
        <source>&amp;Make a Picture List...</source>
        <translation>&amp;Crear una lista de imágenes...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/SoundMenu</name>
    <message>
        <source>Save the Words as &amp;Audio...</source>
        <translation>Guardar las palabras como &amp;audio...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindowOptions</name>
    <message>
        <source>flash cards down a sheet</source>
        <translation>tarjetas didácticas a lo alto de una hoja</translation>
    </message>
    <message>
        <source>flash cards across a sheet</source>
        <translation>tarjetas didácticas a lo ancho de una hoja</translation>
    </message>
    <message>
        <source>blank the word inside definitions on flash cards</source>
        <translation>ocultar la palabra dentro de las definiciones en las tarjetas didácticas</translation>
    </message>
    <message>
        <source>rows of a bingo card</source>
        <translation>filas de una tarjeta de bingo</translation>
    </message>
    <message>
        <source>columns of a bingo card</source>
        <translation>columnas de una tarjeta de bingo</translation>
    </message>
    <message>
        <source>bingo cards, one a sheet</source>
        <translation>tarjetas de bingo, una por hoja</translation>
    </message>
    <message>
        <source>no call cards</source>
        <translation>sin tarjetas para cantar</translation>
    </message>
    <message>
        <source>call cards down a sheet</source>
        <translation>tarjetas para cantar a lo alto de una hoja</translation>
    </message>
    <message>
        <source>call cards across a sheet</source>
        <translation>tarjetas para cantar a lo ancho de una hoja</translation>
    </message>
    <message>
        <source>definitions (pictures) on bingo cards instead of words</source>
        <translation>definiciones (imágenes) en las tarjetas de bingo en lugar de palabras</translation>
    </message>
    <message>
        <source>definitions (pictures) on call cards instead of words</source>
        <translation>definiciones (imágenes) en las tarjetas para cantar en lugar de palabras</translation>
    </message>
    <message>
        <source>blank the word inside definitions on bingo and call cards</source>
        <translation>ocultar la palabra dentro de las definiciones en las tarjetas de bingo y para cantar</translation>
    </message>
    <message>
        <source>free space in the middle of bingo cards</source>
        <translation>casilla libre en el centro de las tarjetas de bingo</translation>
    </message>
    <message>
        <source>print &quot;Set N · Card M&quot; at the bottom of each bingo card</source>
        <translation>imprimir «Serie N · Tarjeta M» al pie de cada tarjeta de bingo</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>Escriba un número positivo</translation>
    </message>
</context>
<context>
    <name>lexicard::MakePictureList</name>
    <message>
        <source>Make a Picture List</source>
        <translation>Crear una lista de imágenes</translation>
    </message>
    <message>
        <source>Each word has the picture that matches it best. Click one of the other pictures to use it instead, change a word to look again, choose a picture file of your own, or remove a word. Words without a picture keep their caption.</source>
        <translation>Cada palabra tiene la imagen que mejor le corresponde. Haga clic en otra imagen para usarla en su lugar, cambie una palabra para buscar de nuevo, elija un archivo de imagen propio o quite una palabra. Las palabras sin imagen conservan su leyenda.</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Idioma de las palabras:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Idioma de las palabras</translation>
    </message>
    <message>
        <source>&amp;Outlines, for colouring in</source>
        <translation>C&amp;ontornos, para colorear</translation>
    </message>
    <message>
        <source>Words and their pictures</source>
        <translation>Palabras y sus imágenes</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Other pictures</source>
        <translation>Otras imágenes</translation>
    </message>
    <message>
        <source>&amp;Save Picture List...</source>
        <translation>&amp;Guardar la lista de imágenes...</translation>
    </message>
    <message>
        <source>Picture of %1: %2</source>
        <translation>Imagen de %1: %2</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>No picture for %1</source>
        <translation>Sin imagen para %1</translation>
    </message>
    <message>
        <source>Use %1 for %2</source>
        <translation>Usar %1 para %2</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Choose a picture file for %1</source>
        <translation>Elegir un archivo de imagen para %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture.</source>
        <translation>%1 de %2 palabras tienen imagen.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>No words left.</source>
        <translation>No quedan palabras.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La biblioteca de imágenes no está instalada.</translation>
    </message>
    <message>
        <source>Choose a Word List</source>
        <translation>Elegir una lista de palabras</translation>
    </message>
    <message>
        <source>%1 holds no words to find pictures for.</source>
        <translation>%1 no contiene palabras para las que buscar imágenes.</translation>
    </message>
    <message>
        <source>There are no words to make a picture list of.</source>
        <translation>No hay palabras con las que crear una lista de imágenes.</translation>
    </message>
    <message>
        <source>Save the Picture List</source>
        <translation>Guardar la lista de imágenes</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>lexicard::MarkupLimits</name>
    <message>
        <source> (line %L1)</source>
        <translation> (línea %L1)</translation>
    </message>
    <message>
        <source>more than %L1 characters from entities%2</source>
        <translation>más de %L1 caracteres procedentes de entidades%2</translation>
    </message>
    <message>
        <source>an element with more than %L1 attributes%2</source>
        <translation>un elemento con más de %L1 atributos%2</translation>
    </message>
</context>
<context>
    <name>lexicard::MathFacts</name>
    <message>
        <source>Please enter numbers from -32768 to 32767.</source>
        <translation>Escriba números de -32768 a 32767.</translation>
    </message>
    <message>
        <source>Division needs a number other than 0 in the range. No facts were added.</source>
        <translation>La división necesita un número distinto de 0 en el intervalo. No se añadió ninguna operación.</translation>
    </message>
    <message>
        <source>A list holds at most %1 entries, and these %2 facts would make it longer. No facts were added.</source>
        <translation>Una lista admite como máximo %1 entradas, y estas %2 operaciones la harían más larga. No se añadió ninguna operación.</translation>
    </message>
</context>
<context>
    <name>lexicard::MathFactsDialog</name>
    <message>
        <source>Additon</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>Números &amp;de</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Números de</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>&amp;a</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Include all possible combinations in this range..</source>
        <translation>Todas las combinaciones de este intervalo</translation>
    </message>
    <message>
        <source>Randomly generate </source>
        <translation>Generar al azar </translation>
    </message>
    <message>
        <source>Number of combinations to generate</source>
        <translation>Número de combinaciones que generar</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>combinaciones de este </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>intervalo para cada operación elegida.</translation>
    </message>
    <message>
        <source>Allow negative answers for subtraction</source>
        <translation>Permitir resultados negativos en la resta</translation>
    </message>
    <message>
        <source>Allow fractions in answers for division</source>
        <translation>Permitir fracciones en la división</translation>
    </message>
    <message>
        <source>Add Functions</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Añadir operaciones a la lista</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Escriba un número</translation>
    </message>
</context>
<context>
    <name>lexicard::NewListDialog</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Crear una lista de palabras nueva</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Crear escribiendo las palabras</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Crear transfiriendo palabras de otra lista de palabras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 ya existe. Se abre el archivo existente.</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Debe escribir el nombre del archivo nuevo.</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>No es una lista de palabras. El editor de listas de palabras se cerrará.</translation>
    </message>
    <message>
        <source>This is not a word list.</source>
        <translation>No es una lista de palabras.</translation>
    </message>
</context>
<context>
    <name>lexicard::NewPictureList</name>
    <message>
        <source>This picture list does not contain any pictures. It will not be saved.</source>
        <translation>Esta lista de imágenes no contiene ninguna imagen. No se guardará.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 ya existe. Se abre el archivo existente.</translation>
    </message>
</context>
<context>
    <name>lexicard::Output</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Error de acceso a la ruta o al archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>Invalid procedure call: no pages %1 to %2 in the document</source>
        <translation>Llamada a procedimiento no válida: no hay páginas %1 a %2 en el documento</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>no se pudo comenzar el PDF</translation>
    </message>
    <message>
        <source>Invalid procedure call: no page %1 in the document</source>
        <translation>Llamada a procedimiento no válida: no hay página %1 en el documento</translation>
    </message>
    <message>
        <source>A page of %L1 x %L2 pixels at %3 dpi is larger than a page picture can be (%L4 pixels): choose a lower resolution or a smaller paper.</source>
        <translation>Una página de %L1 x %L2 píxeles a %3 ppp es mayor de lo que puede ser una imagen de página (%L4 píxeles): elija una resolución menor o un papel más pequeño.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>no se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>no se pudo escribir la imagen</translation>
    </message>
</context>
<context>
    <name>lexicard::PageBuilder</name>
    <message>
        <source>Processing bingo card %1 of %2</source>
        <translation>Procesando la tarjeta de bingo %1 de %2</translation>
    </message>
    <message>
        <source>Processing bingo card sheet %1 of %2</source>
        <translation>Procesando la hoja de tarjetas de bingo %1 de %2</translation>
    </message>
    <message>
        <source>Processing call card page %1 of %2</source>
        <translation>Procesando la página de tarjetas para cantar %1 de %2</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Processing call list</source>
        <translation>Procesando la lista para cantar</translation>
    </message>
    <message>
        <source>Processing front of page %1 of %2</source>
        <translation>Procesando el anverso de la página %1 de %2</translation>
    </message>
    <message>
        <source>Processing back of page %1 of %2</source>
        <translation>Procesando el reverso de la página %1 de %2</translation>
    </message>
    <message>
        <source>%1. Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1. Sí muestra cada imagen que falta como un marco con su nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 (and 1 more picture of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (y 1 imagen más de esta serie). Sí muestra cada imagen que falta como un marco con su nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 (and %2 more pictures of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (y %2 imágenes más de esta serie). Sí muestra cada imagen que falta como un marco con su nombre de archivo.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>Overflow: the left margin of %1 %2 is larger than any page</source>
        <translation>Desbordamiento: el margen izquierdo de %1 %2 es mayor que cualquier página</translation>
    </message>
    <message>
        <source>Overflow: the top margin of %1 %2 is larger than any page</source>
        <translation>Desbordamiento: el margen superior de %1 %2 es mayor que cualquier página</translation>
    </message>
    <message>
        <source>Overflow: the right margin of %1 %2 is larger than any page</source>
        <translation>Desbordamiento: el margen derecho de %1 %2 es mayor que cualquier página</translation>
    </message>
    <message>
        <source>Overflow: the bottom margin of %1 %2 is larger than any page</source>
        <translation>Desbordamiento: el margen inferior de %1 %2 es mayor que cualquier página</translation>
    </message>
    <message>
        <source>Invalid property value: the left and right margins (%1 %3 together) leave no room on a page %2 %3 wide. Make them smaller in the Format dialog.</source>
        <translation>Valor de propiedad no válido: los márgenes izquierdo y derecho (%1 %3 en total) no dejan espacio en una página de %2 %3 de ancho. Redúzcalos en el diálogo Formato.</translation>
    </message>
    <message>
        <source>Invalid property value: the top and bottom margins (%1 %3 together) leave no room on a page %2 %3 high. Make them smaller in the Format dialog.</source>
        <translation>Valor de propiedad no válido: los márgenes superior e inferior (%1 %3 en total) no dejan espacio en una página de %2 %3 de alto. Redúzcalos en el diálogo Formato.</translation>
    </message>
    <message>
        <source>Invalid property value: a cell padding of %1 twips leaves no room in cells of %2 × %3 twips. Make the padding smaller in the Format dialog, or use fewer rows or columns.</source>
        <translation>Valor de propiedad no válido: un relleno de %1 twips no deja espacio en celdas de %2 × %3 twips. Redúzcalo en el diálogo Formato o use menos filas o columnas.</translation>
    </message>
    <message>
        <source>Overflow: the front side shift of %1 %2 is larger than any page</source>
        <translation>Desbordamiento: el desplazamiento del anverso de %1 %2 es mayor que cualquier página</translation>
    </message>
    <message>
        <source>Overflow: the cell padding of %1 %2 is larger than any page</source>
        <translation>Desbordamiento: el relleno de las celdas de %1 %2 es mayor que cualquier página</translation>
    </message>
</context>
<context>
    <name>lexicard::PageSetup</name>
    <message>
        <source>move every back page DX mm right and DY mm down as
the back is read (-10 to 10 each; default: stored
for the output chosen in Printer Setup)</source>
        <translation>mover cada página de reverso DX mm a la derecha y DY mm
hacia abajo, mirando el reverso (-10 a 10 cada uno; por
defecto: lo guardado para la salida elegida en
Configurar impresora)</translation>
    </message>
    <message>
        <source>the edge the sheets turn on; short turns every back
page half round (default: stored as above)</source>
        <translation>el borde por el que se voltean las hojas; short gira
cada página de reverso media vuelta (por defecto: lo
guardado, como arriba)</translation>
    </message>
</context>
<context>
    <name>lexicard::PageView</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>lexicard::PaperSetup</name>
    <message>
        <source>&amp;Two-Sided Printing...</source>
        <translation>Impresión a &amp;doble cara...</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>No printer is installed: pages are printed to PDF files. Choose the paper they are made for.</source>
        <translation>No hay ninguna impresora instalada: las páginas se imprimen en archivos PDF. Elija el papel para el que se preparan.</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lexicard::PasteList</name>
    <message>
        <source>Paste a List</source>
        <translation>Pegar una lista</translation>
    </message>
    <message>
        <source>&amp;Paste the list, one term and its definition on each row:</source>
        <translation>&amp;Pegue la lista, un término y su definición en cada fila:</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Texto pegado</translation>
    </message>
    <message>
        <source>Between term and definition</source>
        <translation>Entre término y definición</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulador</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Coma</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Otro</translation>
    </message>
    <message>
        <source>Custom separator between term and definition</source>
        <translation>Otro separador entre término y definición</translation>
    </message>
    <message>
        <source>Between rows</source>
        <translation>Entre filas</translation>
    </message>
    <message>
        <source>&amp;New line</source>
        <translation>&amp;Nueva línea</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>Punto y co&amp;ma</translation>
    </message>
    <message>
        <source>Custo&amp;m</source>
        <translation>Ot&amp;ro</translation>
    </message>
    <message>
        <source>Custom separator between rows</source>
        <translation>Otro separador entre filas</translation>
    </message>
    <message>
        <source>C&amp;reate List...</source>
        <translation>Crear &amp;lista...</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Crear lista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>Paste the list above (Ctrl+V).</source>
        <translation>Pegue la lista arriba (Ctrl+V).</translation>
    </message>
    <message>
        <source>%L1 empty row</source>
        <translation>%L1 fila vacía</translation>
    </message>
    <message>
        <source>%L1 empty rows</source>
        <translation>%L1 filas vacías</translation>
    </message>
    <message>
        <source>%L1 row without a term</source>
        <translation>%L1 fila sin término</translation>
    </message>
    <message>
        <source>%L1 rows without a term</source>
        <translation>%L1 filas sin término</translation>
    </message>
</context>
<context>
    <name>lexicard::PastedList</name>
    <message>
        <source>Type the separator between term and definition.</source>
        <translation>Escriba el separador entre término y definición.</translation>
    </message>
    <message>
        <source>Type the separator between rows.</source>
        <translation>Escriba el separador entre filas.</translation>
    </message>
    <message>
        <source>The text holds a field of more than %L1 characters, more than a word list can hold.</source>
        <translation>El texto contiene un campo de más de %L1 caracteres, más de lo que cabe en una lista de palabras.</translation>
    </message>
    <message>
        <source>The text holds more than %L1 entries, more than a word list can hold.</source>
        <translation>El texto contiene más de %L1 entradas, más de las que caben en una lista de palabras.</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfFiles</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>El archivo «%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>The PDF file was saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>El archivo PDF se guardó en la carpeta
%1

%2

¿Desea abrir la carpeta?</translation>
    </message>
    <message>
        <source>The PDF files were saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>Los archivos PDF se guardaron en la carpeta
%1

%2

¿Desea abrir la carpeta?</translation>
    </message>
    <message>
        <source>Lexicard flash cards.pdf</source>
        <translation>Lexicard tarjetas didácticas.pdf</translation>
    </message>
    <message>
        <source>Lexicard bingo cards.pdf</source>
        <translation>Lexicard tarjetas de bingo.pdf</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saving PDF...</source>
        <translation>Guardando el PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Saving PDF: page %1 of %2</source>
        <translation>Guardando el PDF: página %1 de %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfJobPrinter</name>
    <message>
        <source>Choose a folder for the PDF files</source>
        <translation>Elija una carpeta para los archivos PDF</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureFinder</name>
    <message>
        <source>Select Image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>a word, such as apple</source>
        <translation>una palabra, por ejemplo manzana</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La biblioteca de imágenes no está instalada.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Lexicard pictures</source>
        <translation>Imágenes de Lexicard</translation>
    </message>
    <message>
        <source>Folder of the open list</source>
        <translation>Carpeta de la lista abierta</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show &amp;supported files</source>
        <translation>Archivos &amp;compatibles</translation>
    </message>
    <message>
        <source>Show &amp;all files</source>
        <translation>&amp;Todos los archivos</translation>
    </message>
    <message>
        <source>Search the picture &amp;library:</source>
        <translation>&amp;Biblioteca de imágenes:</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Buscar en la biblioteca de imágenes</translation>
    </message>
    <message>
        <source>Language of the picture names</source>
        <translation>Idioma de los nombres de las imágenes</translation>
    </message>
    <message>
        <source>&amp;Outlines</source>
        <translation>C&amp;ontornos</translation>
    </message>
    <message>
        <source>Outline pictures, for colouring in</source>
        <translation>Imágenes de contorno, para colorear</translation>
    </message>
    <message>
        <source>Clip art &amp;gallery:</source>
        <translation>&amp;Galería:</translation>
    </message>
    <message>
        <source>Clip art gallery categories</source>
        <translation>Categorías de la galería de ilustraciones</translation>
    </message>
    <message>
        <source>Library pictures</source>
        <translation>Imágenes de la biblioteca</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListEditor</name>
    <message>
        <source>This is not a picture list. The picture list editor will be closed.</source>
        <translation>No es una lista de imágenes. El editor de listas de imágenes se cerrará.</translation>
    </message>
    <message>
        <source>Picture List Editor</source>
        <translation>Editor de listas de imágenes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Picture doesn&apos;t exist.</source>
        <translation>La imagen no existe.</translation>
    </message>
    <message>
        <source>This picture list does not contain any pictures. It will not be saved.</source>
        <translation>Esta lista de imágenes no contiene ninguna imagen. No se guardará.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>¿Desea salir sin guardar los cambios?</translation>
    </message>
    <message>
        <source>Picture List</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Path of the open list</source>
        <translation>Ruta de la lista abierta</translation>
    </message>
    <message>
        <source>Find a caption</source>
        <translation>Buscar una leyenda</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Leyendas</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Añadi&amp;r</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>OK, store the entry</source>
        <translation>Aceptar, guardar la entrada</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Edi&amp;tar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the entry</source>
        <translation>Cancelar la entrada</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>E&amp;xaminar</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>Examinar para buscar una imagen</translation>
    </message>
    <message>
        <source>OK, save and close</source>
        <translation>Aceptar, guardar y cerrar</translation>
    </message>
    <message>
        <source>Cancel, close without saving</source>
        <translation>Cancelar, cerrar sin guardar</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>&amp;Pronunciar</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Idioma de las palabras</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListEditor/FileMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListMaker</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>lexicard::Pictures</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>Imagen no válida: %1 (%2)</translation>
    </message>
    <message>
        <source>the bitmap file is cut short</source>
        <translation>el archivo de mapa de bits está incompleto</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is too large</source>
        <translation>%1 × %2 píxeles es demasiado grande</translation>
    </message>
    <message>
        <source>compressed drawings (SVGZ) are not read</source>
        <translation>los dibujos comprimidos (SVGZ) no se leen</translation>
    </message>
    <message>
        <source>the drawing holds %1</source>
        <translation>el dibujo contiene %1</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep</source>
        <translation>elementos anidados más de %L1 niveles</translation>
    </message>
    <message>
        <source>not a readable SVG drawing</source>
        <translation>no es un dibujo SVG legible</translation>
    </message>
    <message>
        <source>the drawing has no usable size</source>
        <translation>el dibujo no tiene un tamaño utilizable</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the metafile has no usable size</source>
        <translation>el metarchivo no tiene un tamaño utilizable</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>no se pudo dibujar el metarchivo</translation>
    </message>
    <message>
        <source>not a Windows metafile</source>
        <translation>no es un metarchivo de Windows</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>formato desconocido</translation>
    </message>
    <message>
        <source>the file name holds a NUL character</source>
        <translation>el nombre del archivo contiene un carácter NUL</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>Permiso denegado: %1 (%2)</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Error de acceso a la ruta o al archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <translation>los datos de la imagen están dañados</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the picture holds more data than its size needs</source>
        <translation>la imagen contiene más datos de los que necesita su tamaño</translation>
    </message>
    <message>
        <source>the metafile ends inside a record</source>
        <translation>el metarchivo termina dentro de un registro</translation>
    </message>
    <message>
        <source>a bitmap record is cut short</source>
        <translation>un registro de mapa de bits está incompleto</translation>
    </message>
    <message>
        <source>a bitmap record has an unknown header</source>
        <translation>un registro de mapa de bits tiene un encabezado desconocido</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible size</source>
        <translation>un registro de mapa de bits tiene un tamaño imposible</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible colour depth</source>
        <translation>un registro de mapa de bits tiene una profundidad de color imposible</translation>
    </message>
    <message>
        <source>a compressed bitmap record is not supported</source>
        <translation>no se admite un registro de mapa de bits comprimido</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible palette</source>
        <translation>un registro de mapa de bits tiene una paleta imposible</translation>
    </message>
    <message>
        <source>a bitmap record holds fewer bits than its picture needs</source>
        <translation>un registro de mapa de bits contiene menos bits de los que necesita su imagen</translation>
    </message>
    <message>
        <source>a record holds less than it says</source>
        <translation>un registro contiene menos de lo que indica</translation>
    </message>
    <message>
        <source>a text record has a negative length</source>
        <translation>un registro de texto tiene una longitud negativa</translation>
    </message>
    <message>
        <source>the metafile header is cut short</source>
        <translation>el encabezado del metarchivo está incompleto</translation>
    </message>
    <message>
        <source>the metafile gives no units per inch</source>
        <translation>el metarchivo no indica unidades por pulgada</translation>
    </message>
    <message>
        <source>the metafile&apos;s picture box is empty</source>
        <translation>el marco de imagen del metarchivo está vacío</translation>
    </message>
    <message>
        <source>no metafile header</source>
        <translation>no hay encabezado de metarchivo</translation>
    </message>
    <message>
        <source>the metafile has too many records</source>
        <translation>el metarchivo tiene demasiados registros</translation>
    </message>
    <message>
        <source>the metafile has no end record</source>
        <translation>el metarchivo no tiene registro final</translation>
    </message>
    <message>
        <source>a record&apos;s size runs past the end of the file</source>
        <translation>el tamaño de un registro pasa del final del archivo</translation>
    </message>
    <message>
        <source>the metafile reader could not start</source>
        <translation>no se pudo iniciar el lector de metarchivos</translation>
    </message>
    <message>
        <source>the metafile could not be opened</source>
        <translation>no se pudo abrir el metarchivo</translation>
    </message>
    <message>
        <source>the metafile could not be read</source>
        <translation>no se pudo leer el metarchivo</translation>
    </message>
    <message>
        <source>the metafile draws nothing of any size</source>
        <translation>el metarchivo no dibuja nada con tamaño</translation>
    </message>
</context>
<context>
    <name>lexicard::Preview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Cantar palabras</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>Vista previa de impresión: página %1 de %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 horizontal</translation>
    </message>
</context>
<context>
    <name>lexicard::PreviewParts</name>
    <message>
        <source>First entries that will be taken</source>
        <translation>Primeras entradas que se tomarán</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>No se encontró ninguna entrada que tomar.</translation>
    </message>
    <message>
        <source>%L1 entries will be taken (the first %L2 are shown).</source>
        <translation>Se tomarán %L1 entradas (se muestran las %L2 primeras).</translation>
    </message>
    <message>
        <source>%L1 entry will be taken.</source>
        <translation>Se tomará %L1 entrada.</translation>
    </message>
    <message>
        <source>%L1 entries will be taken.</source>
        <translation>Se tomarán %L1 entradas.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omitido: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts left out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Taken without a definition: %L1 entry.</source>
        <translation>Tomadas sin definición: %L1 entrada.</translation>
    </message>
    <message>
        <source>Taken without a definition: %L1 entries.</source>
        <translation>Tomadas sin definición: %L1 entradas.</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Número de copias:</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <source>Print front sheets</source>
        <translation>Imprimir las hojas del anverso</translation>
    </message>
    <message>
        <source>Print back sheets</source>
        <translation>Imprimir las hojas del reverso</translation>
    </message>
    <message>
        <source>Print bingo cards</source>
        <translation>Imprimir las tarjetas de bingo</translation>
    </message>
    <message>
        <source>Print call cards</source>
        <translation>Imprimir las tarjetas para cantar</translation>
    </message>
    <message>
        <source>Print call list</source>
        <translation>Imprimir la lista para cantar</translation>
    </message>
    <message>
        <source>Print fronts and backs as one double-sided job</source>
        <translation>Imprimir anverso y reverso en un solo trabajo a doble cara</translation>
    </message>
    <message>
        <source>Print fronts and backs by hand</source>
        <translation>Imprimir anverso y reverso a mano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Imprimiendo la página %1 de %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintPlan</name>
    <message>
        <source>Lexicard front pages copy %1</source>
        <translation>Lexicard páginas anverso copia %1</translation>
    </message>
    <message>
        <source>Lexicard back pages copy %1</source>
        <translation>Lexicard páginas reverso copia %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Lexicard front and back pages copy %1</source>
        <translation>Lexicard páginas anverso y reverso copia %1</translation>
    </message>
    <message>
        <source>Lexicard bingo cards copy %1</source>
        <translation>Lexicard tarjetas de bingo copia %1</translation>
    </message>
    <message>
        <source>Lexicard call cards copy %1</source>
        <translation>Lexicard tarjetas para cantar copia %1</translation>
    </message>
    <message>
        <source>Lexicard call list copy %1</source>
        <translation>Lexicard lista para cantar copia %1</translation>
    </message>
    <message>
        <source>%1: pages %2 to %3 are not in the document of %4 pages</source>
        <translation>%1: las páginas %2 a %3 no están en el documento de %4 páginas</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintSurface</name>
    <message>
        <source>Invalid property value: font name &quot;%1...&quot; (%2 characters)</source>
        <translation>Valor de propiedad no válido: nombre de fuente «%1...» (%2 caracteres)</translation>
    </message>
    <message>
        <source>Type mismatch: font size &quot;%1&quot;</source>
        <translation>No coinciden los tipos: tamaño de fuente «%1»</translation>
    </message>
    <message>
        <source>Invalid property value: font size %1</source>
        <translation>Valor de propiedad no válido: tamaño de fuente %1</translation>
    </message>
    <message>
        <source>Type mismatch: font bold &quot;%1&quot;</source>
        <translation>No coinciden los tipos: fuente en negrita «%1»</translation>
    </message>
    <message>
        <source>Type mismatch: font italic &quot;%1&quot;</source>
        <translation>No coinciden los tipos: fuente en cursiva «%1»</translation>
    </message>
    <message>
        <source>Type mismatch: font underline &quot;%1&quot;</source>
        <translation>No coinciden los tipos: fuente subrayada «%1»</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintTheBacks</name>
    <message>
        <source>How to put the stack back</source>
        <translation>Cómo volver a colocar la pila</translation>
    </message>
    <message>
        <source>last page on top, printed side up</source>
        <translation>última página arriba, cara impresa hacia arriba</translation>
    </message>
    <message>
        <source>last page on top, printed side down</source>
        <translation>última página arriba, cara impresa hacia abajo</translation>
    </message>
    <message>
        <source>first page on top</source>
        <translation>primera página arriba</translation>
    </message>
    <message>
        <source>last page on top</source>
        <translation>última página arriba</translation>
    </message>
    <message>
        <source>as it lies</source>
        <translation>tal como está</translation>
    </message>
    <message>
        <source>turn over on the short edge</source>
        <translation>dar la vuelta por el borde corto</translation>
    </message>
    <message>
        <source>turn over on the long edge</source>
        <translation>dar la vuelta por el borde largo</translation>
    </message>
    <message>
        <source>into the tray</source>
        <translation>en la bandeja</translation>
    </message>
    <message>
        <source>Print the Backs</source>
        <translation>Imprimir los reversos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>When you print these PDF files, do the printed pages come out of your printer face up, with the printed side on top?</source>
        <translation>Al imprimir estos archivos PDF, ¿las páginas salen de la impresora boca arriba, con la cara impresa hacia arriba?</translation>
    </message>
    <message>
        <source>Do the printed pages come out of &quot;%1&quot; face up, with the printed side on top?</source>
        <translation>¿Las páginas salen de «%1» boca arriba, con la cara impresa hacia arriba?</translation>
    </message>
</context>
<context>
    <name>lexicard::ProgramText</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versión %1 para %2</translation>
    </message>
    <message>
        <source>%1 %2-bit</source>
        <translation>%1 de %2 bits</translation>
    </message>
</context>
<context>
    <name>lexicard::Render</name>
    <message>
        <source>(answered Yes)</source>
        <translation>(respuesta: Sí)</translation>
    </message>
    <message>
        <source>choose either --flash or --bingo</source>
        <translation>elija --flash o --bingo, no ambas</translation>
    </message>
    <message>
        <source>--%1 needs a whole number from 1 to 32767, not &quot;%2&quot;</source>
        <translation>--%1 necesita un número entero de 1 a 32767, no «%2»</translation>
    </message>
    <message>
        <source>--set-number needs a whole number from 1 to 999999, not &quot;%1&quot;</source>
        <translation>--set-number necesita un número entero de 1 a 999999, no «%1»</translation>
    </message>
    <message>
        <source>--cards-per-sheet is 1, 2 or 4, not &quot;%1&quot;</source>
        <translation>--cards-per-sheet es 1, 2 o 4, no «%1»</translation>
    </message>
    <message>
        <source>--calibration takes no LIST</source>
        <translation>--calibration no admite LIST</translation>
    </message>
    <message>
        <source>no LIST given</source>
        <translation>no se indicó ninguna LIST</translation>
    </message>
    <message>
        <source>one LIST only</source>
        <translation>solo una LIST</translation>
    </message>
    <message>
        <source>--first-line is header or entry, not &quot;%1&quot;</source>
        <translation>--first-line es header o entry, no «%1»</translation>
    </message>
    <message>
        <source>--seed needs a whole number, not &quot;%1&quot;</source>
        <translation>--seed necesita un número entero, no «%1»</translation>
    </message>
    <message>
        <source>--export writes .apkg, .csv, .tsv or .txt, not &quot;%1&quot;</source>
        <translation>--export escribe .apkg, .csv, .tsv o .txt, no «%1»</translation>
    </message>
    <message>
        <source>--dpi needs a whole number from 10 to 1200, not &quot;%1&quot;</source>
        <translation>--dpi necesita un número entero de 10 a 1200, no «%1»</translation>
    </message>
    <message>
        <source>--paper is letter or a4, not &quot;%1&quot;</source>
        <translation>--paper es letter o a4, no «%1»</translation>
    </message>
    <message>
        <source>--check needs a card number from 1, not &quot;%1&quot;</source>
        <translation>--check necesita un número de tarjeta desde 1, no «%1»</translation>
    </message>
    <message>
        <source>--called goes with --check</source>
        <translation>--called va con --check</translation>
    </message>
    <message>
        <source>--simulate needs a number of games from 1 to 10000000, not &quot;%1&quot;</source>
        <translation>--simulate necesita un número de partidas de 1 a 10000000, no «%1»</translation>
    </message>
    <message>
        <source>--back-offset needs two numbers of millimetres from -10 to 10 as DX,DY, not &quot;%1&quot;</source>
        <translation>--back-offset necesita dos números de milímetros de -10 a 10 en la forma DX,DY, no «%1»</translation>
    </message>
    <message>
        <source>--flip is long or short, not &quot;%1&quot;</source>
        <translation>--flip es long o short, no «%1»</translation>
    </message>
    <message>
        <source>--card-size is WxH in millimetres or one of 3x5in, 4x6in, 2x3.5in, A7, A6, not &quot;%1&quot;</source>
        <translation>--card-size es WxH (ancho x alto) en milímetros o uno de 3x5in, 4x6in, 2x3.5in, A7, A6, no «%1»</translation>
    </message>
    <message>
        <source>--make-picture-list needs the file to write</source>
        <translation>--make-picture-list necesita el archivo que se va a escribir</translation>
    </message>
    <message>
        <source>--make-picture-list makes a list, not a set: it goes with --json only</source>
        <translation>--make-picture-list crea una lista, no una serie: solo va con --json</translation>
    </message>
    <message>
        <source>--outline goes with --make-picture-list</source>
        <translation>--outline va con --make-picture-list</translation>
    </message>
    <message>
        <source>--pause goes with --speak</source>
        <translation>--pause va con --speak</translation>
    </message>
    <message>
        <source>--language goes with --make-picture-list or --speak</source>
        <translation>--language va con --make-picture-list o --speak</translation>
    </message>
    <message>
        <source>--pause needs a number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--pause necesita un número de segundos de 0 a 60, no «%1»</translation>
    </message>
    <message>
        <source>--calibration makes no listening track</source>
        <translation>--calibration no crea pistas de audio</translation>
    </message>
    <message>
        <source>--calibration needs --pdf or --png</source>
        <translation>--calibration necesita --pdf o --png</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; does not exist.</source>
        <translation>El archivo de lista «%1» no existe.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; does not exist.</source>
        <translation>El archivo de configuración «%1» no existe.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is %2.</source>
        <translation>El archivo de lista «%1» es %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2.</source>
        <translation>El archivo de configuración «%1» es %2.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>El archivo de lista «%1» supera los %2 MB.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>El archivo de configuración «%1» supera los %2 MB.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo de lista «%1»: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo de configuración «%1»: %2</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>Sonidos omitidos: %L1 campos (una lista no guarda sonidos).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no entries.</source>
        <translation>«%1» no tiene entradas.</translation>
    </message>
    <message>
        <source>Cannot write the JSON to standard output.</source>
        <translation>No se puede escribir el JSON en la salida estándar.</translation>
    </message>
    <message>
        <source>Cannot write the JSON file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo JSON «%1»: %2</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La biblioteca de imágenes no está instalada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a picture list: make a picture list from a word list.</source>
        <translation>«%1» es una lista de imágenes: cree una lista de imágenes a partir de una lista de palabras.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no words.</source>
        <translation>«%1» no tiene palabras.</translation>
    </message>
    <message>
        <source>The picture library has no names in the language &quot;%1&quot;.</source>
        <translation>La biblioteca de imágenes no tiene nombres en el idioma «%1».</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture; the list is %3</source>
        <translation>%1 de %2 palabras tienen imagen; la lista es %3</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>Hoja de calibración de Lexicard</translation>
    </message>
    <message>
        <source>Only a bingo set can be checked or forecast.</source>
        <translation>Solo se puede revisar o prever una serie de bingo.</translation>
    </message>
    <message>
        <source>The set has no card %1: its cards are numbered 1 to %2.</source>
        <translation>La serie no tiene la tarjeta %1: sus tarjetas van numeradas del 1 al %2.</translation>
    </message>
    <message>
        <source>Not in the list, so not counted: %1</source>
        <translation>No están en la lista, así que no se cuentan: %1</translation>
    </message>
    <message>
        <source>A forecast of %L1 games of %L2 cards calling %L3 words is more than can be played at once: at most %L4 games for this set.</source>
        <translation>Una previsión de %L1 partidas de %L2 tarjetas cantando %L3 palabras es más de lo que se puede jugar de una vez: como máximo %L4 partidas para esta serie.</translation>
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
        <translation>Crea una serie de tarjetas didácticas o de bingo a partir del archivo de lista LIST:
una lista de Lexicard (.DAT) o la lista de otra herramienta (CSV, texto separado
por tabuladores, exportación de texto de un programa de tarjetas, documento de
vocabulario KVTML, mazo de Anki), reconocida como lo hace «Importar lista».
Con --export solo, únicamente escribe la lista en otra forma.
</translation>
    </message>
    <message>
        <source>card type (default: flash)</source>
        <translation>tipo de tarjetas (predeterminado: flash)</translation>
    </message>
    <message>
        <source>print column letters TEXT (header check on)</source>
        <translation>imprime las letras de columna TEXT (encabezado activado)</translation>
    </message>
    <message>
        <source>print the call list</source>
        <translation>imprime la lista para cantar</translation>
    </message>
    <message>
        <source>the set number (1 to 999999): the same list, options
and set number make the same bingo cards</source>
        <translation>el número de serie (1 a 999999): la misma lista, opciones
y número de serie dan las mismas tarjetas de bingo</translation>
    </message>
    <message>
        <source>check bingo card N against the words called, in
order (JSON &quot;check&quot;)</source>
        <translation>revisa la tarjeta de bingo N con las palabras cantadas,
en orden (JSON «check»)</translation>
    </message>
    <message>
        <source>forecast N games of random calls (JSON &quot;simulation&quot;)</source>
        <translation>prevé N partidas con llamadas al azar (JSON «simulation»)</translation>
    </message>
    <message>
        <source>for Anki decks: take the deck NAME (with its subdecks)
only (default: all decks)</source>
        <translation>para mazos de Anki: toma solo el mazo NAME (con sus
submazos) (predeterminado: todos los mazos)</translation>
    </message>
    <message>
        <source>write the list to OUT as its extension says: an Anki
deck (.apkg), CSV (.csv) or tab-separated text (.tsv,
.txt)</source>
        <translation>escribe la lista en OUT según su extensión: mazo de
Anki (.apkg), CSV (.csv) o texto separado por
tabuladores (.tsv, .txt)</translation>
    </message>
    <message>
        <source>for imported lists: whether the first line is a
header (default: recognised from its words)</source>
        <translation>para listas importadas: si la primera línea es un
encabezado (predeterminado: se reconoce por sus palabras)</translation>
    </message>
    <message>
        <source>the &quot;Lexicard&quot; settings store to read (INI file);
default: the user&apos;s own store</source>
        <translation>la configuración «Lexicard» que se lee (archivo INI);
predeterminado: la del propio usuario</translation>
    </message>
    <message>
        <source>reproducible random draws</source>
        <translation>sorteos al azar reproducibles</translation>
    </message>
    <message>
        <source>write what was made as JSON (&apos;-&apos; for standard output)</source>
        <translation>escribe lo creado como JSON (&apos;-&apos; para la salida estándar)</translation>
    </message>
    <message>
        <source>the whole document as one PDF (a flash set sheet by
sheet: front 1, back 1, front 2, ...)</source>
        <translation>todo el documento en un solo PDF (una serie de tarjetas
hoja por hoja: anverso 1, reverso 1, anverso 2, ...)</translation>
    </message>
    <message>
        <source>one PNG per page (page-001.png, ...)</source>
        <translation>un PNG por página (page-001.png, ...)</translation>
    </message>
    <message>
        <source>resolution of the PNGs (default 96)</source>
        <translation>resolución de los PNG (predeterminada: 96)</translation>
    </message>
    <message>
        <source>paper size (default: the stored printer set-up)</source>
        <translation>tamaño del papel (predeterminado: la configuración de impresora guardada)</translation>
    </message>
    <message>
        <source>the two-page calibration sheet instead of a set</source>
        <translation>la hoja de calibración de dos páginas en lugar de una serie</translation>
    </message>
    <message>
        <source>a picture list instead of a set: each word of LIST
with its best picture from the picture library,
copied into a &quot;pictures&quot; folder beside OUT.dat
(JSON &quot;pictures&quot;)</source>
        <translation>una lista de imágenes en lugar de una serie: cada palabra
de LIST con su mejor imagen de la biblioteca,
copiada en una carpeta «pictures» junto a OUT.dat
(JSON «pictures»)</translation>
    </message>
    <message>
        <source>the language of LIST&apos;s words, for pictures and speech (&quot;en&quot;, &quot;fr&quot;, &quot;pt-BR&quot;);
default: the one chosen for LIST, else the interface&apos;s</source>
        <translation>el idioma de las palabras de LIST, para imágenes y voz («en», «fr», «pt-BR»);
predeterminado: el elegido para LIST, si no, el de la interfaz</translation>
    </message>
    <message>
        <source>the library&apos;s outline pictures, for colouring in</source>
        <translation>las imágenes de contorno de la biblioteca, para colorear</translation>
    </message>
    <message>
        <source>every word said aloud into a 16-bit mono WAV file, in
list order (with --bingo: in the call order --seed
gives)</source>
        <translation>cada palabra dicha en voz alta en un archivo WAV mono
de 16 bits, en el orden de la lista (con --bingo: en el
orden de llamada que da --seed)</translation>
    </message>
    <message>
        <source>the silence between two words (default 2)</source>
        <translation>el silencio entre dos palabras (predeterminado: 2)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>
Options not given take the values the main window would start with.
Exit status: 0 a set (or picture list) was made, 2 none was made, 1 usage error.</source>
        <translation>
Las opciones no indicadas toman los valores con los que empezaría la ventana principal.
Estado de salida: 0 se creó una serie (o lista de imágenes), 2 no se creó nada,
1 error de uso.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
</context>
<context>
    <name>lexicard::SaveAudioDialog</name>
    <message>
        <source>Save the Words as Audio</source>
        <translation>Guardar las palabras como audio</translation>
    </message>
    <message>
        <source>Pause between words</source>
        <translation>Pausa entre palabras</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>&amp;Pause between words:</source>
        <translation>&amp;Pausa entre palabras:</translation>
    </message>
    <message>
        <source>The list holds no words to save as audio.</source>
        <translation>La lista no tiene palabras que guardar como audio.</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>Archivos de sonido (*.wav)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>«%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Saving the words as audio...</source>
        <translation>Guardando las palabras como audio...</translation>
    </message>
</context>
<context>
    <name>lexicard::SayButton</name>
    <message>
        <source>Says the chosen word aloud (F5)</source>
        <translation>Lee en voz alta la palabra elegida (F5)</translation>
    </message>
</context>
<context>
    <name>lexicard::SettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; cannot be used (%2). The program goes on with its default settings and does not change the file.</source>
        <translation>No se puede usar el archivo de configuración «%1» (%2). El programa continúa con su configuración predeterminada y no modifica el archivo.</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>ocupa más de 64 MB</translation>
    </message>
</context>
<context>
    <name>lexicard::Speaker</name>
    <message>
        <source>No speech engine is installed. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>No hay ningún motor de voz instalado. Instale los paquetes qt6-speech-speechd-plugin y speech-dispatcher-espeak-ng para oír las palabras.</translation>
    </message>
</context>
<context>
    <name>lexicard::SpokenTrack</name>
    <message>
        <source>The espeak-ng speech engine could not start: are its voices (the espeak-ng-data package) installed?</source>
        <translation>El motor de voz espeak-ng no pudo iniciarse: ¿están instaladas sus voces (el paquete espeak-ng-data)?</translation>
    </message>
    <message>
        <source>No installed voice speaks the language &quot;%1&quot;.</source>
        <translation>Ninguna voz instalada habla el idioma «%1».</translation>
    </message>
    <message>
        <source>The speech engine could not say &quot;%1&quot;.</source>
        <translation>El motor de voz no pudo decir «%1».</translation>
    </message>
    <message>
        <source>The list holds no words to say.</source>
        <translation>La lista no tiene palabras que decir.</translation>
    </message>
    <message>
        <source>Cannot write the sound file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de sonido «%1»: %2</translation>
    </message>
    <message>
        <source>The sound file would be larger than 4 GB: choose a shorter pause or fewer words.</source>
        <translation>El archivo de sonido superaría los 4 GB: elija una pausa más corta o menos palabras.</translation>
    </message>
</context>
<context>
    <name>lexicard::StarterLists</name>
    <message>
        <source>The starter list &quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer la lista inicial «%1»: %2</translation>
    </message>
    <message>
        <source>The starter list could not be written to &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir la lista inicial en «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>lexicard::StepTrap</name>
    <message>
        <source>Internal error: %1</source>
        <translation>Error interno: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::SystemJobPrinter</name>
    <message>
        <source>The printer could not print %1.</source>
        <translation>La impresora no pudo imprimir %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not print %2.</source>
        <translation>La impresora %1 no pudo imprimir %2.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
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
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>Settings for PDF files</source>
        <translation>Ajustes para los archivos PDF</translation>
    </message>
    <message>
        <source>Settings for the printer &quot;%1&quot;</source>
        <translation>Ajustes para la impresora «%1»</translation>
    </message>
    <message>
        <source>Move backs right</source>
        <translation>Desplazar los reversos a la derecha</translation>
    </message>
    <message>
        <source>Move backs down</source>
        <translation>Desplazar los reversos hacia abajo</translation>
    </message>
    <message>
        <source>Move backs &amp;right:</source>
        <translation>Desplazar los reversos a la de&amp;recha:</translation>
    </message>
    <message>
        <source>Move backs &amp;down:</source>
        <translation>Desplazar los reversos hacia a&amp;bajo:</translation>
    </message>
    <message>
        <source>As the back is read; a negative number moves it left or up. The calibration sheet shows how much.</source>
        <translation>Tal como se lee el reverso; un número negativo lo desplaza a la izquierda o hacia arriba. La hoja de calibración indica cuánto.</translation>
    </message>
    <message>
        <source>Back offset</source>
        <translation>Desplazamiento de los reversos</translation>
    </message>
    <message>
        <source>&amp;Long edge</source>
        <translation>Borde &amp;largo</translation>
    </message>
    <message>
        <source>&amp;Short edge</source>
        <translation>Borde &amp;corto</translation>
    </message>
    <message>
        <source>Sheets turn on the</source>
        <translation>Las hojas se voltean por el</translation>
    </message>
    <message>
        <source>Face do&amp;wn</source>
        <translation>Boca aba&amp;jo</translation>
    </message>
    <message>
        <source>Face &amp;up</source>
        <translation>Boca arrib&amp;a</translation>
    </message>
    <message>
        <source>Printed pages come out (for printing by hand)</source>
        <translation>Las páginas impresas salen (para imprimir a mano)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print &amp;Calibration Sheet</source>
        <translation>&amp;Imprimir hoja de calibración</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>Lexicard hoja de calibración</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet front</source>
        <translation>Lexicard hoja de calibración anverso</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet back</source>
        <translation>Lexicard hoja de calibración reverso</translation>
    </message>
</context>
<context>
    <name>lexicard::UndoActions</name>
    <message>
        <source>Und&amp;o %1</source>
        <extracomment>%1 is the name of the step to undo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step to redo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>lexicard::UnsavedList</name>
    <message>
        <source>The changes to &quot;%1&quot; have not been saved.

Discard them and open another list?</source>
        <translation>Los cambios de «%1» no se han guardado.

¿Descartarlos y abrir otra lista?</translation>
    </message>
    <message>
        <source>The changes to the open list have not been saved.

Discard them and open another list?</source>
        <translation>Los cambios de la lista abierta no se han guardado.

¿Descartarlos y abrir otra lista?</translation>
    </message>
</context>
<context>
    <name>lexicard::Welcome</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>Bienvenido a Lexicard</translation>
    </message>
    <message>
        <source>Welcome to Lexicard. Before starting, you must open a data file. Select an option below.</source>
        <translation>Bienvenido a Lexicard. Antes de empezar, debe abrir un archivo de datos. Elija una opción a continuación.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Abrir la lista de palabras de ejemplo, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a data file to open</source>
        <translation>Elegir un archivo de datos para abrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crear una lista de palabras nueva</translation>
    </message>
    <message>
        <source>Create a new picture list</source>
        <translation>Crear una lista de imágenes nueva</translation>
    </message>
    <message>
        <source>Open a &amp;recent list:</source>
        <translation>Abrir una lista &amp;reciente:</translation>
    </message>
    <message>
        <source>Recent lists</source>
        <translation>Listas recientes</translation>
    </message>
    <message>
        <source>Open a &amp;starter list:</source>
        <translation>Abrir una lista &amp;predefinida:</translation>
    </message>
    <message>
        <source>Starter lists</source>
        <translation>Listas predefinidas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>lexicard::WidgetUserInterface</name>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Descartar cambios</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Name the New List</source>
        <translation>Nombrar la lista nueva</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor de listas de palabras</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Añadir operaciones &amp;matemáticas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>The picture list %1 is saved.</source>
        <translation>La lista de imágenes %1 se ha guardado.</translation>
    </message>
    <message>
        <source>Enter starts a new line; Ctrl+Enter stores the entry, as OK does.</source>
        <translation>Intro empieza una línea nueva; Ctrl+Intro guarda la entrada, como Aceptar.</translation>
    </message>
    <message>
        <source>A list holds at most %1 entries. Delete an entry before you add another.</source>
        <translation>Una lista admite como máximo %1 entradas. Elimine una entrada antes de añadir otra.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Esta lista de palabras no contiene ninguna palabra. No se guardará.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>¿Desea salir sin guardar los cambios?</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Error al cargar el archivo.</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>No es una lista de palabras. El editor de listas de palabras se cerrará.</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Archivo de la lista</translation>
    </message>
    <message>
        <source>Find a word</source>
        <translation>Buscar una palabra</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Palabra</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Defi&amp;nition</source>
        <translation>&amp;Definición</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Añadi&amp;r</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>Edi&amp;tar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
    <message>
        <source>Cancel and close</source>
        <translation>Cancelar y cerrar</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>Pro&amp;nunciar</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Idioma de las palabras</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor/EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Deshacer lo &amp;escrito</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccion&amp;ar todo</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor/FileMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Guardar en orden a&amp;lfabético</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Guardar en orden de &amp;entrada</translation>
    </message>
    <message>
        <source>Make a &amp;Picture List...</source>
        <translation>Crear una lista de &amp;imágenes...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransfer</name>
    <message>
        <source>%1 is not a word list, nor a word list of an older version. It has been left as it is.</source>
        <translation>%1 no es una lista de palabras, ni una lista de palabras de una versión anterior. Se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Transfer Words</source>
        <translation>Transferir palabras</translation>
    </message>
    <message>
        <source>Delete Words</source>
        <translation>Eliminar palabras</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow</name>
    <message>
        <source>Source Word List:</source>
        <translation>Lista de origen:</translation>
    </message>
    <message>
        <source>Source word list file</source>
        <translation>Archivo de la lista de palabras de origen</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista de destino:</translation>
    </message>
    <message>
        <source>Destination word list file</source>
        <translation>Archivo de la lista de palabras de destino</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Transferencia de palabras</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>No es una lista de palabras. El editor de listas de palabras se cerrará.</translation>
    </message>
    <message>
        <source>This is not a word list.</source>
        <translation>No es una lista de palabras.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>El archivo de origen debe ser distinto del archivo de destino.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>El archivo de destino debe ser distinto del archivo de origen.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Debe elegir una lista de palabras de destino.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Debe elegir una lista de palabras de origen.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Esta palabra no está en la lista de origen.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Esta lista de palabras no contiene ninguna palabra. No se guardará.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>¿Desea salir sin guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow/FileMenu</name>
    <message>
        <source>&amp;Open Source Word List</source>
        <translation>&amp;Abrir la lista de palabras de origen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Abrir la lista de palabras de &amp;destino</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Guardar en orden a&amp;lfabético</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Guardar en orden de &amp;entrada</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow/HelpMenu</name>
    <message>
        <source>Word Transfer &amp;Help</source>
        <translation>A&amp;yuda de la transferencia de palabras</translation>
    </message>
</context>
</TS>
