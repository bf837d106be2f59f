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
    <name>lexicard::HelpTopics</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>مرحبًا بك في Lexicard</translation>
    </message>
    <message>
        <source>Word lists and picture lists</source>
        <translation>قوائم الكلمات وقوائم الصور</translation>
    </message>
    <message>
        <source>Lists from other programs</source>
        <translation>قوائم من برامج أخرى</translation>
    </message>
    <message>
        <source>Making flash cards</source>
        <translation>إنشاء بطاقات تعليمية</translation>
    </message>
    <message>
        <source>Making bingo cards</source>
        <translation>إنشاء بطاقات بينغو</translation>
    </message>
    <message>
        <source>Call cards and the call list</source>
        <translation>بطاقات النداء وقائمة النداء</translation>
    </message>
    <message>
        <source>Playing bingo: calling, checking and the forecast</source>
        <translation>لعب البينغو: النداء والفحص والتوقعات</translation>
    </message>
    <message>
        <source>Hearing the words</source>
        <translation>الاستماع إلى الكلمات</translation>
    </message>
    <message>
        <source>The print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Printing double-sided</source>
        <translation>الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Page format and fonts</source>
        <translation>تنسيق الصفحة والخطوط</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>إعداد الطابعة</translation>
    </message>
    <message>
        <source>Editing a word list</source>
        <translation>تحرير قائمة كلمات</translation>
    </message>
    <message>
        <source>Transferring words</source>
        <translation>نقل الكلمات</translation>
    </message>
    <message>
        <source>Editing a picture list</source>
        <translation>تحرير قائمة صور</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>الدعم الفني</translation>
    </message>
</context>
<context>
    <name>lexicard::HelpWindow</name>
    <message>
        <source>The help book has no page %1. Installing Lexicard again puts the whole help book back.</source>
        <translation>لا يحتوي دليل التعليمات على الصفحة %1. أعد تثبيت Lexicard لاستعادة دليل التعليمات كاملًا.</translation>
    </message>
    <message>
        <source>Lexicard Help</source>
        <translation>تعليمات Lexicard</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Type the first letters of a keyword:</source>
        <translation>اكتب الأحرف الأولى من كلمة مفتاحية:</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Keyword index</source>
        <translation>فهرس الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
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
</TS>
