<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BingoCards</name>
    <message>
        <source>Set %1 · Card %2</source>
        <translation>المجموعة %1 · البطاقة %2</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Hold this sheet against the light with this side towards you. Where the centre of the cross on the back falls on these rulers, read the millimetres across and up or down, and add them to the back offset in Printer Setup (now %1 mm across, %2 mm down, turned on the %3 edge). Then print this sheet again: the two crosses should meet.</source>
        <translation>أمسك هذه الورقة مقابل الضوء وهذا الوجه نحوك. حيث يقع مركز علامة التقاطع المطبوعة على الظهر فوق هذه المساطر، اقرأ عدد المليمترات أفقيًا وإلى الأعلى أو الأسفل، وأضفها إلى إزاحة الظهر في إعداد الطابعة (حاليًا %1 مم أفقيًا، و%2 مم إلى الأسفل، والقلب على الحافة %3). ثم اطبع هذه الورقة مرة أخرى: يجب أن تتطابق علامتا التقاطع.</translation>
    </message>
    <message>
        <source>short</source>
        <comment>edge</comment>
        <translation>القصيرة</translation>
    </message>
    <message>
        <source>long</source>
        <comment>edge</comment>
        <translation>الطويلة</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>ورقة المعايرة: الوجه</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>ورقة المعايرة: الظهر</translation>
    </message>
</context>
<context>
    <name>CallCards</name>
    <message>
        <source>Call Cards</source>
        <translation>بطاقات النداء</translation>
    </message>
    <message>
        <source>Call List</source>
        <translation>قائمة النداء</translation>
    </message>
</context>
<context>
    <name>FlashCards</name>
    <message>
        <source>Front page %1</source>
        <translation>الوجه، الصفحة %1</translation>
    </message>
    <message>
        <source>Back page %1</source>
        <translation>الظهر، الصفحة %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate as LTR in left-to-right languages, RTL in right-to-left ones</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>lexicard::CallBoard</name>
    <message>
        <source>Class Board</source>
        <translation>لوحة الصف</translation>
    </message>
    <message>
        <source>Class board</source>
        <translation>لوحة الصف</translation>
    </message>
    <message>
        <source>Class Board - %1 of %2 called</source>
        <translation>لوحة الصف - تم نداء %1 من %2</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow</name>
    <message>
        <source>Called word</source>
        <translation>الكلمة المنادى بها</translation>
    </message>
    <message>
        <source>Call &amp;Next</source>
        <translation>ال&amp;تالي</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>ت&amp;راجع</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>ملء ال&amp;شاشة</translation>
    </message>
    <message>
        <source>Class &amp;Board</source>
        <translation>&amp;لوحة الصف</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>الكلمات المنادى بها</translation>
    </message>
    <message>
        <source>Called words</source>
        <translation>الكلمات المنادى بها</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <translation>قراءة ب&amp;صوت عالٍ</translation>
    </message>
    <message>
        <source>Say a&amp;gain</source>
        <translation>قلها م&amp;جددًا</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>لغة الكلمات</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>نداء الكلمات</translation>
    </message>
    <message>
        <source>Says each word aloud as it is called</source>
        <translation>يقرأ كل كلمة بصوت عالٍ عند ندائها</translation>
    </message>
    <message>
        <source>Press Space or Enter to call the first word.</source>
        <translation>اضغط مفتاح المسافة أو Enter لنداء الكلمة الأولى.</translation>
    </message>
    <message>
        <source>%1 of %2 words called: every word has been called.</source>
        <translation>تم نداء %1 من %2 كلمة: نُوديت كل الكلمات.</translation>
    </message>
    <message>
        <source>%1 of %2 words called</source>
        <translation>تم نداء %1 من %2 كلمة</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow/FullScreen</name>
    <message>
        <source>Leave &amp;Full Screen</source>
        <translation>إنهاء ملء ال&amp;شاشة</translation>
    </message>
