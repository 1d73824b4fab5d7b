<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../platform/translation.cpp" line="+29"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written from left to right, &quot;RTL&quot; for one written from right to left (Arabic, Hebrew): every window then turns to match.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReportTextBox</name>
    <message>
        <location filename="../ui/report/reporttextbox.cpp" line="+186"/>
        <source>This is too much to paste: the report holds at most %L1 characters.</source>
        <translation>النص المراد لصقه طويل جدًا: الحد الأقصى لعدد أحرف التقرير هو %L1.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../ui/windows/frmabout.cpp" line="+41"/>
        <source>Program icon</source>
        <translation>أيقونة البرنامج</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kestra Orvalin is a mystic software that correlates the Rune Stones with the Tarot Cards. This correlation is calculated on the basis of the date of birth of a person.</source>
        <translation>يربط برنامج Kestra Orvalin الروحاني بين أحجار الرونات وبطاقات التاروت، ويُحسب هذا الربط على أساس تاريخ ميلاد الشخص.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>فرصة عمل من المنزل: أسِّس تجارتك الخاصة على الإنترنت واكسب المال عبرها. واحصل على هذا البرنامج بعلامتك التجارية كاملةً لموقعك.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to visit %1</source>
        <translation>انقر هنا لزيارة %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here for more details</source>
        <translation>انقر هنا لمزيد من التفاصيل</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../ui/windows/frmdisplay.cpp" line="+30"/>
        <source>A picture of the tarot card %1</source>
        <translation>صورة بطاقة التاروت: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A picture of the rune stone %1</source>
        <translation>صورة حجر الرونة: %1</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmdisplay_layout.cpp" line="+137"/>
        <location line="+34"/>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+31"/>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Check for Software Update</source>
        <translation>البحث عن &amp;تحديث للبرنامج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;كسب المال عبر الإنترنت</translation>
    </message>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="+89"/>
        <source>Rune Stone Reading for Sun Sign</source>
        <translation>حجر الرونة لبرجك الشمسي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corresponding Rune Stone</source>
        <translation>حجر الرونة المقابل</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+49"/>
        <source>Alternative Names</source>
        <translation>أسماء أخرى</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Favorable Color</source>
        <translation>لون الحظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God</source>
        <translation>الآلهة الإسكندنافية</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Keywords</source>
        <translation>كلمات مفتاحية</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Tarot Card Reading for Sun Sign</source>
        <translation>بطاقة التاروت لبرجك الشمسي</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>Corresponding Tarot Card</source>
        <translation>بطاقة التاروت المقابلة</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+48"/>
        <source>About Your Tarot Card</source>
        <translation>عن بطاقتك في التاروت</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Rune Stone Reading for Favorable Planet</source>
        <translation>حجر الرونة لكوكب حظك</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone Associated With Planet</source>
        <translation>حجر رونة الكوكب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet</source>
        <translation>آلهة الكوكب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet</source>
        <translation>لون الكوكب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Favorable Planet is</source>
        <translation>كوكب حظك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot Card Reading for Favorable Planet</source>
        <translation>بطاقة التاروت لكوكب حظك</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Orvalin Reading for Sun Sign</source>
        <translation>قراءة Orvalin لبرجك الشمسي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin Reading for Favorable Planet</source>
        <translation>قراءة Orvalin لكوكب حظك</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <location filename="../ui/windows/frmexitscreen.cpp" line="+83"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>يُرجى إدخال عنوانَي بريد إلكتروني مختلفين.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter Proper Email Address</source>
        <translation>يُرجى إدخال عنوان بريد إلكتروني صحيح.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Name</source>
        <translation>يُرجى إدخال اسمك.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Email</source>
        <translation>يُرجى إدخال بريدك الإلكتروني.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Message</source>
        <translation>يُرجى إدخال رسالتك.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>يُرجى إدخال اسم صديقك.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>يُرجى إدخال البريد الإلكتروني لصديقك.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+172"/>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+2"/>
        <source>Your Email Address</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>اسم صديقك</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+1"/>
        <source>Friend&apos;s Email Address</source>
        <translation>البريد الإلكتروني لصديقك</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+17"/>
        <source>Your Message</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>لا يمكن أن يحتوي عنوان البريد الإلكتروني على مسافات.</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="-94"/>
        <source>Program icon</source>
        <translation>أيقونة البرنامج</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit us now at %1 for more free readings and join our forum</source>
        <translation>زُرنا الآن على %1 لمزيد من القراءات المجانية، وانضمّ إلى منتدانا</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Refer A Friend</source>
        <translation>رشِّح البرنامج لصديق</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;ترشيح لصديق الآن</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your email address</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friend&apos;s name</source>
        <translation>اسم صديقك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friend&apos;s email address</source>
        <translation>البريد الإلكتروني لصديقك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your message</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download Quillora</source>
        <translation>تنزيل Quillora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillora is our collection of astrology, psychic, tarot, numerology and occult software, made with the same care as the program you have just used. Each one gives you a fresh way to look at yourself and at the people around you.

Download the programs that speak to you, try them out, and share them with your friends and family: a reading means even more when you can compare it with someone you know.</source>
        <translation>تضم مجموعة Quillora برامجنا في التنجيم والاستبصار والتاروت وعلم الأعداد والعلوم الخفية، وقد صُنعت بالعناية نفسها التي صُنع بها البرنامج الذي استخدمته للتو. يمنحك كلٌّ منها نظرة جديدة إلى نفسك وإلى من حولك.

نزِّل البرامج التي تستهويك، وجرِّبها، وشاركها مع أصدقائك وعائلتك: فالقراءة يزداد معناها حين تقارنها بقراءة شخص تعرفه.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click Here To Visit Quillora</source>
        <translation>انقر هنا لزيارة Quillora</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs like this one can only be made and kept up with your support, and the best support you can give is to visit our forum regularly and take part in its discussions.</source>
        <translation>لا تُصنع برامج كهذا البرنامج ولا تستمر إلا بدعمك، وخير دعم تقدّمه أن تزور منتدانا بانتظام وتشارك في نقاشاته.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit our forum regularly and take part in its discussions and activities. We cannot keep our programs going without your visits.</source>
        <translation>يُرجى زيارة منتدانا بانتظام والمشاركة في نقاشاته وأنشطته، فلا يمكننا أن نُبقي برامجنا قائمة من دون زياراتك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum is a free online discussion forum. Visiting it regularly helps us to develop and maintain this program.</source>
        <translation>منتدانا منتدى نقاش مجاني على الإنترنت، وزيارتك المنتظمة له تساعدنا على تطوير هذا البرنامج وصيانته.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum needs your help: visit it regularly and take part, and you help us to maintain it and to make more programs like this one.</source>
        <translation>منتدانا بحاجة إلى عونك: زُره بانتظام وشارك فيه، فتساعدنا على صيانته وعلى صنع مزيد من البرامج مثل هذا البرنامج.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../ui/windows/frmmain_layout.cpp" line="+62"/>
        <source>Welcome to Kestra Orvalin. This software aims to give you a better idea about the relationship of your sun sign with the Tarot Cards and Runes Stones.</source>
        <translation>مرحبًا بك في Kestra Orvalin. يهدف هذا البرنامج إلى أن يعطيك فكرة أوضح عن صلة برجك الشمسي ببطاقات التاروت وأحجار الرونات.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click Here To Open Previously Saved Orvalin Interpretation</source>
        <translation>انقر هنا لفتح قراءة Orvalin محفوظة سابقًا</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter Your Details</source>
        <translation>بياناتك</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:-</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Of Birth:-</source>
        <translation>تاريخ الميلاد:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>يوم الميلاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month of birth</source>
        <translation>شهر الميلاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>سنة الميلاد</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <source>Generate My &amp;Orvalin Reading</source>
        <translation>إنشاء &amp;قراءة Orvalin الخاصة بي</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Previously Saved Orvalin Interpretation</source>
        <translation>فتح قراءة Orvalin محفوظة سابقًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Software &amp;Update</source>
        <translation>البحث عن &amp;تحديث للبرنامج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money Online</source>
        <translation>كسب المال عبر الإنترنت</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <location filename="../ui/windows/frmsave.cpp" line="+65"/>
        <source>Join The Kestra Orvalin Rune And Tarot Forum Online</source>
        <translation>انضمّ إلى منتدى Kestra Orvalin للرونات والتاروت على الإنترنت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>انقر هنا لزيارة %1 الآن</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reading report</source>
        <translation>تقرير القراءة</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1

