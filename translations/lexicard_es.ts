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
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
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
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