</context>
<context>
    <name>lexicard::CardCheckWindow</name>
    <message>
        <source>Card</source>
        <translation>البطاقة</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>رقم البطاقة</translation>
    </message>
    <message>
        <source>Take Calls from the &amp;Caller</source>
        <translation>أخذ ال&amp;كلمات المنادى بها</translation>
    </message>
    <message>
        <source>Words called (tick them):</source>
        <translation>الكلمات المنادى بها (ضع علامة عليها):</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>الكلمات المنادى بها</translation>
    </message>
    <message>
        <source>C&amp;lear Ticks</source>
        <translation>م&amp;سح العلامات</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الجواب</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of the lines named</comment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the lines named</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>Check a Card - Set %1</source>
        <translation>فحص بطاقة - المجموعة %1</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>فحص بطاقة</translation>
    </message>
    <message>
        <source>Bingo! %1: %2, complete at call %3.</source>
        <translation>بينغو! %1: %2، اكتمل عند النداء %3.</translation>
    </message>
    <message>
        <source>Bingo! %1: %2; the first was complete at call %3.</source>
        <translation>بينغو! %1: %2؛ اكتمل أولها عند النداء %3.</translation>
    </message>
    <message>
        <source>No bingo yet on %1 (%2 words called).</source>
        <translation>لا بينغو بعد على %1 (تم نداء %2 كلمة).</translation>
    </message>
</context>
<context>
    <name>lexicard::CardGenerator</name>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 in your data file.</source>
        <translation>لا يحتوي ملف البيانات على مدخلات كافية لإنشاء بطاقة بينغو من %1 في %2. تحتاج إلى %3 لإنشاء بطاقة بهذا العدد من الصفوف والأعمدة، وليس في ملفك سوى %4.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5.</source>
        <translation>لا يحتوي ملف البيانات على مدخلات كافية لإنشاء بطاقة بينغو من %1 في %2. تحتاج إلى %3 لإنشاء بطاقة بهذا العدد من الصفوف والأعمدة، وليس في ملفك سوى %4 كلمة مختلفة. الكلمات المكررة تُحسب مرة واحدة: %5.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the repeated words</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5 and %6 more.</source>
        <translation>لا يحتوي ملف البيانات على مدخلات كافية لإنشاء بطاقة بينغو من %1 في %2. تحتاج إلى %3 لإنشاء بطاقة بهذا العدد من الصفوف والأعمدة، وليس في ملفك سوى %4 كلمة مختلفة. الكلمات المكررة تُحسب مرة واحدة: %5 و%6 غيرها.</translation>
    </message>
    <message>
        <source> The free space in the middle needs no word.</source>
        <translation> الخانة الحرة في الوسط لا تحتاج إلى كلمة.</translation>
    </message>
    <message>
        <source>Please select a word list with one or more words.</source>
        <translation>يرجى اختيار قائمة كلمات تحتوي على كلمة واحدة على الأقل.</translation>
    </message>
    <message>
        <source>Please select a word list.</source>
        <translation>يرجى اختيار قائمة كلمات.</translation>
    </message>
</context>
<context>
    <name>lexicard::CardLine</name>
    <message>
        <source>row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>القطر من أعلى اليسار</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>القطر من أعلى اليمين</translation>
    </message>
