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
