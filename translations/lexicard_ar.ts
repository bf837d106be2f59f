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
    <name>lexicard::AnkiDeck</name>
    <message>
        <source>&quot;%1&quot; cannot be opened as a deck: %2</source>
        <translation>تعذّر فتح «%1» كرزمة بطاقات: %2</translation>
    </message>
    <message>
        <source>the package is damaged (%1).</source>
        <translation>الحزمة تالفة (%1).</translation>
    </message>
    <message>
        <source>the package holds more than %L1 files.</source>
        <translation>تحتوي الحزمة على أكثر من %L1 ملف.</translation>
    </message>
    <message>
        <source>the package is damaged (&quot;%1&quot;).</source>
        <translation>الحزمة تالفة («%1»).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would take more than %L2 MB once uncompressed.</source>
        <translation>سيشغل «%1» أكثر من %L2 ميغابايت بعد فك ضغطه.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed more than %L2 times, as no deck is (a zip bomb?).</source>
        <translation>«%1» مضغوط أكثر من %L2 مرة، وهذا لا يحدث في أي رزمة بطاقات (قنبلة zip؟).</translation>
    </message>
    <message>
        <source>its files would take more than %L1 MB once uncompressed.</source>
        <translation>ستشغل ملفاتها أكثر من %L1 ميغابايت بعد فك ضغطها.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>تعذّرت قراءة «%1» (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2).</source>
        <translation>«%1» تالف (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (its size is not the one stated).</source>
        <translation>«%1» تالف (حجمه ليس الحجم المذكور).</translation>
    </message>
    <message>
        <source>its media list is damaged.</source>
        <translation>قائمة الوسائط فيها تالفة.</translation>
    </message>
    <message>
        <source>its media map is damaged.</source>
        <translation>جدول الوسائط فيها تالف.</translation>
    </message>
    <message>
        <source>its collection cannot be opened (%1).</source>
        <translation>تعذّر فتح مجموعتها (%1).</translation>
    </message>
    <message>
        <source>its collection is not a database.</source>
        <translation>مجموعتها ليست قاعدة بيانات.</translation>
    </message>
    <message>
        <source>reading its collection took more than a minute.</source>
        <translation>استغرقت قراءة مجموعتها أكثر من دقيقة.</translation>
    </message>
    <message>
        <source>its collection holds a value larger than a deck holds.</source>
        <translation>تحتوي مجموعتها على قيمة أكبر مما تسعه رزمة البطاقات.</translation>
    </message>
    <message>
        <source>its collection is damaged (%1).</source>
        <translation>مجموعتها تالفة (%1).</translation>
    </message>
    <message>
        <source>it holds more than %L1 decks.</source>
        <translation>تحتوي على أكثر من %L1 رزمة.</translation>
    </message>
    <message>
        <source>its collection holds no decks.</source>
        <translation>لا تحتوي مجموعتها على أي رزمة.</translation>
    </message>
    <message>
        <source>it holds a field of more than %L1 characters, more than a word list can hold. No entries were taken.</source>
        <translation>تحتوي على حقل من أكثر من %L1 حرف، وهذا أكثر مما تسعه قائمة كلمات. لم يُؤخذ أي إدخال.</translation>
    </message>
    <message>
        <source>its collection holds no notes (it is not a deck).</source>
        <translation>لا تحتوي مجموعتها على أي ملاحظة (ليست رزمة بطاقات).</translation>
    </message>
    <message>
        <source>it holds more cards than a deck can.</source>
        <translation>تحتوي على بطاقات أكثر مما تسعه رزمة.</translation>
    </message>
    <message>
        <source>it holds more than %L1 notes.</source>
        <translation>تحتوي على أكثر من %L1 ملاحظة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its collection</source>
        <translation>«%1»: مجموعتها</translation>
    </message>
    <message>
        <source>the package holds no collection.</source>
        <translation>لا تحتوي الحزمة على أي مجموعة.</translation>
    </message>
    <message>
        <source>no private copy could be made (%1).</source>
        <translation>تعذّر إنشاء نسخة خاصة (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its media list</source>
        <translation>«%1»: قائمة الوسائط فيها</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the picture &quot;%2&quot;</source>
        <translation>«%1»: الصورة «%2»</translation>
    </message>
    <message>
        <source>its pictures would take more than %L1 MB.</source>
        <translation>ستشغل صورها أكثر من %L1 ميغابايت.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB.</source>
        <translation>حجمها أكبر من %L1 ميغابايت.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>تعذّرت قراءتها.</translation>
    </message>
    <message>
        <source>no private copy could be made.</source>
        <translation>تعذّر إنشاء نسخة خاصة.</translation>
    </message>
    <message>
        <source>it is neither a deck package nor a collection.</source>
        <translation>ليست حزمة بطاقات ولا مجموعة.</translation>
    </message>
    <message>
        <source>The file holds no deck called &quot;%1&quot;.</source>
        <translation>لا يحتوي الملف على رزمة باسم «%1».</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>يحتوي الملف على أكثر من %L1 إدخال، وهذا أكثر مما تسعه قائمة كلمات. لم يُؤخذ أي إدخال.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>تعذّر إنشاء المجلد «%1».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>تعذّرت كتابة الصورة «%1»: %2</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 تالف.</translation>
    </message>
    <message>
        <source>%1 would take more than %L2 MB once uncompressed.</source>
        <translation>سيشغل %1 أكثر من %L2 ميغابايت بعد فك ضغطه.</translation>
    </message>
    <message>
        <source>%1 is cut short.</source>
        <translation>%1 مقطوع.</translation>
    </message>
</context>
<context>
    <name>lexicard::AnkiDeckWriter</name>
    <message>
        <source>The deck &quot;%1&quot; cannot be written: %2</source>
        <translation>تعذّرت كتابة الرزمة «%1»: %2</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read (%2).</source>
        <translation>تعذّرت قراءة الصورة «%1» (%2).</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; cannot be written</source>
        <translation>تعذّرت كتابة الرزمة «%1»</translation>
    </message>
    <message>
        <source>no temporary folder could be made.</source>
        <translation>تعذّر إنشاء مجلد مؤقت.</translation>
    </message>
    <message>
        <source>the package cannot be made.</source>
        <translation>تعذّر إنشاء الحزمة.</translation>
    </message>
</context>
<context>
    <name>lexicard::CardSize</name>
    <message>
        <source>3 × 5 in</source>
        <translation>3 × 5 بوصة</translation>
    </message>
    <message>
        <source>4 × 6 in</source>
        <translation>4 × 6 بوصة</translation>
    </message>
    <message>
        <source>2 × 3.5 in</source>
        <translation>2 × 3.5 بوصة</translation>
    </message>
    <message>
        <source>A7 (74 × 105 mm)</source>
        <translation>A7 (74 × 105 مم)</translation>
    </message>
    <message>
        <source>A6 (105 × 148 mm)</source>
        <translation>A6 (105 × 148 مم)</translation>
    </message>
    <message>
        <source>Cards of %1 × %2 mm do not fit on paper of %3 × %4 mm.</source>
        <translation>البطاقات بحجم %1 × %2 مم لا تتسع في ورق بحجم %3 × %4 مم.</translation>
    </message>
</context>
<context>
    <name>lexicard::DocumentBuilder</name>
    <message>
        <source>Text runs over 1 card, first on page %1, row %2, column %3 (&quot;%4&quot;); Format can shrink it to fit.</source>
        <translation>يتجاوز النص حدود بطاقة واحدة، أولًا في الصفحة %1، الصف %2، العمود %3 («%4»)؛ يمكن للتنسيق تصغيره ليتسع.</translation>
    </message>
    <message>
        <source>Text runs over %1 cards, first on page %2, row %3, column %4 (&quot;%5&quot;); Format can shrink it to fit.</source>
        <translation>يتجاوز النص حدود %1 بطاقات، أولًا في الصفحة %2، الصف %3، العمود %4 («%5»)؛ يمكن للتنسيق تصغيره ليتسع.</translation>
    </message>
</context>
<context>
    <name>lexicard::FontForm</name>
    <message>
        <source>Flash card fronts</source>
        <translation>أوجه البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Flash card backs</source>
        <translation>ظهور البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Bingo cards</source>
        <translation>بطاقات البينغو</translation>
    </message>
    <message>
        <source>Bingo title
</source>
        <translation>عنوان البينغو
</translation>
    </message>
    <message>
        <source>Call cards
</source>
        <translation>بطاقات النداء
</translation>
    </message>
    <message>
        <source>Call list
</source>
        <translation>قائمة النداء
</translation>
    </message>
    <message>
        <source>Bingo Column Letter
</source>
        <translation>حرف عمود البينغو
</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار أو الملف</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Click the Change Font command to change the font for flash card fronts, flash card backs, bingo cards, bingo title, call cards, or call list.</source>
        <translation>انقر «تغيير الخط» لتغيير خط أوجه البطاقات التعليمية أو ظهورها، أو بطاقات البينغو، أو عنوان البينغو، أو بطاقات النداء، أو قائمة النداء.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>%1 sample</source>
        <translation>نموذج: %1</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>تغيير الخط</translation>
    </message>
    <message>
        <source>Change Font: %1</source>
        <translation>تغيير الخط: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::FormatDialog</name>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>centemeters</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>سماكة الخطوط</translation>
    </message>
    <message>
        <source>Flashcard front</source>
        <translation>وجه البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard front line width</source>
        <translation>سماكة خط وجه البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard front sample line</source>
        <translation>خط نموذجي لوجه البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard back</source>
        <translation>ظهر البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard back line width</source>
        <translation>سماكة خط ظهر البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard back sample line</source>
        <translation>خط نموذجي لظهر البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Bingo card</source>
        <translation>بطاقة البينغو</translation>
    </message>
    <message>
        <source>Bingo card line width</source>
        <translation>سماكة خط بطاقة البينغو</translation>
    </message>
    <message>
        <source>Bingo card sample line</source>
        <translation>خط نموذجي لبطاقة البينغو</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>بطاقة النداء</translation>
    </message>
    <message>
        <source>Call card line width</source>
        <translation>سماكة خط بطاقة النداء</translation>
    </message>
    <message>
        <source>Call card sample line</source>
        <translation>خط نموذجي لبطاقة النداء</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>الهامش العلوي</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>الهامش السفلي</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>الهامش الأيسر</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>الهامش الأيمن</translation>
    </message>
    <message>
        <source>Margin unit</source>
        <translation>وحدة الهوامش</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Flash Card Alignment </source>
        <translation>محاذاة البطاقات التعليمية </translation>
    </message>
    <message>
        <source>left</source>
        <translation>إلى اليسار</translation>
    </message>
    <message>
        <source>Shift front sides left</source>
        <translation>إزاحة الأوجه إلى اليسار</translation>
    </message>
    <message>
        <source>right</source>
        <translation>إلى اليمين</translation>
    </message>
    <message>
        <source>Shift front sides right</source>
        <translation>إزاحة الأوجه إلى اليمين</translation>
    </message>
    <message>
        <source>Shift amount</source>
        <translation>مقدار الإزاحة</translation>
    </message>
    <message>
        <source>Shift unit</source>
        <translation>وحدة الإزاحة</translation>
    </message>
    <message>
        <source>Shift front sides</source>
        <translation>إزاحة الأوجه</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>الحشو داخل الخانات</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>الحشو داخل الخانات</translation>
    </message>
    <message>
        <source>Cell padding unit</source>
        <translation>وحدة الحشو</translation>
    </message>
    <message>
        <source>Flash Card Size</source>
        <translation>حجم البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>حجم البطاقة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Card width in mm</source>
        <translation>عرض البطاقة بالمليمتر</translation>
    </message>
    <message>
        <source>Card height in mm</source>
        <translation>ارتفاع البطاقة بالمليمتر</translation>
    </message>
    <message>
        <source>Card layout</source>
        <translation>ترتيب البطاقات</translation>
    </message>
    <message>
        <source>Card si&amp;ze</source>
        <translation>&amp;حجم البطاقة</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;ارتفاع</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>بطاقات البينغو</translation>
    </message>
    <message>
        <source>Bingo cards to a sheet</source>
        <translation>عدد بطاقات البينغو في الورقة</translation>
    </message>
    <message>
        <source>One card to a sheet</source>
        <translation>بطاقة واحدة في الورقة</translation>
    </message>
    <message>
        <source>One card filling the sheet</source>
        <translation>بطاقة واحدة تملأ الورقة</translation>
    </message>
    <message>
        <source>Two cards to a sheet</source>
        <translation>بطاقتان في الورقة</translation>
    </message>
    <message>
        <source>Four cards to a sheet</source>
        <translation>أربع بطاقات في الورقة</translation>
    </message>
    <message>
        <source>A card filling the sheet has larger text; two or four to a sheet save paper</source>
        <translation>البطاقة التي تملأ الورقة نصها أكبر؛ وبطاقتان أو أربع في الورقة توفّر الورق</translation>
    </message>
    <message>
        <source>&amp;Bingo cards</source>
        <translation>&amp;بطاقات البينغو</translation>
    </message>
    <message>
        <source>Shrink text that does not fit its card</source>
        <translation>تصغير النص الذي لا يتسع في بطاقته</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>علامات القص</translation>
    </message>
    <message>
        <source>Short marks outside the flash card grid at every card edge, on fronts and backs, to cut the sheets along</source>
        <translation>علامات قصيرة خارج شبكة البطاقات التعليمية عند كل حافة بطاقة، على الأوجه والظهور، لقص الأوراق عليها</translation>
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
        <source>Please enter postitive numbers in the boxes</source>
        <translation>يُرجى إدخال أعداد موجبة في الخانات</translation>
    </message>
    <message>
        <source>The format could not be saved.</source>
        <translation>تعذّر حفظ التنسيق.</translation>
    </message>
    <message>
        <source>A card size is chosen from the preview of a flash card set.</source>
        <translation>يُختار حجم البطاقة من معاينة مجموعة بطاقات تعليمية.</translation>
    </message>
    <message>
        <source>Rows and columns as the main window sets them.</source>
        <translation>الصفوف والأعمدة كما تحددها النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 10 to 1000 mm.</source>
        <translation>يُرجى إدخال عرض وارتفاع من 10 إلى 1000 مم.</translation>
    </message>
    <message>
        <source>%1 row × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 صف × %2 عمود على ورق %3، في الوسط بفضل الهوامش.</translation>
    </message>
    <message>
        <source>%1 row × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 صف × %2 أعمدة على ورق %3، في الوسط بفضل الهوامش.</translation>
    </message>
    <message>
        <source>%1 rows × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 صفوف × %2 عمود على ورق %3، في الوسط بفضل الهوامش.</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 صفوف × %2 أعمدة على ورق %3، في الوسط بفضل الهوامش.</translation>
    </message>
    <message>
        <source>Please enter a positive integer</source>
        <translation>يُرجى إدخال عدد صحيح موجب</translation>
    </message>
</context>
<context>
    <name>lexicard::HandPrinting</name>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>خذ الورقة المطبوعة من الطابعة والصفحة الأخيرة في الأعلى، واقلب الرزمة على حافتها القصيرة بحيث تصبح الصفحة الأولى في الأعلى. أعدها إلى درج الورق لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>خذ الورقة المطبوعة من الطابعة والصفحة الأخيرة في الأعلى، واقلب الرزمة على حافتها الطويلة بحيث تصبح الصفحة الأولى في الأعلى. أعدها إلى درج الورق لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>خذ الأوراق المطبوعة الـ%1 من الطابعة والصفحة الأخيرة في الأعلى، واقلب الرزمة على حافتها القصيرة بحيث تصبح الصفحة الأولى في الأعلى. أعدها إلى درج الورق لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>خذ الأوراق المطبوعة الـ%1 من الطابعة والصفحة الأخيرة في الأعلى، واقلب الرزمة على حافتها الطويلة بحيث تصبح الصفحة الأولى في الأعلى. أعدها إلى درج الورق لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>خذ الورقة المطبوعة من الطابعة كما هي والصفحة الأخيرة في الأعلى، وأعدها إلى درج الورق دون تغيير ترتيبها لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأخيرة إلى الأولى.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>خذ الأوراق المطبوعة الـ%1 من الطابعة كما هي والصفحة الأخيرة في الأعلى، وأعدها إلى درج الورق دون تغيير ترتيبها لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأخيرة إلى الأولى.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their short edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> الظهور مرتبة لأوراق تُقلب على حافتها القصيرة: إن خرجت مقلوبة فاختر الحافة الأخرى في إعداد الطابعة.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their long edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> الظهور مرتبة لأوراق تُقلب على حافتها الطويلة: إن خرجت مقلوبة فاختر الحافة الأخرى في إعداد الطابعة.</translation>
    </message>
</context>
<context>
    <name>lexicard::JobPrinterChoice</name>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available, and no other printer is installed. Do you want to save the pages as PDF files instead?</source>
        <translation>الطابعة «%1» المختارة في إعداد الطابعة غير متاحة، ولا توجد طابعة أخرى مثبّتة. هل تريد حفظ الصفحات كملفات PDF بدلًا من ذلك؟</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available. Do you want to print on &quot;%2&quot; instead?</source>
        <translation>الطابعة «%1» المختارة في إعداد الطابعة غير متاحة. هل تريد الطباعة على «%2» بدلًا منها؟</translation>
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
    <name>lexicard::LegacyConversion</name>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1 (the folder for the program&apos;s own files could not be made, so the backup is kept beside the list)</source>
        <translation>لا يبدو أن هذا الملف بتنسيق قوائم الكلمات الحالي. ربما يكون من إصدار أقدم من Norvale Ropewalk أو Gridlore. سيحاول البرنامج تحديثه تلقائيًا. ستُحفظ نسخة احتياطية باسم %1. إن ظهرت أخطاء بعد هذا التحديث، فاخرج من البرنامج واستعد ملفك القديم من %1 (تعذّر إنشاء مجلد ملفات البرنامج، لذا تُحفظ النسخة الاحتياطية بجوار القائمة)</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1</source>
        <translation>لا يبدو أن هذا الملف بتنسيق قوائم الكلمات الحالي. ربما يكون من إصدار أقدم من Norvale Ropewalk أو Gridlore. سيحاول البرنامج تحديثه تلقائيًا. ستُحفظ نسخة احتياطية باسم %1. إن ظهرت أخطاء بعد هذا التحديث، فاخرج من البرنامج واستعد ملفك القديم من %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Path/File access error: </source>
        <translation>خطأ في الوصول إلى المسار أو الملف: </translation>
    </message>
    <message>
        <source>A backup copy could not be saved as %1 (%2), so the file was not updated.</source>
        <translation>تعذّر حفظ نسخة احتياطية باسم %1 (%2)، لذا لم يُحدَّث الملف.</translation>
    </message>
    <message>
        <source>Overflow: the file holds %1 records, more than a list can hold</source>
        <translation>تجاوز: يحتوي الملف على %1 سجل، وهذا أكثر مما تسعه قائمة</translation>
    </message>
</context>
<context>
    <name>lexicard::ListDocument</name>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <source>Subscript out of range: the list says it holds %1 entries</source>
        <translation>الفهرس خارج النطاق: تذكر القائمة أنها تحتوي على %1 إدخال</translation>
    </message>
    <message>
        <source>Subscript out of range: the file holds more entries than its count of %1</source>
        <translation>الفهرس خارج النطاق: يحتوي الملف على إدخالات أكثر من العدد المذكور %1</translation>
    </message>
    <message>
        <source>Invalid property value: the list holds no entries</source>
        <translation>قيمة خاصية غير صالحة: لا تحتوي القائمة على أي إدخال</translation>
    </message>
</context>
<context>
    <name>lexicard::ListEntry</name>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
</context>
<context>
    <name>lexicard::ListFileFormat</name>
    <message>
        <source>Permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار أو الملف</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>اسم الملف أو رقمه غير صحيح</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>الملف غير موجود: </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>the file is larger than 64 MB and cannot be a list</source>
        <translation>حجم الملف أكبر من 64 ميغابايت فلا يمكن أن يكون قائمة</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>خطأ إدخال/إخراج في الجهاز</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>Overflow: the number %1 does not fit</source>
        <translation>تجاوز: العدد %1 لا يتسع</translation>
    </message>
</context>
<context>
    <name>lexicard::ListImport</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>تعذّر استيراد «%1»: %2</translation>
    </message>
    <message>
        <source>The file holds %1. No entries were taken.</source>
        <translation>يحتوي الملف على %1. لم يُؤخذ أي إدخال.</translation>
    </message>
    <message>
        <source>a field of more than %L1 characters, more than a word list can hold</source>
        <translation>حقلًا من أكثر من %L1 حرف، وهذا أكثر مما تسعه قائمة كلمات</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep (line %L2)</source>
        <translation>عناصر متداخلة بعمق أكثر من %L1 (السطر %L2)</translation>
    </message>
    <message>
        <source>The vocabulary document is damaged at line %1: %2</source>
        <translation>مستند المفردات تالف في السطر %1: %2</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>قيم مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Tab-separated text</source>
        <translation>نص مفصول بعلامات الجدولة</translation>
    </message>
    <message>
        <source>Flash card program text export</source>
        <translation>تصدير نصي من برنامج بطاقات تعليمية</translation>
    </message>
    <message>
        <source>KDE vocabulary document (KVTML)</source>
        <translation>مستند مفردات KDE (KVTML)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>علامة الجدولة</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>فاصلة</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>فاصلة منقوطة</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>it is not a text file.</source>
        <translation>ليس ملفًا نصيًا.</translation>
    </message>
    <message>
        <source>it is an XML file, but not a vocabulary document.</source>
        <translation>إنه ملف XML، لكنه ليس مستند مفردات.</translation>
    </message>
    <message>
        <source>no rows of a word and a definition were found (comma- or tab-separated text, or a KVTML vocabulary document).</source>
        <translation>لم يُعثر على صفوف من كلمة وتعريف (نص مفصول بفواصل أو بعلامات الجدولة، أو مستند مفردات KVTML).</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>يحتوي الملف على أكثر من %L1 إدخال، وهذا أكثر مما تسعه قائمة كلمات. لم يُؤخذ أي إدخال.</translation>
    </message>
</context>
<context>
    <name>lexicard::ListWriters</name>
    <message>
        <source>Overflow: a list holds at most %1 entries</source>
        <translation>تجاوز: تحتوي القائمة على %1 إدخال على الأكثر</translation>
    </message>
    <message>
        <source>Overflow: the word of &quot;%1&quot; is longer than %2 characters</source>
        <translation>تجاوز: كلمة «%1» أطول من %2 حرف</translation>
    </message>
    <message>
        <source>Overflow: the definition of &quot;%1&quot; is longer than %2 characters</source>
        <translation>تجاوز: تعريف «%1» أطول من %2 حرف</translation>
    </message>
    <message>
        <source>Overflow: the caption of &quot;%1&quot; is longer than %2 characters</source>
        <translation>تجاوز: تسمية «%1» أطول من %2 حرف</translation>
    </message>
    <message>
        <source>Overflow: the picture path of &quot;%1&quot; is longer than %2 characters</source>
        <translation>تجاوز: مسار صورة «%1» أطول من %2 حرف</translation>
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
<context>
    <name>lexicard::Output</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>خطأ في الوصول إلى المسار أو الملف: %1 (%2)</translation>
    </message>
    <message>
        <source>Invalid procedure call: no pages %1 to %2 in the document</source>
        <translation>استدعاء إجراء غير صالح: لا توجد الصفحات من %1 إلى %2 في المستند</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>تعذّر بدء ملف PDF</translation>
    </message>
    <message>
        <source>Invalid procedure call: no page %1 in the document</source>
        <translation>استدعاء إجراء غير صالح: لا توجد الصفحة %1 في المستند</translation>
    </message>
    <message>
        <source>A page of %L1 x %L2 pixels at %3 dpi is larger than a page picture can be (%L4 pixels): choose a lower resolution or a smaller paper.</source>
        <translation>صفحة بحجم %L1 x %L2 بكسل بدقة %3 نقطة في البوصة أكبر مما يمكن أن تكون عليه صورة الصفحة (%L4 بكسل): اختر دقة أقل أو ورقًا أصغر.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>تعذّرت كتابة الصورة</translation>
    </message>
</context>
<context>
    <name>lexicard::PageBuilder</name>
    <message>
        <source>Processing bingo card %1 of %2</source>
        <translation>جارٍ إعداد بطاقة البينغو %1 من %2</translation>
    </message>
    <message>
        <source>Processing bingo card sheet %1 of %2</source>
        <translation>جارٍ إعداد ورقة بطاقات البينغو %1 من %2</translation>
    </message>
    <message>
        <source>Processing call card page %1 of %2</source>
        <translation>جارٍ إعداد صفحة بطاقات النداء %1 من %2</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>قسمة على صفر</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <source>Processing call list</source>
        <translation>جارٍ إعداد قائمة النداء</translation>
    </message>
    <message>
        <source>Processing front of page %1 of %2</source>
        <translation>جارٍ إعداد وجه الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Processing back of page %1 of %2</source>
        <translation>جارٍ إعداد ظهر الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>%1. Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1. «نعم» تعرض كل صورة مفقودة كإطار يحمل اسم ملفها.</translation>
    </message>
    <message>
        <source>%1 (and 1 more picture of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (وصورة أخرى من هذه المجموعة). «نعم» تعرض كل صورة مفقودة كإطار يحمل اسم ملفها.</translation>
    </message>
    <message>
        <source>%1 (and %2 more pictures of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (و%2 صور أخرى من هذه المجموعة). «نعم» تعرض كل صورة مفقودة كإطار يحمل اسم ملفها.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>سم</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>Overflow: the left margin of %1 %2 is larger than any page</source>
        <translation>تجاوز: الهامش الأيسر بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Overflow: the top margin of %1 %2 is larger than any page</source>
        <translation>تجاوز: الهامش العلوي بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Overflow: the right margin of %1 %2 is larger than any page</source>
        <translation>تجاوز: الهامش الأيمن بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Overflow: the bottom margin of %1 %2 is larger than any page</source>
        <translation>تجاوز: الهامش السفلي بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Invalid property value: the left and right margins (%1 %3 together) leave no room on a page %2 %3 wide. Make them smaller in the Format dialog.</source>
        <translation>قيمة خاصية غير صالحة: الهامشان الأيسر والأيمن (%1 %3 معًا) لا يتركان مساحة في صفحة عرضها %2 %3. صغّرهما في نافذة التنسيق.</translation>
    </message>
    <message>
        <source>Invalid property value: the top and bottom margins (%1 %3 together) leave no room on a page %2 %3 high. Make them smaller in the Format dialog.</source>
        <translation>قيمة خاصية غير صالحة: الهامشان العلوي والسفلي (%1 %3 معًا) لا يتركان مساحة في صفحة ارتفاعها %2 %3. صغّرهما في نافذة التنسيق.</translation>
    </message>
    <message>
        <source>Invalid property value: a cell padding of %1 twips leaves no room in cells of %2 × %3 twips. Make the padding smaller in the Format dialog, or use fewer rows or columns.</source>
        <translation>قيمة خاصية غير صالحة: حشو بمقدار %1 توب لا يترك مساحة في خانات بحجم %2 × %3 توب. صغّره في نافذة التنسيق أو استخدم صفوفًا أو أعمدة أقل.</translation>
    </message>
    <message>
        <source>Overflow: the front side shift of %1 %2 is larger than any page</source>
        <translation>تجاوز: إزاحة الأوجه بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Overflow: the cell padding of %1 %2 is larger than any page</source>
        <translation>تجاوز: الحشو داخل الخانات بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
</context>
<context>
    <name>lexicard::PageView</name>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
</context>
<context>
    <name>lexicard::PaperSetup</name>
    <message>
        <source>&amp;Two-Sided Printing...</source>
        <translation>طباعة على &amp;وجهين...</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>إعداد الطابعة</translation>
    </message>
    <message>
        <source>No printer is installed: pages are printed to PDF files. Choose the paper they are made for.</source>
        <translation>لا توجد طابعة مثبّتة: تُطبع الصفحات في ملفات PDF. اختر الورق الذي تُعدّ له.</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>حجم الورق</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>طولي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>عرضي</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;الورق:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>الاتجاه:</translation>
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
    <name>lexicard::PastedList</name>
    <message>
        <source>Type the separator between term and definition.</source>
        <translation>اكتب الفاصل بين المصطلح والتعريف.</translation>
    </message>
    <message>
        <source>Type the separator between rows.</source>
        <translation>اكتب الفاصل بين الصفوف.</translation>
    </message>
    <message>
        <source>The text holds a field of more than %L1 characters, more than a word list can hold.</source>
        <translation>يحتوي النص على حقل من أكثر من %L1 حرف، وهذا أكثر مما تسعه قائمة كلمات.</translation>
    </message>
    <message>
        <source>The text holds more than %L1 entries, more than a word list can hold.</source>
        <translation>يحتوي النص على أكثر من %L1 إدخال، وهذا أكثر مما تسعه قائمة كلمات.</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfFiles</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>الملف «%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>The PDF file was saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>حُفظ ملف PDF في المجلد
%1

%2

هل تريد فتح المجلد؟</translation>
    </message>
    <message>
        <source>The PDF files were saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>حُفظت ملفات PDF في المجلد
%1

%2

هل تريد فتح المجلد؟</translation>
    </message>
    <message>
        <source>Lexicard flash cards.pdf</source>
        <translation>Lexicard بطاقات تعليمية.pdf</translation>
    </message>
    <message>
        <source>Lexicard bingo cards.pdf</source>
        <translation>Lexicard بطاقات بينغو.pdf</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>حفظ PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saving PDF...</source>
        <translation>جارٍ حفظ PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Saving PDF: page %1 of %2</source>
        <translation>جارٍ حفظ PDF: الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfJobPrinter</name>
    <message>
        <source>Choose a folder for the PDF files</source>
        <translation>اختر مجلدًا لملفات PDF</translation>
    </message>
</context>
<context>
    <name>lexicard::Pictures</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>صورة غير صالحة: %1 (%2)</translation>
    </message>
    <message>
        <source>the bitmap file is cut short</source>
        <translation>ملف الصورة النقطية مقطوع</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is too large</source>
        <translation>%1 × %2 بكسل حجم كبير جدًا</translation>
    </message>
    <message>
        <source>compressed drawings (SVGZ) are not read</source>
        <translation>الرسوم المضغوطة (SVGZ) لا تُقرأ</translation>
    </message>
    <message>
        <source>the drawing holds %1</source>
        <translation>يحتوي الرسم على %1</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep</source>
        <translation>عناصر متداخلة بعمق أكثر من %L1</translation>
    </message>
    <message>
        <source>not a readable SVG drawing</source>
        <translation>ليس رسم SVG قابلًا للقراءة</translation>
    </message>
    <message>
        <source>the drawing has no usable size</source>
        <translation>ليس للرسم حجم صالح للاستخدام</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the metafile has no usable size</source>
        <translation>ليس لملف الرسم حجم صالح للاستخدام</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>تعذّر رسم ملف الرسم</translation>
    </message>
    <message>
        <source>not a Windows metafile</source>
        <translation>ليس ملف رسم Windows</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>تنسيق غير معروف</translation>
    </message>
    <message>
        <source>the file name holds a NUL character</source>
        <translation>يحتوي اسم الملف على محرف NUL</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>الإذن مرفوض: %1 (%2)</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>خطأ في الوصول إلى المسار أو الملف: %1 (%2)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>كبيرة جدًا</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>الملف مقطوع</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <translation>بيانات الصورة تالفة</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>the picture holds more data than its size needs</source>
        <translation>تحتوي الصورة على بيانات أكثر مما يحتاجه حجمها</translation>
    </message>
    <message>
        <source>the metafile ends inside a record</source>
        <translation>ينتهي ملف الرسم داخل سجل</translation>
    </message>
    <message>
        <source>a bitmap record is cut short</source>
        <translation>سجل صورة نقطية مقطوع</translation>
    </message>
    <message>
        <source>a bitmap record has an unknown header</source>
        <translation>سجل صورة نقطية برأس غير معروف</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible size</source>
        <translation>سجل صورة نقطية بحجم مستحيل</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible colour depth</source>
        <translation>سجل صورة نقطية بعمق ألوان مستحيل</translation>
    </message>
    <message>
        <source>a compressed bitmap record is not supported</source>
        <translation>سجل الصورة النقطية المضغوط غير مدعوم</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible palette</source>
        <translation>سجل صورة نقطية بلوحة ألوان مستحيلة</translation>
    </message>
    <message>
        <source>a bitmap record holds fewer bits than its picture needs</source>
        <translation>يحتوي سجل صورة نقطية على بتات أقل مما تحتاجه صورته</translation>
    </message>
    <message>
        <source>a record holds less than it says</source>
        <translation>يحتوي سجل على أقل مما يذكره</translation>
    </message>
    <message>
        <source>a text record has a negative length</source>
        <translation>سجل نص بطول سالب</translation>
    </message>
    <message>
        <source>the metafile header is cut short</source>
        <translation>رأس ملف الرسم مقطوع</translation>
    </message>
    <message>
        <source>the metafile gives no units per inch</source>
        <translation>لا يذكر ملف الرسم الوحدات في البوصة</translation>
    </message>
    <message>
        <source>the metafile&apos;s picture box is empty</source>
        <translation>إطار الصورة في ملف الرسم فارغ</translation>
    </message>
    <message>
        <source>no metafile header</source>
        <translation>لا يوجد رأس لملف الرسم</translation>
    </message>
    <message>
        <source>the metafile has too many records</source>
        <translation>في ملف الرسم سجلات كثيرة جدًا</translation>
    </message>
    <message>
        <source>the metafile has no end record</source>
        <translation>ليس لملف الرسم سجل نهاية</translation>
    </message>
    <message>
        <source>a record&apos;s size runs past the end of the file</source>
        <translation>يتجاوز حجم سجل نهاية الملف</translation>
    </message>
    <message>
        <source>the metafile reader could not start</source>
        <translation>تعذّر بدء قارئ ملفات الرسم</translation>
    </message>
    <message>
        <source>the metafile could not be opened</source>
        <translation>تعذّر فتح ملف الرسم</translation>
    </message>
    <message>
        <source>the metafile could not be read</source>
        <translation>تعذّرت قراءة ملف الرسم</translation>
    </message>
    <message>
        <source>the metafile draws nothing of any size</source>
        <translation>لا يرسم ملف الرسم شيئًا ذا حجم</translation>
    </message>
</context>
<context>
    <name>lexicard::Preview</name>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>تغيير الخط</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>حفظ PDF</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>نداء الكلمات</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>رقم الصفحة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>التكبير: %1%</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>معاينة الطباعة: الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 عرضي</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>خيارات الطباعة</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>عدد النسخ:</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>عدد النسخ</translation>
    </message>
    <message>
        <source>Print front sheets</source>
        <translation>طباعة أوراق الأوجه</translation>
    </message>
    <message>
        <source>Print back sheets</source>
        <translation>طباعة أوراق الظهور</translation>
    </message>
    <message>
        <source>Print bingo cards</source>
        <translation>طباعة بطاقات البينغو</translation>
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
        <source>Print fronts and backs as one double-sided job</source>
        <translation>طباعة الأوجه والظهور في مهمة واحدة على الوجهين</translation>
    </message>
    <message>
        <source>Print fronts and backs by hand</source>
        <translation>طباعة الأوجه والظهور يدويًا</translation>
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
        <source>Printing page %1 of %2</source>
        <translation>جارٍ طباعة الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintPlan</name>
    <message>
        <source>Lexicard front pages copy %1</source>
        <translation>Lexicard صفحات الأوجه النسخة %1</translation>
    </message>
    <message>
        <source>Lexicard back pages copy %1</source>
        <translation>Lexicard صفحات الظهور النسخة %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>تجاوز</translation>
    </message>
    <message>
        <source>Lexicard front and back pages copy %1</source>
        <translation>Lexicard صفحات الأوجه والظهور النسخة %1</translation>
    </message>
    <message>
        <source>Lexicard bingo cards copy %1</source>
        <translation>Lexicard بطاقات البينغو النسخة %1</translation>
    </message>
    <message>
        <source>Lexicard call cards copy %1</source>
        <translation>Lexicard بطاقات النداء النسخة %1</translation>
    </message>
    <message>
        <source>Lexicard call list copy %1</source>
        <translation>Lexicard قائمة النداء النسخة %1</translation>
    </message>
    <message>
        <source>%1: pages %2 to %3 are not in the document of %4 pages</source>
        <translation>%1: الصفحات من %2 إلى %3 ليست في المستند ذي الـ%4 صفحات</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintSurface</name>
    <message>
        <source>Invalid property value: font name &quot;%1...&quot; (%2 characters)</source>
        <translation>قيمة خاصية غير صالحة: اسم الخط «%1...» (%2 حرف)</translation>
    </message>
    <message>
        <source>Type mismatch: font size &quot;%1&quot;</source>
        <translation>عدم تطابق النوع: حجم الخط «%1»</translation>
    </message>
    <message>
        <source>Invalid property value: font size %1</source>
        <translation>قيمة خاصية غير صالحة: حجم الخط %1</translation>
    </message>
    <message>
        <source>Type mismatch: font bold &quot;%1&quot;</source>
        <translation>عدم تطابق النوع: الخط العريض «%1»</translation>
    </message>
    <message>
        <source>Type mismatch: font italic &quot;%1&quot;</source>
        <translation>عدم تطابق النوع: الخط المائل «%1»</translation>
    </message>
    <message>
        <source>Type mismatch: font underline &quot;%1&quot;</source>
        <translation>عدم تطابق النوع: الخط المسطّر «%1»</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintTheBacks</name>
    <message>
        <source>How to put the stack back</source>
        <translation>كيف تعيد رزمة الأوراق</translation>
    </message>
    <message>
        <source>last page on top, printed side up</source>
        <translation>الصفحة الأخيرة في الأعلى، والوجه المطبوع للأعلى</translation>
    </message>
    <message>
        <source>last page on top, printed side down</source>
        <translation>الصفحة الأخيرة في الأعلى، والوجه المطبوع للأسفل</translation>
    </message>
    <message>
        <source>first page on top</source>
        <translation>الصفحة الأولى في الأعلى</translation>
    </message>
    <message>
        <source>last page on top</source>
        <translation>الصفحة الأخيرة في الأعلى</translation>
    </message>
    <message>
        <source>as it lies</source>
        <translation>كما هي</translation>
    </message>
    <message>
        <source>turn over on the short edge</source>
        <translation>اقلبها على الحافة القصيرة</translation>
    </message>
    <message>
        <source>turn over on the long edge</source>
        <translation>اقلبها على الحافة الطويلة</translation>
    </message>
    <message>
        <source>into the tray</source>
        <translation>في الدرج</translation>
    </message>
    <message>
        <source>Print the Backs</source>
        <translation>طباعة الظهور</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>When you print these PDF files, do the printed pages come out of your printer face up, with the printed side on top?</source>
        <translation>عند طباعة ملفات PDF هذه، هل تخرج الصفحات من طابعتك ووجهها المطبوع إلى الأعلى؟</translation>
    </message>
    <message>
        <source>Do the printed pages come out of &quot;%1&quot; face up, with the printed side on top?</source>
        <translation>هل تخرج الصفحات من «%1» ووجهها المطبوع إلى الأعلى؟</translation>
    </message>
</context>
<context>
    <name>lexicard::SystemJobPrinter</name>
    <message>
        <source>The printer could not print %1.</source>
        <translation>تعذّر على الطابعة طباعة %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not print %2.</source>
        <translation>تعذّر على الطابعة %1 طباعة %2.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>لا توجد طابعة مثبّتة.</translation>
    </message>
</context>
<context>
    <name>lexicard::TwoSidedPrinting</name>
    <message>
        <source> mm</source>
        <translation> مم</translation>
    </message>
    <message>
        <source>Two-Sided Printing</source>
        <translation>الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Settings for PDF files</source>
        <translation>إعدادات ملفات PDF</translation>
    </message>
    <message>
        <source>Settings for the printer &quot;%1&quot;</source>
        <translation>إعدادات الطابعة «%1»</translation>
    </message>
    <message>
        <source>Move backs right</source>
        <translation>إزاحة الظهور إلى اليمين</translation>
    </message>
    <message>
        <source>Move backs down</source>
        <translation>إزاحة الظهور إلى الأسفل</translation>
    </message>
    <message>
        <source>Move backs &amp;right:</source>
        <translation>إزاحة الظهور &amp;يمينًا:</translation>
    </message>
    <message>
        <source>Move backs &amp;down:</source>
        <translation>إزاحة الظهور &amp;نزولًا:</translation>
    </message>
    <message>
        <source>As the back is read; a negative number moves it left or up. The calibration sheet shows how much.</source>
        <translation>كما يُقرأ الظهر؛ والعدد السالب يزيحه إلى اليسار أو إلى الأعلى. ورقة المعايرة تبيّن المقدار.</translation>
    </message>
    <message>
        <source>Back offset</source>
        <translation>إزاحة الظهور</translation>
    </message>
    <message>
        <source>&amp;Long edge</source>
        <translation>حافة &amp;طويلة</translation>
    </message>
    <message>
        <source>&amp;Short edge</source>
        <translation>حافة &amp;قصيرة</translation>
    </message>
    <message>
        <source>Sheets turn on the</source>
        <translation>تُقلب الأوراق على</translation>
    </message>
    <message>
        <source>Face do&amp;wn</source>
        <translation>الوجه المطبوع &amp;للأسفل</translation>
    </message>
    <message>
        <source>Face &amp;up</source>
        <translation>&amp;الوجه المطبوع للأعلى</translation>
    </message>
    <message>
        <source>Printed pages come out (for printing by hand)</source>
        <translation>تخرج الصفحات المطبوعة (للطباعة اليدوية)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Print &amp;Calibration Sheet</source>
        <translation>طباعة ورقة &amp;معايرة</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>Lexicard ورقة المعايرة</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet front</source>
        <translation>Lexicard ورقة المعايرة الوجه</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet back</source>
        <translation>Lexicard ورقة المعايرة الظهر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