</context>
<context>
    <name>lexicard::GameForecast</name>
    <message>
        <source>Game forecast: first bingo at about call %1 (%2 to %3 in 8 games of 10); two or more winners at once in %4% of games.</source>
        <translation>توقعات اللعبة: أول بينغو عند النداء %1 تقريبًا (من %2 إلى %3 في 8 ألعاب من 10)؛ فائزان أو أكثر في الوقت نفسه في %4% من الألعاب.</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageBox</name>
    <message>
        <source>Language of the words</source>
        <translation>لغة الكلمات</translation>
    </message>
    <message>
        <source>The language the list&apos;s words are in: it picks the voice.</source>
        <translation>لغة كلمات القائمة: بها يُختار الصوت.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>اللغات</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageWindow</name>
    <message>
        <source>The language of the windows and of the program&apos;s printed texts:</source>
        <translation>لغة النوافذ والنصوص التي يطبعها البرنامج:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>A new language applies the next time Lexicard starts.</source>
        <translation>تُطبَّق اللغة الجديدة عند تشغيل Lexicard في المرة القادمة.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>لغة النظام (%1)</translation>
    </message>
    <message>
        <source>The language could not be remembered: the settings file cannot be written.</source>
        <translation>تعذّر حفظ اللغة: لا يمكن الكتابة في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>Lexicard will speak %1 the next time it starts.</source>
        <translation>اللغة المختارة: %1. تُطبَّق عند تشغيل Lexicard في المرة القادمة.</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow</name>
    <message>
        <source>Replace word in definiton with &quot;___&quot;</source>
        <translation>استبدال الكلمة في التعريف بـ «___»</translation>
    </message>
    <message>
        <source>Select type</source>
        <translation>نوع البطاقات</translation>
    </message>
    <message>
        <source>Create flash cards</source>
        <translation>إنشاء بطاقات تعليمية</translation>
    </message>
    <message>
        <source>Create bingo cards</source>
        <translation>إنشاء بطاقات بينغو</translation>
    </message>
    <message>
        <source>Create Set</source>
        <translation>إنشاء مجموعة</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>عدد الصفوف</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>عدد الأعمدة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Print grid lines on fronts of flash cards</source>
        <translation>طباعة خطوط الشبكة على وجوه البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Print grid lines on backs of flash cards</source>
        <translation>طباعة خطوط الشبكة على ظهور البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Bingo Cards:</source>
        <translation>بطاقات البينغو:</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>عدد الأوراق</translation>
    </message>
    <message>
        <source>Print words on bingo cards</source>
        <translation>الكلمات على بطاقات البينغو</translation>
    </message>
    <message>
        <source>Print definitions on bingo cards</source>
        <translation>التعريفات على بطاقات البينغو</translation>
    </message>
    <message>
        <source>Call Cards:</source>
        <translation>بطاقات النداء:</translation>
    </message>
    <message>
        <source>Print call cards</source>
        <translation>طباعة بطاقات النداء</translation>
    </message>
    <message>
        <source>Print call list</source>
        <translation>طباعة قائمة النداء</translation>
    </message>
    <message>
        <source>Print words on call cards</source>
        <translation>الكلمات على بطاقات النداء</translation>
    </message>
    <message>
        <source>Print definitions on call cards</source>
        <translation>التعريفات على بطاقات النداء</translation>
    </message>
    <message>
        <source>Put free space in the middle of bingo cards</source>
        <translation>خانة حرة في وسط بطاقات البينغو</translation>
    </message>
    <message>
        <source>Print a letter or number at the top of each column:</source>
        <translation>طباعة حرف أو رقم أعلى كل عمود:</translation>
    </message>
    <message>
        <source>Letters at the top of the columns</source>
        <translation>الحروف أعلى الأعمدة</translation>
    </message>
    <message>
        <source>Print text at top of bingo cards:</source>
        <translation>نص يُطبع أعلى بطاقات البينغو:</translation>
    </message>
    <message>
        <source>Number the cards</source>
        <translation>ترقيم البطاقات</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>اللعب</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>نداء الكلمات</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>فحص بطاقة</translation>
    </message>
    <message>
        <source>Game forecast</source>
        <translation>توقعات اللعبة</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>ال&amp;لغة...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindowOptions</name>
    <message>
        <source>flash cards down a sheet</source>
        <translation>البطاقات التعليمية عموديًا في الورقة</translation>
    </message>
    <message>
        <source>flash cards across a sheet</source>
        <translation>البطاقات التعليمية أفقيًا في الورقة</translation>
    </message>
    <message>
        <source>blank the word inside definitions on flash cards</source>
        <translation>إخفاء الكلمة داخل التعريفات في البطاقات التعليمية</translation>
    </message>
    <message>
        <source>rows of a bingo card</source>
        <translation>صفوف بطاقة البينغو</translation>
    </message>
    <message>
        <source>columns of a bingo card</source>
        <translation>أعمدة بطاقة البينغو</translation>
    </message>
    <message>
        <source>bingo cards, one a sheet</source>
        <translation>بطاقات البينغو، واحدة في كل ورقة</translation>
    </message>
    <message>
        <source>no call cards</source>
        <translation>بلا بطاقات النداء</translation>
    </message>
    <message>
        <source>call cards down a sheet</source>
        <translation>بطاقات النداء عموديًا في الورقة</translation>
    </message>
    <message>
        <source>call cards across a sheet</source>
        <translation>بطاقات النداء أفقيًا في الورقة</translation>
    </message>
    <message>
        <source>definitions (pictures) on bingo cards instead of words</source>
        <translation>التعريفات (الصور) على بطاقات البينغو بدل الكلمات</translation>
    </message>
    <message>
        <source>definitions (pictures) on call cards instead of words</source>
        <translation>التعريفات (الصور) على بطاقات النداء بدل الكلمات</translation>
    </message>
    <message>
        <source>blank the word inside definitions on bingo and call cards</source>
        <translation>إخفاء الكلمة داخل التعريفات في بطاقات البينغو والنداء</translation>
    </message>
    <message>
        <source>free space in the middle of bingo cards</source>
        <translation>خانة حرة في وسط بطاقات البينغو</translation>
    </message>
    <message>
        <source>print &quot;Set N · Card M&quot; at the bottom of each bingo card</source>
        <translation>طباعة «المجموعة N · البطاقة M» أسفل كل بطاقة بينغو</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>يرجى إدخال عدد موجب</translation>
    </message>