Without them no name is left, so the reading cannot be saved.</source>
        <translation>%1

لا يبقى من الاسم شيء من دون هذه الأحرف، ولذا لا يمكن حفظ القراءة.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1

Save the reading without them, with the name &quot;%2&quot;?</source>
        <translation>%1

هل تريد حفظ القراءة من دون هذه الأحرف، باسم «%2»؟</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kestra Free Orvalin</source>
        <comment>Save dialog</comment>
        <extracomment>The Save dialog&apos;s title.</extracomment>
        <translation>حفظ القراءة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading could not be saved as
%1

%2</source>
        <translation>تعذّر حفظ القراءة باسم
‎%1‎

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kestra Orvalin Report</source>
        <translation>تقرير Kestra Orvalin</translation>
    </message>
</context>
<context>
    <name>orv::Accessibility</name>
    <message>
        <location filename="../ui/controls/accessibles.cpp" line="+158"/>
        <source>The program&apos;s icon: a rune stone in front of a tarot card</source>
        <translation>أيقونة البرنامج: حجر رونة أمام بطاقة تاروت</translation>
    </message>
</context>
<context>
    <name>orv::BirthDetails</name>
    <message>
        <location filename="../engine/birthdetails.h" line="+30"/>
        <source>Please Enter Only Alphabet !</source>
        <translation>يُرجى كتابة الاسم بالحروف اللاتينية من A إلى Z فقط.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name !</source>
        <translation>يُرجى إدخال اسمك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>هذا اليوم غير موجود في هذا الشهر. يُرجى اختيار تاريخ صحيح.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The same message as the one above, which has no blank before the mark; word both alike.</extracomment>
        <translation>هذا اليوم غير موجود في هذا الشهر. يُرجى اختيار تاريخ صحيح.</translation>
    </message>
</context>
<context>
    <name>orv::Colours</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+43"/>
        <source>Light Red</source>
        <translation>أحمر فاتح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Red</source>
        <translation>أحمر ساطع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deep Red</source>
        <translation>أحمر قانٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Green</source>
        <translation>أخضر داكن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deep Blue</source>
        <translation>أزرق عميق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dark Blue,Light Red</source>
        <extracomment>Two colours joined by a bare comma, as the English writes them; join them as your language writes a list.</extracomment>
        <translation>أزرق داكن، أحمر فاتح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Blue,White,Silver</source>
        <extracomment>Three colours joined by bare commas, as the English writes them.</extracomment>
        <translation>أزرق فاتح، أبيض، فضي</translation>
    </message>
</context>
<context>
    <name>orv::CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+15"/>
        <source>Displays help on commandline options.</source>
        <translation>يعرض التعليمات حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A reading pairing the rune stones with the tarot cards, from a name and a date of birth.</source>
        <translation>قراءة تقرن أحجار الرونات ببطاقات التاروت انطلاقًا من اسم وتاريخ ميلاد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading</source>
        <translation>ملف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A saved reading (.orv) to open at start.</source>
        <translation>قراءة محفوظة بامتداد orv تُفتح عند بدء التشغيل.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[reading]</source>
        <translation>[ملف]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1 [options] [reading]</source>
        <translation>الاستخدام: %1 [خيارات] [ملف]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>لا يمكن فتح أكثر من قراءة محفوظة واحدة في المرة الواحدة.</translation>
    </message>
</context>
<context>
    <name>orv::Desktop</name>
    <message>
        <location filename="../packaging/linux/desktoptexts.h" line="+15"/>
        <source>Rune and Tarot Reading</source>
        <extracomment>The desktop entry&apos;s generic name, shown in menus beside the program&apos;s name.</extracomment>
        <translation>قراءة الرونات والتاروت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairs the rune stones with the tarot cards from a name and a date of birth</source>
        <extracomment>The desktop entry&apos;s comment, shown as a tooltip in menus.</extracomment>
        <translation>يقرن أحجار الرونات ببطاقات التاروت انطلاقًا من اسم وتاريخ ميلاد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rune;tarot;astrology;sun sign;reading;</source>
        <extracomment>Search words for the menus, each ended by a semicolon; keep the semicolons.</extracomment>
        <translation>رونة;تاروت;تنجيم;برج;قراءة;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kestra Orvalin saved reading</source>
        <extracomment>The file manager&apos;s name for the file type of a saved reading.</extracomment>
        <translation>قراءة محفوظة من Kestra Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pair the rune stones with the tarot cards from a date of birth</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>يقرن أحجار الرونات ببطاقات التاروت انطلاقًا من تاريخ الميلاد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kestra Orvalin gives a reading that pairs the rune stones with the tarot cards. Type a name, pick a date of birth and the program finds the sun sign and shows, on two tabs:</source>
        <extracomment>The software centre&apos;s description, first paragraph; a list follows it.</extracomment>
        <translation>يقدّم Kestra Orvalin قراءة تقرن أحجار الرونات ببطاقات التاروت. اكتب اسمًا واختر تاريخ ميلاد، فيحدّد البرنامج البرج الشمسي ويعرض في علامتَي تبويب:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sign&apos;s rune stone with its other names, keywords, favourable colour, Nordic god, a paragraph about it and its picture, beside the sign&apos;s tarot card</source>
        <extracomment>The software centre&apos;s description, first item of the list.</extracomment>
        <translation>حجر رونة البرج بأسمائه الأخرى وكلماته المفتاحية ولون حظه وآلهته الإسكندنافية، مع فقرة عنه وصورته، إلى جانب بطاقة التاروت الخاصة بالبرج</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sign&apos;s favourable planet with that planet&apos;s rune stone and tarot card</source>
        <extracomment>The software centre&apos;s description, second item of the list.</extracomment>
        <translation>كوكب حظ البرج مع حجر الرونة وبطاقة التاروت الخاصين بذلك الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A reading can be printed as a formatted report, exported to PDF through the print dialog, saved as a small .orv file and opened again later with a double-click.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>يمكن طباعة القراءة تقريرًا منسَّقًا، وتصديرها إلى PDF من نافذة الطباعة، وحفظها في ملف صغير بامتداد orv ثم فتحها لاحقًا بنقرة مزدوجة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report and some menus link to pages on the Kestra Orvalin web site, and the closing screen offers a form to recommend the program to a friend: what is typed there is handed to that web site in the browser.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>يحيل التقرير وبعض القوائم إلى صفحات في موقع Kestra Orvalin، وتعرض شاشة الإغلاق نموذجًا لترشيح البرنامج لصديق: ما يُكتب فيه يُسلَّم إلى ذلك الموقع في المتصفح.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Packaged for Debian, with a menu entry, this description and the .orv file type opened by a double-click.</source>
        <extracomment>The software centre&apos;s note on this version.</extracomment>
        <translation>حزمة مُعدّة لنظام Debian، مع مُدخل في القائمة وهذا الوصف وملفات orv التي تُفتح بنقرة مزدوجة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name and date of birth</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>الاسم وتاريخ الميلاد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reading: the sun sign&apos;s rune stone and tarot card</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>قراءة: حجر الرونة وبطاقة التاروت للبرج الشمسي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reading: the favourable planet</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>قراءة: كوكب الحظ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report, ready to print or save</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>التقرير جاهز للطباعة أو الحفظ</translation>
    </message>
