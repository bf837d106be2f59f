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
</TS>