</context>
<context>
    <name>lexicard::NewListDialog</name>
    <message>
        <source>Create a New Word List</source>
        <translation>إنشاء قائمة كلمات جديدة</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>الإنشاء بإدخال الكلمات</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>الإنشاء بنقل الكلمات من قائمة كلمات أخرى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>lexicard::Render</name>
    <message>
        <source>(answered Yes)</source>
        <translation>(الإجابة: نعم)</translation>
    </message>
    <message>
        <source>choose either --flash or --bingo</source>
        <translation>اختر --flash أو --bingo، لا كليهما</translation>
    </message>
    <message>
        <source>--%1 needs a whole number from 1 to 32767, not &quot;%2&quot;</source>
        <translation>يحتاج --%1 إلى عدد صحيح من 1 إلى 32767، لا «%2»</translation>
    </message>
    <message>
        <source>--set-number needs a whole number from 1 to 999999, not &quot;%1&quot;</source>
        <translation>يحتاج --set-number إلى عدد صحيح من 1 إلى 999999، لا «%1»</translation>
    </message>
    <message>
        <source>--cards-per-sheet is 1, 2 or 4, not &quot;%1&quot;</source>
        <translation>قيمة --cards-per-sheet هي 1 أو 2 أو 4، لا «%1»</translation>
    </message>
    <message>
        <source>--calibration takes no LIST</source>
        <translation>لا يأخذ --calibration أي LIST</translation>
    </message>
    <message>
        <source>no LIST given</source>
        <translation>لم تُحدَّد أي LIST</translation>
    </message>
    <message>
        <source>one LIST only</source>
        <translation>LIST واحدة فقط</translation>
    </message>
    <message>
        <source>--first-line is header or entry, not &quot;%1&quot;</source>
        <translation>قيمة --first-line هي header أو entry، لا «%1»</translation>
    </message>
    <message>
        <source>--seed needs a whole number, not &quot;%1&quot;</source>
        <translation>يحتاج --seed إلى عدد صحيح، لا «%1»</translation>
    </message>
    <message>
        <source>--export writes .apkg, .csv, .tsv or .txt, not &quot;%1&quot;</source>
        <translation>يكتب --export ملفات .apkg أو .csv أو .tsv أو .txt، لا «%1»</translation>
    </message>
    <message>
        <source>--dpi needs a whole number from 10 to 1200, not &quot;%1&quot;</source>
        <translation>يحتاج --dpi إلى عدد صحيح من 10 إلى 1200، لا «%1»</translation>
    </message>
    <message>
        <source>--paper is letter or a4, not &quot;%1&quot;</source>
        <translation>قيمة --paper هي letter أو a4، لا «%1»</translation>
    </message>
    <message>
        <source>--check needs a card number from 1, not &quot;%1&quot;</source>
        <translation>يحتاج --check إلى رقم بطاقة من 1 فأكثر، لا «%1»</translation>
    </message>
    <message>
        <source>--called goes with --check</source>
        <translation>يُستخدم --called مع --check</translation>
    </message>
    <message>
        <source>--simulate needs a number of games from 1 to 10000000, not &quot;%1&quot;</source>
        <translation>يحتاج --simulate إلى عدد ألعاب من 1 إلى 10000000، لا «%1»</translation>
    </message>
    <message>
        <source>--back-offset needs two numbers of millimetres from -10 to 10 as DX,DY, not &quot;%1&quot;</source>
        <translation>يحتاج --back-offset إلى عددين بالمليمترات من -10 إلى 10 بالصيغة DX,DY، لا «%1»</translation>
    </message>
    <message>
        <source>--flip is long or short, not &quot;%1&quot;</source>
        <translation>قيمة --flip هي long أو short، لا «%1»</translation>
    </message>
    <message>
        <source>--card-size is WxH in millimetres or one of 3x5in, 4x6in, 2x3.5in, A7, A6, not &quot;%1&quot;</source>
        <translation>قيمة --card-size هي WxH بالمليمترات أو أحد 3x5in أو 4x6in أو 2x3.5in أو A7 أو A6، لا «%1»</translation>
    </message>
    <message>
        <source>--make-picture-list needs the file to write</source>
        <translation>يحتاج --make-picture-list إلى الملف المراد كتابته</translation>
    </message>
    <message>
        <source>--make-picture-list makes a list, not a set: it goes with --json only</source>
        <translation>ينشئ --make-picture-list قائمة لا مجموعة: لا يُستخدم إلا مع --json</translation>
    </message>
    <message>
        <source>--outline goes with --make-picture-list</source>
        <translation>يُستخدم --outline مع --make-picture-list</translation>
    </message>
    <message>
        <source>--pause goes with --speak</source>
        <translation>يُستخدم --pause مع --speak</translation>
    </message>
    <message>
        <source>--language goes with --make-picture-list or --speak</source>
        <translation>يُستخدم --language مع --make-picture-list أو --speak</translation>
    </message>
    <message>
        <source>--pause needs a number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>يحتاج --pause إلى عدد ثوانٍ من 0 إلى 60، لا «%1»</translation>
    </message>
    <message>
        <source>--calibration makes no listening track</source>
        <translation>لا ينشئ --calibration مسارًا صوتيًا</translation>
    </message>
    <message>
        <source>--calibration needs --pdf or --png</source>
        <translation>يحتاج --calibration إلى --pdf أو --png</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; does not exist.</source>
        <translation>ملف القائمة «%1» غير موجود.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; does not exist.</source>
        <translation>ملف الإعدادات «%1» غير موجود.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is %2.</source>
        <translation>ملف القائمة «%1» هو %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2.</source>
        <translation>ملف الإعدادات «%1» هو %2.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>ملف القائمة «%1» أكبر من %2 ميغابايت.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>ملف الإعدادات «%1» أكبر من %2 ميغابايت.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; cannot be read: %2</source>
        <translation>تتعذّر قراءة ملف القائمة «%1»: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <translation>تتعذّر قراءة ملف الإعدادات «%1»: %2</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>تم تخطي الأصوات: %L1 حقل (لا تحتوي القائمة على أصوات).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no entries.</source>
        <translation>«%1» لا يحتوي على مدخلات.</translation>
    </message>
    <message>
        <source>Cannot write the JSON to standard output.</source>
        <translation>تتعذّر كتابة JSON إلى المخرج القياسي.</translation>
    </message>
    <message>
        <source>Cannot write the JSON file &quot;%1&quot;: %2</source>
        <translation>تتعذّر كتابة ملف JSON «%1»: %2</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>مكتبة الصور غير مثبّتة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a picture list: make a picture list from a word list.</source>
        <translation>«%1» قائمة صور: أنشئ قائمة الصور من قائمة كلمات.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no words.</source>
        <translation>«%1» لا يحتوي على كلمات.</translation>
    </message>
    <message>
        <source>The picture library has no names in the language &quot;%1&quot;.</source>
        <translation>ليس في مكتبة الصور أسماء باللغة «%1».</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture; the list is %3</source>
        <translation>لـ %1 من %2 كلمة صورة؛ القائمة هي %3</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>ورقة معايرة Lexicard</translation>
    </message>
    <message>
        <source>Only a bingo set can be checked or forecast.</source>
        <translation>لا يمكن فحص أو توقع إلا مجموعة بينغو.</translation>
    </message>
    <message>
        <source>The set has no card %1: its cards are numbered 1 to %2.</source>
        <translation>ليس في المجموعة بطاقة رقم %1: بطاقاتها مرقّمة من 1 إلى %2.</translation>
    </message>
    <message>
        <source>Not in the list, so not counted: %1</source>
        <translation>ليست في القائمة، فلم تُحسب: %1</translation>
    </message>
    <message>
        <source>A forecast of %L1 games of %L2 cards calling %L3 words is more than can be played at once: at most %L4 games for this set.</source>
        <translation>توقع %L1 لعبة من %L2 بطاقة بنداء %L3 كلمة أكثر مما يمكن لعبه دفعة واحدة: %L4 لعبة على الأكثر لهذه المجموعة.</translation>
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
        <translation>ينشئ مجموعة بطاقات تعليمية أو بطاقات بينغو من ملف القائمة LIST: قائمة Lexicard (.DAT)
