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
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 in your data file.</source>
        <translation>No hay suficientes entradas en su archivo de datos para crear una tarjeta de bingo de %1 por %2. Se necesitan %3 para una tarjeta con tantas filas y columnas y su archivo solo tiene %4.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5.</source>
        <translation>No hay suficientes entradas en su archivo de datos para crear una tarjeta de bingo de %1 por %2. Se necesitan %3 para una tarjeta con tantas filas y columnas y su archivo solo tiene %4 palabras distintas. Las palabras repetidas cuentan una sola vez: %5.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the repeated words</comment>
        <translation>, </translation>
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
    <name>lexicard::GameForecast</name>
    <message>
        <source>Game forecast: first bingo at about call %1 (%2 to %3 in 8 games of 10); two or more winners at once in %4% of games.</source>
        <translation>Previsión de la partida: primer bingo hacia la llamada %1 (de %2 a %3 en 8 de cada 10 partidas); dos o más ganadores a la vez en el %4 % de las partidas.</translation>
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
vocabulario KVTML, mazo de Anki), reconocida como lo hace «Import List».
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
</TS>