</context>
<context>
    <name>orv::Gods</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+19"/>
        <source>Aesir</source>
        <extracomment>The gods of the main Norse family, as a group.</extracomment>
        <translation>الآسير</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vanir</source>
        <extracomment>The Norse gods of fertility and wealth, as a group.</extracomment>
        <translation>الفانير</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Freya,Freyr,Aclis</source>
        <extracomment>Three gods joined by bare commas; your language may join them its own way.</extracomment>
        <translation>فريا، فرير، ألكيس</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Valkyrjur</source>
        <extracomment>The Valkyries, the choosers of the slain in Norse myth.</extracomment>
        <translation>الفالكيريات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freyr,Elves</source>
        <extracomment>Freyr and the elves, joined by a bare comma; your language may join them its own way.</extracomment>
        <translation>فرير، الإلف</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frigg,Nerthus,Hel</source>
        <extracomment>Three goddesses joined by bare commas.</extracomment>
        <translation>فريغ، نيرثوس، هيل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tyr,Mani</source>
        <extracomment>Tyr and Mani, the moon, joined by a bare comma.</extracomment>
        <translation>تير، ماني</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Idhunna,Ullr</source>
        <extracomment>Idun, keeper of the apples of youth, and Ullr, joined by a bare comma.</extracomment>
        <translation>إيدون، أولر</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Forseti</source>
        <extracomment>The Norse god of justice.</extracomment>
        <translation>فورسيتي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nornir,Etins</source>
        <extracomment>The Norns and the giants, joined by a bare comma.</extracomment>
        <translation>النورنات، العمالقة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ymir</source>
        <extracomment>The first of the giants in Norse myth.</extracomment>
        <translation>يمير</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odin,Freya</source>
        <extracomment>Two gods joined by a bare comma.</extracomment>
        <translation>أودين، فريا</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thor</source>
        <extracomment>The Norse god of thunder.</extracomment>
        <translation>ثور</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odin,Freya,Dwarves</source>
        <extracomment>Two gods and the dwarves, joined by bare commas.</extracomment>
        <translation>أودين، فريا، الأقزام</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rime Thurses</source>
        <extracomment>The frost giants of Norse myth.</extracomment>
        <translation>عمالقة الصقيع</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freyr,Sol</source>
        <extracomment>Freyr and Sol, the sun, joined by a bare comma.</extracomment>
        <translation>فرير، سول</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Heimdall,Odin</source>
        <extracomment>Two gods joined by a bare comma.</extracomment>
        <translation>هايمدال، أودين</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nornir</source>
        <extracomment>The Norns, the three women of fate in Norse myth.</extracomment>
        <translation>النورنات</translation>
    </message>
</context>
<context>
    <name>orv::HelpMenu</name>
    <message>
        <location filename="../ui/windows/windowparts.cpp" line="+51"/>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>&amp;مساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;زيارة موقعنا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>&amp;حول البرنامج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Donate</source>
        <translation>&amp;تبرُّع</translation>
    </message>
</context>
<context>
    <name>orv::Keywords</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="-100"/>
        <source>Wealth, Mobility, Fulfillment, Intuition</source>
        <translation>ثروة، تنقُّل، تحقُّق، حدس</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beginnings, Spirituality, Opportunity, Harmony</source>
        <translation>بدايات، روحانية، فرصة، انسجام</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duality, Movement, Partnership, Interaction, Harmony</source>
        <translation>ثنائية، حركة، شراكة، تفاعل، انسجام</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spirit, Protection, Sanctuary, Refuge, Power, Divinity</source>
        <translation>روح، حماية، حَرَم، ملاذ، قوة، ألوهية</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Joy, Pleasure, Hope, Fellowship</source>
        <translation>فرح، متعة، أمل، رفقة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry</source>
        <translation>رعاية، ولادة جديدة، نمو، انتقال، روح، كتمان، حماية، نَسَب</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty</source>
        <translation>عدالة، نظام، نصر، سَنَد، تضحية بالنفس، إيمان، وفاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Communication, Death, Regeneration, Knowledge, Dreaming</source>
        <translation>تواصل، موت، تجدُّد، معرفة، أحلام</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rhythm, Movement, Travel, Spiritual</source>
        <translation>إيقاع، حركة، سفر، روحانية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need, Help, Resistance, Love</source>
        <translation>حاجة، عون، مقاومة، حب</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transformation, Change, Evolution, Protection</source>
        <translation>تحوُّل، تغيير، تطوُّر، حماية</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gift, Exchange, Interaction, Balance</source>
        <translation>هِبة، تبادل، تفاعل، توازن</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protection, Action, Destruction, Willpower</source>
        <translation>حماية، فعل، هدم، قوة الإرادة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rebirth, Knowledge, Communication, Justice</source>
        <translation>ولادة جديدة، معرفة، تواصل، عدالة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Constraint, Massive Force, Gradual Integration, Delay</source>
        <translation>قيد، قوة هائلة، اندماج تدريجي، تأخير</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycles, Right Action, Completion, Fertility, Natural Law</source>
        <translation>دورات، عمل صائب، اكتمال، خصوبة، قانون الطبيعة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Godhood, Humanity, Ancestors</source>
        <translation>ألوهية، إنسانية، أسلاف</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birth, Wisdom, Kinship, Manifestation, Chance, Luck</source>
        <translation>ميلاد، حكمة، قرابة، تجلٍّ، مصادفة، حظ</translation>
    </message>
</context>
<context>
    <name>orv::Offers</name>
    <message>
        <location filename="../ui/windows/offertexts.cpp" line="+12"/>
        <source>Our forum is the place online for everything mystic, from runes and tarot to the stars: visit %1 now!</source>
        <translation>منتدانا هو المكان على الإنترنت لكل ما هو روحاني، من الرونات والتاروت إلى النجوم: زُر %1 الآن!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>فرصة عمل من المنزل: أسِّس تجارتك على الإنترنت واكسب المال. احصل على هذا البرنامج بعلامتك التجارية لموقعك. انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>ضع علامتك على هذا البرنامج لموقعك، وزِد ولاء زوّارك وعددهم. ضع هنا اسم موقعك ورابطه. التفاصيل في «المساعدة». انقر هنا لمزيد من المعلومات عن العلامة المشتركة.</translation>
    </message>