أو قائمة أداة أخرى (CSV، نص مفصول بعلامات الجدولة، نص مصدَّر من برنامج بطاقات
تعليمية، مستند مفردات KVTML، رزمة Anki)، يُتعرّف عليها كما يفعل «Import List».
مع --export وحده، يكتب القائمة فقط بصيغة أخرى.
</translation>
    </message>
    <message>
        <source>card type (default: flash)</source>
        <translation>نوع البطاقات (الافتراضي: flash)</translation>
    </message>
    <message>
        <source>print column letters TEXT (header check on)</source>
        <translation>يطبع أحرف الأعمدة TEXT (مع تفعيل الترويسة)</translation>
    </message>
    <message>
        <source>print the call list</source>
        <translation>يطبع قائمة النداء</translation>
    </message>
    <message>
        <source>the set number (1 to 999999): the same list, options
and set number make the same bingo cards</source>
        <translation>رقم المجموعة (1 إلى 999999): القائمة والخيارات ورقم
المجموعة نفسها تعطي بطاقات البينغو نفسها</translation>
    </message>
    <message>
        <source>check bingo card N against the words called, in
order (JSON &quot;check&quot;)</source>
        <translation>يفحص بطاقة البينغو N مقابل الكلمات المنادى بها،
بالترتيب (JSON «check»)</translation>
    </message>
    <message>
        <source>forecast N games of random calls (JSON &quot;simulation&quot;)</source>
        <translation>يتوقع N لعبة بنداءات عشوائية (JSON «simulation»)</translation>
    </message>
    <message>
        <source>for Anki decks: take the deck NAME (with its subdecks)