</context>
<context>
    <name>orv::OpenCommand</name>
    <message>
        <location filename="../ui/windows/opencommand.cpp" line="+46"/>
        <source>The saved reading could not be opened:
%1

%2</source>
        <translation>تعذّر فتح القراءة المحفوظة:
‎%1‎

%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please Check The File.</source>
        <translation>يُرجى التحقق من الملف.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One of its lines is longer than a saved reading can be.</source>
        <translation>أحد أسطر الملف أطول مما تتسع له قراءة محفوظة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its name is longer than the %1 characters the name box holds.</source>
        <translation>الاسم في الملف أطول من أن يتسع له حقل الاسم (الحد الأقصى: %L1).</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select the source file</source>
        <translation>فتح قراءة محفوظة</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Its date of birth is not one the date lists offer.</source>
        <translation>تاريخ الميلاد في الملف غير موجود في قوائم التاريخ.</translation>
    </message>
</context>
<context>
    <name>orv::Paragraphs</name>
    <message>
        <location filename="../engine/paragraphs.h" line="+13"/>
        <source>Fehu is the first stave of the old rune row, and its name means cattle. To the people who carved it, a herd was wealth that walked: it gave milk, hides and meat, it could be traded for land, and a tribe with sound beasts in the byre came safely through the winter. Drawn for you, Fehu promises material gain that is earned and keeps growing: a rise in pay, goods gathered in, old debts settled. Tend your means as a good herdsman tends his stock, and they will multiply.<byte value="xd"/>
The rune also belongs to Frey and his twin sister Freya, keepers of the fruitful earth, so it is read as an omen of fertility.</source>
        <extracomment>The CR LF before the sentence on Frey and Freya is a line break; keep it there.</extracomment>
        <translation>رونة Fehu هي أول حروف الأبجدية الرونية القديمة، ومعنى اسمها الماشية. فالقطيع عند من نقشوها ثروةٌ تمشي على أربع: يدرّ الحليب ويعطي الجلود واللحم، ويُقايَض بالأرض، والقبيلة التي في حظيرتها بهائم سليمة تعبر الشتاء آمنة. وإذا خرجت لك، بشّرتك Fehu بكسب مادي مستحَق يواصل النمو: زيادة في الأجر، وخيرات تُجمع، وديون قديمة تُسدَّد. اعتنِ بمواردك كما يعتني الراعي الصالح بماشيته، فتتكاثر.<byte value="xd"/>
وتنتمي الرونة أيضًا إلى فرير وأخته التوأم فريا، حارسَي الأرض الخصبة، ولذا تُقرأ بشارةً بالخصوبة.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Taller at the shoulder than a man and never tamed, the aurochs was the great wild ox of the northern forests, and Uruz is its rune. A young hunter who brought one down won his place among the men, and its silver-rimmed horns were passed round at feasts. That raw power now stands behind you: health returning after illness, stamina for a long task, the nerve to hold your ground while others give way. Yet the beast that charges blindly ends in the pit trap. Aim your force at one worthy goal.</source>
        <translation>كان الأُرخُص، وهو أطول من الرجل عند الكتف ولم يُروَّض قط، الثورَ البري الكبير في غابات الشمال، ورونته هي Uruz. وكان الصياد الشاب الذي يصرع أرخصًا ينال مكانه بين الرجال، وكانت قرونه المطوَّقة بالفضة تُتداول في الولائم. وهذه القوة الخام تقف الآن خلفك: عافية تعود بعد مرض، وجَلَد لمهمة طويلة، وجرأة على الثبات حين يتراجع الآخرون. لكن الوحش الذي يندفع أعمى ينتهي في حفرة الفخ. فوجِّه قوتك إلى هدف واحد جدير بها.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ehwaz is the horse, the loyal partner that bore the Norse rider across land and sea. Its appearance foretells change that carries you forward: a move to a new home, a transfer to another town, a journey you have long put off. Saddle up.</source>
        <translation>رونة Ehwaz هي الحصان، الرفيق الوفي الذي حمل الفارس الإسكندنافي برًّا وبحرًا. وظهورها ينبئ بتغيير يدفعك إلى الأمام: انتقال إلى بيت جديد، أو نقل إلى مدينة أخرى، أو رحلة طالما أجّلتها. أسرِج حصانك.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawn like the spread antlers of an elk, or a hand raised to ward off a blow, Algiz is the foremost rune of defence. It sets a shield between you and harm, turning aside envy, spite and the evil eye. While it guards you, heed your instincts about people: a door that feels wrong is best left shut.</source>
        <translation>تُرسم رونة Algiz كقرنَي أيّلٍ منفرجين، أو كيدٍ مرفوعة لصدّ ضربة، وهي رونة الدفاع الأولى. تقيم درعًا بينك وبين الأذى، فتردّ الحسد والضغينة والعين الحاسدة. وما دامت تحرسك، فأصغِ إلى حدسك في الناس: الباب الذي لا تطمئن إليه خيرٌ أن يبقى مغلقًا.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wunjo is the happiness rune, the bright stave of joy and good company, shaped like a pennant fluttering above a hall. Good news is on its way: a letter you have hoped for, a quarrel mended, a success shared with friends. Households settle into harmony. Enjoy the season without waiting for the catch, and spread your gladness.</source>
        <translation>رونة Wunjo هي رونة السعادة، الرونة المضيئة للفرح والصحبة الطيبة، وشكلها كراية صغيرة ترفرف فوق قاعة. أخبار طيبة في الطريق إليك: رسالة طالما انتظرتها، وخصام يُصلَح، ونجاح تتقاسمه مع الأصدقاء. ويسود الوئام في البيوت. استمتع بهذا الموسم دون أن تترقّب ما يعكّره، وانشر بهجتك.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The birch is the first tree to put out green leaves in the northern woods after winter, and its pale bark once lined cradles; Berkano is its rune. It speaks of growth among those you love: a marriage deepening, a child on the way, relatives drawing closer. Nurture these ties gently.</source>
        <translation>البَتولا أول شجرة تكتسي أوراقًا خضراء في غابات الشمال بعد الشتاء، وكان لحاؤها الشاحب يبطّن المهود قديمًا، ورونتها Berkano. وهي تشير إلى نموٍّ بين من تحب: زواج يتعمّق، وطفل في الطريق، وأقارب يقتربون. فتعهّد هذه الروابط برفق.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Named for Tyr, the god who laid his right hand in the jaws of the wolf Fenrir as a pledge and lost it when the beast was bound, Tiwaz is the warrior&apos;s rune. It stands for honour, duty and a just fight. Here it promises the aid of a strong man, perhaps a mentor, an advocate or a steadfast friend, who will stand at your side in a contest.</source>
        <translation>سُمّيت رونة Tiwaz باسم تير، الإله الذي وضع يده اليمنى في فكَّي الذئب فنرير رهينةً ففقدها حين قُيِّد الوحش، وهي رونة المحارب. ترمز إلى الشرف والواجب والقتال العادل. وهي هنا تبشّر بعون رجل قوي، قد يكون مرشدًا أو نصيرًا أو صديقًا ثابتًا، يقف إلى جانبك في النزال.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Of all the trees of the north the yew lives longest, and its supple wood made the finest longbows; Eihwaz is its rune. Old lore sets it at the world&apos;s axis, reaching from the roots of death to the crown of life. Its message is plainly favourable: the way is clear, and the plan you have weighed so long may go ahead. Hold to it with the yew&apos;s endurance.</source>
        <translation>الطقسوس أطول أشجار الشمال عمرًا، ومن خشبه اللَّدن صُنعت أجود الأقواس الطويلة، ورونته Eihwaz. وتضعه الأساطير القديمة في محور العالم، ممتدًّا من جذور الموت إلى تاج الحياة. ورسالة الرونة مواتية بلا لبس: الطريق ممهَّد، والخطة التي طالما قلّبت فيها النظر يمكن أن تمضي قُدُمًا. فتمسّك بها بصبر الطقسوس.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Raidho means riding, and it is bound to the wagon wheel that turns again and again along the road. It is the rune of the wheel of life, of the cycles that bring spring after winter and homecoming after departure. With Raidho as your stone, notice the rhythms of your days: which habits carry you forward and which only deepen the rut. One chapter closes so that the next can open. Journeys are favoured, and things fall into place when you keep pace.</source>
        <translation>معنى Raidho الركوب، وهي مرتبطة بعجلة العربة التي تدور مرة بعد مرة على الطريق. إنها رونة عجلة الحياة، والدورات التي تأتي بالربيع بعد الشتاء وبالعودة بعد الرحيل. وإذا كانت Raidho حجرك، فانتبه إلى إيقاع أيامك: أيّ العادات تدفعك إلى الأمام وأيّها لا يزيدك إلا غرقًا في الرتابة. يُطوى فصل ليُفتح الذي يليه. والأسفار ميمونة، والأمور تنتظم حين تحافظ على إيقاعك.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shaped like two sticks crossed to kindle fire by friction, Nauthiz is the rune of need, hardship and constraint. It warns of trouble ahead: delay, shortage, or an unwanted burden. Meet it calmly. Spend carefully, save your strength, and remember that need first taught people to make fire.</source>
        <translation>تتخذ رونة Nauthiz شكل عودين متقاطعين لإشعال النار بالاحتكاك، وهي رونة الحاجة والشدة والقيد. تنذر بمتاعب قادمة: تأخير أو نقص أو عبء غير مرغوب فيه. فاستقبلها بهدوء. أنفق بحذر، ووفّر قوتك، وتذكّر أن الحاجة هي التي علّمت الناس إشعال النار أول مرة.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hail can fall from a clear summer sky and flatten a field of barley in minutes, and Hagalaz is its rune. It speaks of disruption from outside, of order smashed by forces no one commands: the careful plan upset, the settled routine scattered. Cursing the storm changes nothing. Yet the old rune poem calls hail the whitest of grains, for it melts into water that feeds the soil it struck. What Hagalaz tears down clears ground for something sounder.</source>
        <translation>قد يهطل البَرَد من سماء صيفية صافية فيسوّي حقل شعير بالأرض في دقائق، ورونته Hagalaz. وهي تشير إلى اضطراب يأتي من الخارج، وإلى نظام تحطّمه قوى لا يتحكم فيها أحد: خطة محكمة تنقلب، وروتين مستقر يتبعثر. ولعن العاصفة لا يغيّر شيئًا. غير أن قصيدة الرونات القديمة تسمّي البَرَد أنصع الحبوب بياضًا، لأنه يذوب ماءً يغذّي التربة التي ضربها. فما تهدمه Hagalaz يُخلي الأرض لما هو أمتن.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gebo is the gift, written as two plain strokes crossing. Among the Norse no gift was ever free: it forged a bond and called for another in return, so friendships, alliances and marriages were woven out of exchange. The rune speaks of partnership and of generosity flowing both ways. Give your time and care without keeping accounts, and accept help gracefully, since a refused gift can wound as deeply as a withheld one.</source>
        <translation>رونة Gebo هي الهبة، وتُكتب خطّين بسيطين متقاطعين. لم تكن الهدية عند الإسكندنافيين مجانية قط: كانت تعقد رابطًا وتستدعي هدية مقابلة، فنُسجت الصداقات والأحلاف والزيجات من التبادل. وترمز الرونة إلى الشراكة وإلى كرمٍ يجري في الاتجاهين. امنح وقتك وعنايتك دون أن تحسب، واقبل العون بطيب خاطر، فالهدية المرفوضة قد تجرح بقدر ما تجرح الهدية الممنوعة.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lightning splits a high stone tower on this card, blowing off its crown and hurling its people down. Sudden upheaval is near, and certainties may crack. Let whatever was built on sand fall, then rebuild on rock.</source>
        <translation>تشقّ صاعقةٌ في هذه البطاقة برجًا حجريًا شاهقًا، فتطيح بتاجه وتقذف بأهله إلى الأسفل. إن انقلابًا مفاجئًا وشيك، وقد تتصدّع اليقينيات. دع ما بُني على الرمل ينهار، ثم أعد البناء على الصخر.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seated between a dark and a light pillar, the High Priestess keeps a scroll of hidden knowledge half concealed in her lap. Your inner voice is unusually clear. When a choice must be made, let intuition lead and reasons follow.</source>
        <translation>تجلس الكاهنة العليا بين عمود داكن وآخر فاتح، وفي حِجرها لفافة من المعرفة الخفية نصف مستورة. صوتك الداخلي واضح على غير العادة. وحين يتعيّن عليك الاختيار، دع الحدس يقود والحجج تتبعه.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More than romance is at stake in the Lovers card: it concerns the choices that give a relationship its meaning. Ask what you truly want from the people closest to you, and what you will give. Honest answers will deepen a bond or free you from a hollow one.</source>
        <translation>في بطاقة العشّاق ما هو أكثر من الغرام: إنها تتعلق بالاختيارات التي تمنح العلاقة معناها. اسأل نفسك عمّا تريده حقًّا من أقرب الناس إليك، وعمّا ستعطيه. فالإجابات الصادقة تعمّق الرابطة أو تحرّرك من رابطة جوفاء.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A winding path runs between two towers under the Moon, while a dog and a wolf howl and a crayfish climbs from the pool. Your intuition is at its height and dreams may carry messages, but moonlight deceives. Launch no new venture; wait for daylight.</source>
        <translation>يمتد درب متعرّج بين برجين تحت القمر، بينما يعوي كلب وذئب ويخرج سرطان من البِركة. حدسك في ذروته، وقد تحمل الأحلام رسائل، لكن ضوء القمر خدّاع. لا تبدأ مشروعًا جديدًا، وانتظر ضوء النهار.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On the Strength card a woman closes the jaws of a lion with her bare hands, calmly and without fear. It speaks of courage and will power rather than force. Do not let small irritations wear you down; keep your eyes on the big picture and the distant goal. A steady heart will tame what effort alone never could.</source>
        <translation>في بطاقة القوة تُطبق امرأة فكَّي أسد بيديها العاريتين، بهدوء ومن غير خوف. إنها ترمز إلى الشجاعة وقوة الإرادة لا إلى البطش. لا تدع المنغّصات الصغيرة تنهكك، واجعل عينيك على الصورة الشاملة والهدف البعيد. فالقلب الثابت يروّض ما لم يقدر عليه الجهد وحده قط.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Empress rests on a cushioned throne amid ripening wheat, the very image of plenty. She reminds you that the decisions are in your own hands, nobody else&apos;s. Take risks if you must, but calculated ones, with the harvest firmly in view.</source>
        <translation>تستريح الإمبراطورة على عرش وثير وسط قمح ينضج، وهي صورة الوفرة بعينها. وتذكّرك بأن القرارات بين يديك أنت لا بين يدي أحد سواك. خاطر إن اضطررت، ولكن مخاطرة محسوبة، والحصاد نصب عينيك.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With an upright sword in one hand and level scales in the other, Justice weighs every claim. Legal matters, contracts and disputes may turn your way if you have dealt honestly. Seek a balanced life of work, rest and love.</source>
        <translation>تحمل العدالة سيفًا منتصبًا في يد وميزانًا مستويًا في الأخرى، وتزن كل دعوى. قد تنتهي القضايا والعقود والنزاعات لصالحك إن كنت قد تعاملت بأمانة. واسعَ إلى حياة متوازنة بين العمل والراحة والحب.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Suspended upside down from a living tree, the Hanged Man looks serene, a halo about his head. He has chosen to let go. The card invites you to rise above the material world, to pause and look from a new angle; what seems a sacrifice may bring a deeper insight.</source>
        <translation>يبدو الرجل المعلّق، وهو متدلٍّ رأسًا على عقب من شجرة حية، هادئًا وحول رأسه هالة. لقد اختار أن يتخلّى. والبطاقة تدعوك إلى السموّ فوق العالم المادي، وإلى التوقف والنظر من زاوية جديدة؛ فما يبدو تضحية قد يجلب بصيرة أعمق.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Hierophant guards tradition, ritual and social rank. You may feel torn between what society expects of you and what you privately believe. Respect custom, but never sell your convictions for status.</source>
        <translation>يحرس الكاهن الأعظم التقاليد والطقوس والمكانة الاجتماعية. وقد تشعر بأنك ممزّق بين ما ينتظره منك المجتمع وما تؤمن به في سرّك. احترم العُرف، ولكن لا تبِع قناعاتك أبدًا من أجل المكانة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two figures stand loosely chained to the Devil&apos;s pedestal, bonds they could slip at will. He is the dark side: greed, craving, the pull of easy comfort. Beware of materialistic decisions made from fear; what seems to bind you may be a choice.</source>
        <translation>يقف شخصان مقيَّدان بسلاسل رخوة إلى قاعدة الشيطان، قيودٍ كان بوسعهما الفكاك منها متى شاءا. إنه الجانب المظلم: الجشع والشهوة وإغراء الراحة السهلة. واحذر القرارات المادية التي يمليها الخوف؛ فما يبدو أنه يقيّدك قد يكون اختيارًا.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A dancer framed by a laurel wreath fills the World card, the figure of completion and wholeness. It asks for trust, in yourself and in those who have earned it. Before you commit, weigh both sides of the question fairly and calmly; then the circle will close well.</source>
        <translation>تملأ بطاقةَ العالم راقصةٌ يحيط بها إكليل من الغار، وهي صورة الاكتمال والتمام. وتدعوك إلى الثقة بنفسك وبمن استحقها. وقبل أن تلتزم، وازن طرفَي المسألة بإنصاف وهدوء؛ عندئذ تكتمل الدائرة على خير.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Called both the thorn rune and the troll rune, Thurisaz takes its name from the thurses, the giants of Norse myth, powers of frost and fire that the gods held at bay. Its shape is a thorn on a stem, and some see in it the hammer of Thor, who defended Midgard against those same giants. The rune stands for the balance between life and death: the thorn that draws blood also guards the rose, and the force that can wreck a house can also defend its gate. When Thurisaz is your stone, you hold that double edge. Act decisively, but think before you strike, because what you break in haste may be what you needed. Used with purpose, it clears every obstacle from your path.</source>
        <translation>تُسمّى رونة Thurisaz رونة الشوكة ورونة الترول معًا، وقد أخذت اسمها من الثورسيين، عمالقة الأساطير الإسكندنافية، قوى الصقيع والنار التي كانت الآلهة تكبح جماحها. شكلها شوكة على ساق، ويرى فيها بعضهم مطرقة الإله ثور الذي دافع عن ميدغارد في وجه أولئك العمالقة أنفسهم. وترمز الرونة إلى التوازن بين الحياة والموت: فالشوكة التي تُسيل الدم تحرس الوردة أيضًا، والقوة التي قد تهدم بيتًا قادرة على الدفاع عن بابه. وإذا كانت Thurisaz حجرك، فأنت تمسك سلاحًا ذا حدّين. تصرّف بحزم، لكن فكّر قبل أن تضرب، لأن ما تكسره على عجل قد يكون ما كنت تحتاج إليه. وإذا استُعملت عن قصد، أزاحت كل عقبة من طريقك.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ansuz means god or deity, and it is the rune of Odin, who hung nine nights on the world tree to win the runes and the gift of poetry. It is also the rune of the mouth and of breath, of the word spoken and heard. Expect spiritual communication: a meaningful dream, a sign, wise counsel from an elder or a friend. Listen closely and speak with care, for in this season your words carry unusual weight.</source>
        <translation>معنى Ansuz الإله أو المعبود، وهي رونة أودين الذي عُلِّق تسع ليالٍ على شجرة العالم لينال الرونات وموهبة الشعر. وهي أيضًا رونة الفم والنَّفَس، والكلمة المنطوقة والمسموعة. فترقّب تواصلًا روحيًا: حلمًا ذا معنى، أو علامة، أو نصيحة حكيمة من شيخ أو صديق. أصغِ جيدًا وتكلّم بعناية، فلكلماتك في هذا الموسم وزن غير معتاد.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A single straight stroke like an icicle hanging from the eaves, Isa is the rune of ice. When it appears, things freeze: plans stall, answers are slow, and feelings may cool between people who were close. Pushing against stagnation only wastes strength, like hacking at a frozen river. Treat the stillness as a season for rest and reflection. Remember too that winter ice bridges the lake, so a path closed in summer may open. The thaw will come.</source>
        <translation>رونة Isa خط مستقيم واحد كقطعة جليد تتدلّى من حافة السقف، وهي رونة الجليد. حين تظهر يتجمّد كل شيء: تتعثر الخطط، وتبطئ الإجابات، وقد تفتر المشاعر بين من كانوا متقاربين. ومقاومة الركود ليست إلا تبديدًا للقوة، كمن يضرب نهرًا متجمّدًا. فاتخذ من السكون موسمًا للراحة والتأمل. وتذكّر أيضًا أن جليد الشتاء يمدّ جسرًا فوق البحيرة، فقد ينفتح درب كان مغلقًا في الصيف. وسيأتي الذوبان.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Harvest and the turning of the year belong to Jera, drawn as two angled halves fitting together. It promises that you will reap what you have sown: patient work will be rewarded in full. The same law cuts both ways, so look honestly at the seed you are planting now. No one can hurry the corn, but it ripens in its time.</source>
        <translation>الحصاد ودورة العام من شأن رونة Jera، وتُرسم نصفين مائلين يتداخلان. وهي تعدك بأن تحصد ما زرعت: فالعمل الصبور سيُكافأ كاملًا. والقانون نفسه يسري في الاتجاهين، فانظر بصدق إلى البذرة التي تزرعها الآن. لا يستطيع أحد أن يستعجل القمح، لكنه ينضج في أوانه.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mannaz is man, both the single person and the whole human race. The lore tells how the watchful god Heimdall walked among the households and fathered the families of mankind. The rune turns you towards yourself and towards others: know your own worth and limits, and work alongside the people around you.</source>
        <translation>رونة Mannaz هي الإنسان، الفرد الواحد والجنس البشري كله. وتروي الأساطير كيف طاف الإله اليقظ هايمدال بين البيوت وأنجب عائلات البشر. والرونة توجّهك نحو نفسك ونحو الآخرين: اعرف قيمتك وحدودك، واعمل جنبًا إلى جنب مع من حولك.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The dice cup and the lot drawn from the box are the images of Perthro, the rune of chance and of the mysteries kept by the Norns who weave every fate. It heralds a sudden dash of luck: an unexpected win, a chance meeting, a door that opens without warning. Fortune favours the prepared, so stay alert and ready to act. Never stake what you cannot afford to lose.</source>
        <translation>كأس النرد والقرعة المسحوبة من الصندوق هما صورتا رونة Perthro، رونة المصادفة والأسرار التي تحفظها النورنات اللواتي ينسجن كل قَدَر. وهي تبشّر بضربة حظ مفاجئة: ربح غير متوقع، أو لقاء بالمصادفة، أو باب ينفتح دون إنذار. والحظ يحالف المستعد، فابقَ متيقّظًا ومستعدًّا للتصرف. ولا تراهن أبدًا بما لا تقدر على خسارته.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Emperor sits on a stone throne carved with rams&apos; heads, the ruler who turns chaos into order. He asks you to organise your affairs and to plan each action well before you take it.Competition brings out your best; authority sits well on you, and wealth gathered with discipline makes for stability.</source>
        <extracomment>The English joins the two sentences with no blank after the full stop; write the blank your language sets between sentences.</extracomment>
        <translation>يجلس الإمبراطور على عرش حجري منقوش برؤوس الكباش، وهو الحاكم الذي يحوّل الفوضى إلى نظام. ويطلب منك أن تنظّم شؤونك وأن تخطط لكل خطوة جيدًا قبل أن تقدم عليها. المنافسة تُخرج أفضل ما فيك، والسلطة تليق بك، والثروة التي تُجمع بانضباط تصنع الاستقرار.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end.</source>
        <translation>يجرّ عربةَ المنتصر أبو الهول الأسود وأبو الهول الأبيض، وكلٌّ منهما يشدّ في اتجاهه. سيأتي النجاح قريبًا، ولكن للمثابرين وحدهم. أمسك اللجام بإحكام، واكبح القوى المتنافسة، وامضِ في طريقك حتى النهاية.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end. </source>
        <extracomment>The Chariot text once more: translate it the same way and keep the one trailing blank.</extracomment>
        <translation>يجرّ عربةَ المنتصر أبو الهول الأسود وأبو الهول الأبيض، وكلٌّ منهما يشدّ في اتجاهه. سيأتي النجاح قريبًا، ولكن للمثابرين وحدهم. أمسك اللجام بإحكام، واكبح القوى المتنافسة، وامضِ في طريقك حتى النهاية. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beneath eight bright stars a kneeling woman pours water onto the land and into a pool. This is the Star, and after the storm it brings hope. Inspiration flows freely now; let it renew you. Balance giving and receiving, and trust that healing is under way.</source>
        <translation>تحت ثماني نجوم ساطعة تصبّ امرأة راكعة الماء على الأرض وفي بِركة. هذه هي النجمة، وهي تحمل الأمل بعد العاصفة. الإلهام يتدفق الآن بحرية، فدعه يجدّدك. وازن بين العطاء والأخذ، وثِق بأن الشفاء في طريقه.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A child rides a white horse before a wall of sunflowers under the blazing Sun. Enthusiasm and vitality are yours to spend. The hard work you have put in will bear fruit soon, so bask in the warmth and share it generously.</source>
        <translation>يمتطي طفل حصانًا أبيض أمام جدار من زهور عبّاد الشمس تحت الشمس المتوهجة. لديك من الحماسة والحيوية ما يفيض. والعمل الشاق الذي بذلته سيؤتي ثماره قريبًا، فتنعّم بالدفء وشارِكه غيرك بسخاء.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One hand raised to the sky, the other pointing to the earth, the Magician stands before the tools of every suit. Your personality is strong, your will is sharply focused and your means are ready. Begin that new project now; it has every chance of success.</source>
        <translation>يقف الساحر أمام أدوات كل الأطقم، إحدى يديه مرفوعة نحو السماء والأخرى تشير إلى الأرض. شخصيتك قوية، وإرادتك شديدة التركيز، ووسائلك جاهزة. ابدأ ذلك المشروع الجديد الآن؛ فحظوظ نجاحه وافرة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Wheel of Fortune turns without rest, lifting some and lowering others. Destiny is shifting in your favour, and special gains may arrive when least expected. Welcome the change and ride it.</source>
        <translation>تدور عجلة الحظ بلا توقف، ترفع قومًا وتخفض آخرين. والقدر يميل لصالحك، وقد تأتي مكاسب استثنائية حين لا تتوقعها. رحّب بالتغيير وامضِ معه.</translation>
    </message>