only (default: all decks)</source>
        <translation>لرزم Anki: يأخذ الرزمة NAME وحدها (مع رزمها
الفرعية) (الافتراضي: كل الرزم)</translation>
    </message>
    <message>
        <source>write the list to OUT as its extension says: an Anki
deck (.apkg), CSV (.csv) or tab-separated text (.tsv,
.txt)</source>
        <translation>يكتب القائمة في OUT حسب امتدادها: رزمة Anki
(.apkg) أو CSV (.csv) أو نص مفصول بعلامات
الجدولة (.tsv، .txt)</translation>
    </message>
    <message>
        <source>for imported lists: whether the first line is a
header (default: recognised from its words)</source>
        <translation>للقوائم المستوردة: هل السطر الأول ترويسة
(الافتراضي: يُتعرّف عليه من كلماته)</translation>
    </message>
    <message>
        <source>the &quot;Lexicard&quot; settings store to read (INI file);
default: the user&apos;s own store</source>
        <translation>مخزن إعدادات «Lexicard» المراد قراءته (ملف INI)؛
الافتراضي: مخزن المستخدم نفسه</translation>
    </message>
    <message>
        <source>reproducible random draws</source>
        <translation>سحب عشوائي قابل للتكرار</translation>
    </message>
    <message>
        <source>write what was made as JSON (&apos;-&apos; for standard output)</source>
        <translation>يكتب ما أُنشئ بصيغة JSON (&apos;-&apos; للمخرج القياسي)</translation>
    </message>
    <message>
        <source>the whole document as one PDF (a flash set sheet by
sheet: front 1, back 1, front 2, ...)</source>
        <translation>المستند كله في ملف PDF واحد (مجموعة البطاقات التعليمية ورقة
ورقة: الوجه 1، الظهر 1، الوجه 2، ...)</translation>
    </message>
    <message>
        <source>one PNG per page (page-001.png, ...)</source>
        <translation>ملف PNG لكل صفحة (page-001.png، ...)</translation>
    </message>
    <message>
        <source>resolution of the PNGs (default 96)</source>
        <translation>دقة ملفات PNG (الافتراضية 96)</translation>
    </message>
    <message>
        <source>paper size (default: the stored printer set-up)</source>
        <translation>حجم الورق (الافتراضي: إعداد الطابعة المحفوظ)</translation>
    </message>
    <message>
        <source>the two-page calibration sheet instead of a set</source>
        <translation>ورقة المعايرة ذات الصفحتين بدل مجموعة</translation>
    </message>
    <message>
        <source>a picture list instead of a set: each word of LIST
with its best picture from the picture library,
copied into a &quot;pictures&quot; folder beside OUT.dat
(JSON &quot;pictures&quot;)</source>
        <translation>قائمة صور بدل مجموعة: كل كلمة من LIST مع أفضل
صورة لها من مكتبة الصور، منسوخة إلى مجلد
«pictures» بجانب OUT.dat
(JSON «pictures»)</translation>
    </message>
    <message>
        <source>the language of LIST&apos;s words, for pictures and speech (&quot;en&quot;, &quot;fr&quot;, &quot;pt-BR&quot;);
default: the one chosen for LIST, else the interface&apos;s</source>
        <translation>لغة كلمات LIST، للصور والنطق («en»، «fr»، «pt-BR»)؛
الافتراضي: اللغة المختارة لـ LIST، وإلا لغة الواجهة</translation>
    </message>
    <message>
        <source>the library&apos;s outline pictures, for colouring in</source>
        <translation>صور المكتبة المحددة بالخطوط، للتلوين</translation>
    </message>
    <message>
        <source>every word said aloud into a 16-bit mono WAV file, in
list order (with --bingo: in the call order --seed
gives)</source>
        <translation>كل كلمة منطوقة بصوت عالٍ في ملف WAV أحادي 16 بت،
بترتيب القائمة (مع --bingo: بترتيب النداء الذي
يعطيه --seed)</translation>
    </message>
    <message>
        <source>the silence between two words (default 2)</source>
        <translation>الصمت بين كلمتين (الافتراضي 2)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>يعرض هذه المساعدة وينتهي</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>يعرض الإصدار وينتهي</translation>
    </message>
    <message>
        <source>
Options not given take the values the main window would start with.
Exit status: 0 a set (or picture list) was made, 2 none was made, 1 usage error.</source>
        <translation>
الخيارات غير المحددة تأخذ القيم التي تبدأ بها النافذة الرئيسية.
حالة الخروج: 0 أُنشئت مجموعة (أو قائمة صور)، 2 لم يُنشأ شيء، 1 خطأ في الاستخدام.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>الاستخدام:</translation>
    </message>
</context>
<context>
    <name>lexicard::SaveAudioDialog</name>
    <message>
        <source>Save the Words as Audio</source>
        <translation>حفظ الكلمات صوتيًا</translation>
    </message>
    <message>
        <source>Pause between words</source>
        <translation>الفاصل بين الكلمات</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> ث</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;حفظ...</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>ال&amp;لغة:</translation>
    </message>
    <message>
        <source>&amp;Pause between words:</source>
        <translation>ال&amp;فاصل بين الكلمات:</translation>
    </message>
    <message>
        <source>The list holds no words to save as audio.</source>
        <translation>لا تحتوي القائمة على كلمات لحفظها صوتيًا.</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>ملفات صوتية (*.wav)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>«%1» موجود من قبل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Saving the words as audio...</source>
        <translation>جارٍ حفظ الكلمات صوتيًا...</translation>
    </message>
</context>
<context>
    <name>lexicard::SayButton</name>
    <message>
        <source>Says the chosen word aloud (F5)</source>
        <translation>يقرأ الكلمة المختارة بصوت عالٍ (F5)</translation>
    </message>
</context>
<context>
    <name>lexicard::Speaker</name>
    <message>
        <source>No speech engine is installed. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>لا يوجد محرك نطق مثبّت. ثبّت الحزمتين qt6-speech-speechd-plugin وspeech-dispatcher-espeak-ng لسماع الكلمات.</translation>
    </message>
</context>
<context>
    <name>lexicard::SpokenTrack</name>
    <message>
        <source>The espeak-ng speech engine could not start: are its voices (the espeak-ng-data package) installed?</source>
        <translation>تعذّر تشغيل محرك النطق espeak-ng: هل أصواته (الحزمة espeak-ng-data) مثبّتة؟</translation>
    </message>
    <message>
        <source>No installed voice speaks the language &quot;%1&quot;.</source>
        <translation>لا يوجد صوت مثبّت يتحدث اللغة «%1».</translation>
    </message>
    <message>
        <source>The speech engine could not say &quot;%1&quot;.</source>
        <translation>تعذّر على محرك النطق نطق «%1».</translation>
    </message>
    <message>
        <source>The list holds no words to say.</source>
        <translation>لا تحتوي القائمة على كلمات لنطقها.</translation>
    </message>
    <message>
        <source>Cannot write the sound file &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة الملف الصوتي «%1»: %2</translation>
    </message>
    <message>
        <source>The sound file would be larger than 4 GB: choose a shorter pause or fewer words.</source>
        <translation>سيتجاوز الملف الصوتي 4 غيغابايت: اختر فاصلًا أقصر أو كلمات أقل.</translation>
    </message>
</context>
</TS>