</context>
<context>
    <name>orv::Planets</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="-112"/>
        <source>Mars</source>
        <translation>المريخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venus</source>
        <translation>الزهرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury</source>
        <translation>عطارد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Moon</source>
        <translation>القمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Sun</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pluto and Mars</source>
        <translation>بلوتو والمريخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>المشتري</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>زحل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uranus and Saturn</source>
        <translation>أورانوس وزحل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neptune and Jupiter</source>
        <translation>نبتون والمشتري</translation>
    </message>
</context>
<context>
    <name>orv::QtPlatform</name>
    <message>
        <location filename="../platform/qtplatform.cpp" line="+62"/>
        <source>Lines too long for this box are broken over several; the breaks are not part of the text.</source>
        <translation>الأسطر الأطول من أن تتسع لها هذه النافذة تُقسَّم على عدة أسطر؛ وفواصل الأسطر هذه ليست جزءًا من النص.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد ‎%1‎ غير موجود.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be written to. Please choose another name or folder.</source>
        <translation>تتعذّر الكتابة في ‎%1‎. يُرجى اختيار اسم آخر أو مجلد آخر.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1
File not found. Please check the file name and try again.</source>
        <translation>‎%1‎
الملف غير موجود. يُرجى التحقق من اسم الملف والمحاولة مجددًا.</translation>
    </message>
</context>
<context>
    <name>orv::ReadingFields</name>
    <message>
        <location filename="../ui/windows/frmdisplay.cpp" line="-9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="-91"/>
        <source>Corresponding rune stone</source>
        <translation>حجر الرونة المقابل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative names</source>
        <translation>أسماء أخرى</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Favorable color</source>
        <translation>لون الحظ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nordic god</source>
        <translation>الآلهة الإسكندنافية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keywords</source>
        <translation>كلمات مفتاحية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About your rune stone</source>
        <translation>عن حجر الرونة الخاص بك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corresponding tarot card</source>
        <translation>بطاقة التاروت المقابلة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About your tarot card</source>
        <translation>عن بطاقتك في التاروت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rune stone</source>
        <translation>حجر الرونة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarot card</source>
        <translation>بطاقة التاروت</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your favorable planet</source>
        <translation>كوكب حظك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>God associated with planet</source>
        <translation>آلهة الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color associated with planet</source>
        <translation>لون الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stone associated with planet</source>
        <translation>حجر رونة الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative names of the planet&apos;s stone</source>
        <translation>الأسماء الأخرى لحجر الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords of the planet&apos;s stone</source>
        <translation>الكلمات المفتاحية لحجر الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s rune stone</source>
        <translation>عن حجر رونة الكوكب</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Planet&apos;s corresponding tarot card</source>
        <translation>بطاقة التاروت المقابلة للكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s tarot card</source>
        <translation>عن بطاقة تاروت الكوكب</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Planet&apos;s rune stone</source>
        <translation>حجر رونة الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Planet&apos;s tarot card</source>
        <translation>بطاقة تاروت الكوكب</translation>
    </message>
</context>
<context>
    <name>orv::Report</name>
    <message>
        <location filename="../ui/report/reportcomposer.cpp" line="+76"/>
        <source>%1 :- %2</source>
        <extracomment>How the report joins the name or the date of birth to its label: %1 the label, %2 the value. Write your language&apos;s punctuation (German &quot;%1: %2&quot;, French &quot;%1 : %2&quot; with a no-break space).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 :-%2</source>
        <extracomment>How the report joins every other value to its label: %1 the label, %2 the value. The English glues the value to the dash; write it as your language does, like the entry before.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1/%2/%3</source>
        <comment>first of the month</comment>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1/%2/%3</source>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Report Generated By %1</source>
        <translation>تقرير من إعداد %1</translation>
    </message>
</context>
<context>
    <name>orv::ReportLabels</name>
    <message>
        <location line="+7"/>
        <source>Name</source>
        <extracomment>The report&apos;s label before the user&apos;s name; its punctuation is in &quot;%1 :- %2&quot;.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date Of Birth</source>
        <extracomment>The report&apos;s label before the date of birth; its punctuation is in &quot;%1 :- %2&quot;.</extracomment>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="-80"/>
        <source>Corresponding Rune Stone</source>
        <translation>حجر الرونة المقابل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative Name</source>
        <translation>أسماء أخرى</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Favorable Color</source>
        <translation>لون الحظ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nordic God</source>
        <translation>الآلهة الإسكندنافية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key Wards</source>
        <translation>كلمات مفتاحية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Your Rune Stone</source>
        <translation>عن حجر الرونة الخاص بك</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>Corresponding Tarot Card</source>
        <translation>بطاقة التاروت المقابلة</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+52"/>
        <source>About Your Tarot Card</source>
        <translation>عن بطاقتك في التاروت</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Your Favorable Planet is</source>
        <translation>كوكب حظك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>God Associated With Planet</source>
        <translation>آلهة الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color Associated With Planet</source>
        <translation>لون الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stone Associated With Planet</source>
        <translation>حجر رونة الكوكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative Names</source>
        <translation>أسماء أخرى</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords</source>
        <translation>كلمات مفتاحية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Your Rune Stone Associate With Planet</source>
        <translation>عن حجر رونة الكوكب</translation>
    </message>
</context>
<context>
    <name>orv::SavedReading</name>
    <message>
        <location filename="../persistence/filereplace.cpp" line="+67"/>
        <source>It is a symbolic link that belongs to another user.</source>
        <translation>هذا رابط رمزي يملكه مستخدم آخر.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is a symbolic link in a folder that belongs to another user.</source>
        <translation>هذا رابط رمزي في مجلد يملكه مستخدم آخر.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>The file could not be written completely.</source>
        <translation>تعذّرت كتابة الملف كاملًا.</translation>
    </message>
    <message>
        <location filename="../persistence/savedreading.cpp" line="+105"/>
        <source>It is a folder, not a file.</source>
        <translation>هذا مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not an ordinary file.</source>
        <translation>هذا ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Kestra Free Orvalin</source>
        <comment>file type</comment>
        <extracomment>The name of a saved reading&apos;s file type in the Save and Open dialogs&apos; type list.</extracomment>
        <translation>قراءات Orvalin</translation>
    </message>
    <message>
        <location filename="../persistence/scrambler.cpp" line="+59"/>
        <source>The name holds characters that a saved reading cannot keep: %1</source>
        <translation>يحتوي الاسم على أحرف لا يمكن للقراءة المحفوظة الاحتفاظ بها: %1</translation>
    </message>
</context>
<context>
    <name>orv::Startup</name>
    <message>
        <location filename="../app/startup.cpp" line="+186"/>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session.</source>
        <translation>لم يُعثر على شاشة رسومية (المتغيران DISPLAY وWAYLAND_DISPLAY غير معيَّنين)؛ شغِّل kestra-orvalin من جلسة سطح مكتب.</translation>
    </message>
</context>
<context>
    <name>orv::TarotCards</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+108"/>
        <source>Emperor</source>
        <translation>الإمبراطور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chariot</source>
        <translation>العربة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Star</source>
        <translation>النجمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magician</source>
        <translation>الساحر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel Of Fortune</source>
        <translation>عجلة الحظ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tower</source>
        <translation>البرج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Priestess</source>
        <translation>الكاهنة العليا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lovers</source>
        <translation>العشّاق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>القمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strength</source>
        <translation>القوة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empress</source>
        <translation>الإمبراطورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Justice</source>
        <translation>العدالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hanged Man</source>
        <translation>الرجل المعلّق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hierophant</source>
        <translation>الكاهن الأعظم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devil</source>
        <translation>الشيطان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World</source>
        <translation>العالم</translation>
    </message>
</context>
<context>
    <name>orv::UpdateReminder</name>
    <message>
        <location filename="../platform/updatereminder.cpp" line="+74"/>
        <source>There maybe an update to this software available</source>
        <translation>قد يتوفر تحديث لهذا البرنامج.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to check for an update?</source>
        <translation>هل تريد البحث عن تحديث؟</translation>
    </message>
</context>
<context>
    <name>orv::WebPages</name>
    <message>
        <location filename="../platform/webpages.cpp" line="+20"/>
        <source>No web browser could be opened for this address:

%1

You can copy it into your web browser yourself.</source>
        <translation>تعذّر فتح متصفح ويب لهذا العنوان:

%1

يمكنك نسخه إلى متصفحك بنفسك.</translation>
    </message>
</context>
</TS>
