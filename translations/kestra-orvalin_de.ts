<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../platform/translation.cpp" line="+29"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written from left to right, &quot;RTL&quot; for one written from right to left (Arabic, Hebrew): every window then turns to match.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReportTextBox</name>
    <message>
        <location filename="../ui/report/reporttextbox.cpp" line="+186"/>
        <source>This is too much to paste: the report holds at most %L1 characters.</source>
        <translation>Das ist zu viel zum Einfügen: Der Bericht fasst höchstens %L1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../ui/windows/frmabout.cpp" line="+41"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kestra Orvalin is a mystic software that correlates the Rune Stones with the Tarot Cards. This correlation is calculated on the basis of the date of birth of a person.</source>
        <translation>Kestra Orvalin ist ein mystisches Programm, das die Runensteine mit den Tarotkarten verbindet. Die Verbindung wird aus dem Geburtsdatum eines Menschen berechnet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Erhalten Sie dieses Programm unter Ihrer eigenen Marke.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to visit %1</source>
        <translation>Besuchen Sie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here for more details</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="+89"/>
        <source>Rune Stone Reading for Sun Sign</source>
        <translation>Runenstein zum Sternzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corresponding Rune Stone</source>
        <translation>Zugehöriger Runenstein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+49"/>
        <source>Alternative Names</source>
        <translation>Andere Namen</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Favorable Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God</source>
        <translation>Nordische Gottheiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Tarot Card Reading for Sun Sign</source>
        <translation>Tarotkarte zum Sternzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>Corresponding Tarot Card</source>
        <translation>Zugehörige Tarotkarte</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+48"/>
        <source>About Your Tarot Card</source>
        <translation>Über Ihre Tarotkarte</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Rune Stone Reading for Favorable Planet</source>
        <translation>Runenstein zum Glücksplaneten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone Associated With Planet</source>
        <translation>Runenstein des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet</source>
        <translation>Gottheiten des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet</source>
        <translation>Farbe des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Favorable Planet is</source>
        <translation>Ihr Glücksplanet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot Card Reading for Favorable Planet</source>
        <translation>Tarotkarte zum Glücksplaneten</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Orvalin Reading for Sun Sign</source>
        <translation>Orvalin-Deutung zum Sternzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin Reading for Favorable Planet</source>
        <translation>Orvalin-Deutung zum Glücksplaneten</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmdisplay_layout.cpp" line="+137"/>
        <location line="+34"/>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+31"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Check for Software Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmdisplay.cpp" line="+30"/>
        <source>A picture of the tarot card %1</source>
        <translation>Bild der Tarotkarte „%1“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A picture of the rune stone %1</source>
        <translation>Bild des Runensteins „%1“</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <location filename="../ui/windows/frmexitscreen.cpp" line="+83"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+172"/>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+2"/>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>Name des Freundes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+1"/>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse des Freundes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+17"/>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="-94"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit us now at %1 for more free readings and join our forum</source>
        <translation>Besuchen Sie %1: mehr Gratis-Deutungen und unser Forum</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt empfehlen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your email address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friend&apos;s name</source>
        <translation>Name des Freundes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friend&apos;s email address</source>
        <translation>E-Mail-Adresse des Freundes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download Quillora</source>
        <translation>Quillora herunterladen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillora is our collection of astrology, psychic, tarot, numerology and occult software, made with the same care as the program you have just used. Each one gives you a fresh way to look at yourself and at the people around you.

Download the programs that speak to you, try them out, and share them with your friends and family: a reading means even more when you can compare it with someone you know.</source>
        <translation>Quillora ist unsere Sammlung von Programmen zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultismus, mit derselben Sorgfalt entwickelt wie das Programm, das Sie gerade benutzt haben. Jedes zeigt Ihnen sich selbst und die Menschen um Sie herum auf neue Weise.

Laden Sie die Programme herunter, die Sie ansprechen, probieren Sie sie aus und teilen Sie sie mit Freunden und Familie: Eine Deutung bedeutet noch mehr, wenn Sie sie mit jemandem vergleichen können, den Sie kennen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click Here To Visit Quillora</source>
        <translation>Hier klicken: Quillora besuchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs like this one can only be made and kept up with your support, and the best support you can give is to visit our forum regularly and take part in its discussions.</source>
        <translation>Programme wie dieses entstehen und bestehen nur mit Ihrer Unterstützung. Am meisten helfen Sie uns, wenn Sie unser Forum regelmäßig besuchen und mitdiskutieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit our forum regularly and take part in its discussions and activities. We cannot keep our programs going without your visits.</source>
        <translation>Bitte besuchen Sie unser Forum regelmäßig und machen Sie bei Diskussionen und Aktionen mit. Ohne Ihre Besuche können wir unsere Programme nicht weiterführen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum is a free online discussion forum. Visiting it regularly helps us to develop and maintain this program.</source>
        <translation>Unser Forum ist ein kostenloses Online-Diskussionsforum. Wenn Sie es regelmäßig besuchen, helfen Sie uns, dieses Programm weiterzuentwickeln und zu pflegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum needs your help: visit it regularly and take part, and you help us to maintain it and to make more programs like this one.</source>
        <translation>Unser Forum braucht Sie: Besuchen Sie es regelmäßig und machen Sie mit, dann helfen Sie uns, es zu erhalten und weitere Programme wie dieses zu schaffen.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../ui/windows/frmmain_layout.cpp" line="+62"/>
        <source>Welcome to Kestra Orvalin. This software aims to give you a better idea about the relationship of your sun sign with the Tarot Cards and Runes Stones.</source>
        <translation>Willkommen bei Kestra Orvalin. Dieses Programm zeigt Ihnen, wie Ihr Sternzeichen mit den Tarotkarten und den Runensteinen zusammenhängt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click Here To Open Previously Saved Orvalin Interpretation</source>
        <translation>Hier klicken, um eine gespeicherte Orvalin-Deutung zu öffnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter Your Details</source>
        <translation>Ihre Angaben</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:-</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Of Birth:-</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month of birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <source>Generate My &amp;Orvalin Reading</source>
        <translation>Meine &amp;Orvalin-Deutung erstellen</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Previously Saved Orvalin Interpretation</source>
        <translation>Gespeicherte Orvalin-Deutung öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money Online</source>
        <translation>Online Geld verdienen</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <location filename="../ui/windows/frmsave.cpp" line="+65"/>
        <source>Join The Kestra Orvalin Rune And Tarot Forum Online</source>
        <translation>Besuchen Sie das Kestra-Orvalin-Forum zu Runen und Tarot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Hier klicken: %1 besuchen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reading report</source>
        <translation>Deutungsbericht</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1

Without them no name is left, so the reading cannot be saved.</source>
        <translation>%1

Ohne diese Zeichen bleibt kein Name übrig, daher kann die Deutung nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1

Save the reading without them, with the name &quot;%2&quot;?</source>
        <translation>%1

Die Deutung ohne diese Zeichen unter dem Namen „%2“ speichern?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kestra Free Orvalin</source>
        <comment>Save dialog</comment>
        <extracomment>The Save dialog&apos;s title.</extracomment>
        <translation>Deutung speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading could not be saved as
%1

%2</source>
        <translation>Die Deutung konnte nicht gespeichert werden:
%1

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kestra Orvalin Report</source>
        <translation>Kestra-Orvalin-Bericht</translation>
    </message>
</context>
<context>
    <name>orv::Accessibility</name>
    <message>
        <location filename="../ui/controls/accessibles.cpp" line="+158"/>
        <source>The program&apos;s icon: a rune stone in front of a tarot card</source>
        <translation>Das Programmsymbol: ein Runenstein vor einer Tarotkarte</translation>
    </message>
</context>
<context>
    <name>orv::BirthDetails</name>
    <message>
        <location filename="../engine/birthdetails.h" line="+30"/>
        <source>Please Enter Only Alphabet !</source>
        <translation>Bitte verwenden Sie nur die Buchstaben A bis Z (ä = ae, ö = oe, ü = ue, ß = ss).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name !</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Diesen Tag gibt es in diesem Monat nicht. Bitte wählen Sie ein gültiges Datum.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The same message as the one above, which has no blank before the mark; word both alike.</extracomment>
        <translation>Diesen Tag gibt es in diesem Monat nicht. Bitte wählen Sie ein gültiges Datum.</translation>
    </message>
</context>
<context>
    <name>orv::Colours</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+43"/>
        <source>Light Red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Red</source>
        <translation>Leuchtendrot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deep Red</source>
        <translation>Tiefrot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deep Blue</source>
        <translation>Tiefblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dark Blue,Light Red</source>
        <extracomment>Two colours joined by a bare comma, as the English writes them; join them as your language writes a list.</extracomment>
        <translation>Dunkelblau, Hellrot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Blue,White,Silver</source>
        <extracomment>Three colours joined by bare commas, as the English writes them.</extracomment>
        <translation>Hellblau, Weiß, Silber</translation>
    </message>
</context>
<context>
    <name>orv::CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+15"/>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A reading pairing the rune stones with the tarot cards, from a name and a date of birth.</source>
        <translation>Verbindet Runensteine und Tarotkarten zu einer Deutung – anhand von Name und Geburtsdatum.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A saved reading (.orv) to open at start.</source>
        <translation>Eine gespeicherte Deutung (.orv), die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[reading]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1 [options] [reading]</source>
        <translation>Aufruf: %1 [Optionen] [Datei]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>Es kann nur eine gespeicherte Deutung auf einmal geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>orv::Desktop</name>
    <message>
        <location filename="../packaging/linux/desktoptexts.h" line="+15"/>
        <source>Rune and Tarot Reading</source>
        <extracomment>The desktop entry&apos;s generic name, shown in menus beside the program&apos;s name.</extracomment>
        <translation>Runen- und Tarotdeutung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairs the rune stones with the tarot cards from a name and a date of birth</source>
        <extracomment>The desktop entry&apos;s comment, shown as a tooltip in menus.</extracomment>
        <translation>Verbindet Runensteine und Tarotkarten anhand von Name und Geburtsdatum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rune;tarot;astrology;sun sign;reading;</source>
        <extracomment>Search words for the menus, each ended by a semicolon; keep the semicolons.</extracomment>
        <translation>Rune;Tarot;Astrologie;Sternzeichen;Deutung;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kestra Orvalin saved reading</source>
        <extracomment>The file manager&apos;s name for the file type of a saved reading.</extracomment>
        <translation>Gespeicherte Kestra-Orvalin-Deutung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pair the rune stones with the tarot cards from a date of birth</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Runensteine und Tarotkarten anhand des Geburtsdatums verbinden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kestra Orvalin gives a reading that pairs the rune stones with the tarot cards. Type a name, pick a date of birth and the program finds the sun sign and shows, on two tabs:</source>
        <extracomment>The software centre&apos;s description, first paragraph; a list follows it.</extracomment>
        <translation>Kestra Orvalin erstellt eine Deutung, die Runensteine und Tarotkarten verbindet. Geben Sie einen Namen ein, wählen Sie ein Geburtsdatum, und das Programm ermittelt das Sternzeichen und zeigt auf zwei Registerkarten:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sign&apos;s rune stone with its other names, keywords, favourable colour, Nordic god, a paragraph about it and its picture, beside the sign&apos;s tarot card</source>
        <extracomment>The software centre&apos;s description, first item of the list.</extracomment>
        <translation>den Runenstein des Zeichens mit seinen anderen Namen und Stichwörtern, seiner Glücksfarbe, seinen nordischen Gottheiten, einem Text und seinem Bild, neben der Tarotkarte des Zeichens</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sign&apos;s favourable planet with that planet&apos;s rune stone and tarot card</source>
        <extracomment>The software centre&apos;s description, second item of the list.</extracomment>
        <translation>den Glücksplaneten des Zeichens mit dem Runenstein und der Tarotkarte dieses Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A reading can be printed as a formatted report, exported to PDF through the print dialog, saved as a small .orv file and opened again later with a double-click.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Eine Deutung lässt sich als formatierter Bericht drucken, über den Druckdialog als PDF speichern, als kleine .orv-Datei sichern und später per Doppelklick wieder öffnen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report and some menus link to pages on the Kestra Orvalin web site, and the closing screen offers a form to recommend the program to a friend: what is typed there is handed to that web site in the browser.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Der Bericht und einige Menüs verweisen auf Seiten der Kestra-Orvalin-Website, und der Abschlussbildschirm bietet ein Formular, um das Programm einem Freund zu empfehlen: Was dort eingegeben wird, geht im Browser an diese Website.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Packaged for Debian, with a menu entry, this description and the .orv file type opened by a double-click.</source>
        <extracomment>The software centre&apos;s note on this version.</extracomment>
        <translation>Für Debian paketiert, mit Menüeintrag, dieser Beschreibung und dem Dateityp .orv, der sich per Doppelklick öffnen lässt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name and date of birth</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Name und Geburtsdatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reading: the sun sign&apos;s rune stone and tarot card</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Eine Deutung: Runenstein und Tarotkarte des Sternzeichens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reading: the favourable planet</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Eine Deutung: der Glücksplanet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report, ready to print or save</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Der Bericht, bereit zum Drucken oder Speichern</translation>
    </message>
</context>
<context>
    <name>orv::Gods</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+19"/>
        <source>Aesir</source>
        <extracomment>The gods of the main Norse family, as a group.</extracomment>
        <translation>Asen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vanir</source>
        <extracomment>The Norse gods of fertility and wealth, as a group.</extracomment>
        <translation>Wanen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Freya,Freyr,Aclis</source>
        <extracomment>Three gods joined by bare commas; your language may join them its own way.</extracomment>
        <translation>Freyja, Freyr, Alcis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Valkyrjur</source>
        <extracomment>The Valkyries, the choosers of the slain in Norse myth.</extracomment>
        <translation>Walküren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freyr,Elves</source>
        <extracomment>Freyr and the elves, joined by a bare comma; your language may join them its own way.</extracomment>
        <translation>Freyr, Elfen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frigg,Nerthus,Hel</source>
        <extracomment>Three goddesses joined by bare commas.</extracomment>
        <translation>Frigg, Nerthus, Hel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tyr,Mani</source>
        <extracomment>Tyr and Mani, the moon, joined by a bare comma.</extracomment>
        <translation>Tyr, Mani</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Idhunna,Ullr</source>
        <extracomment>Idun, keeper of the apples of youth, and Ullr, joined by a bare comma.</extracomment>
        <translation>Iduna, Ullr</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Forseti</source>
        <extracomment>The Norse god of justice.</extracomment>
        <translation>Forseti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nornir,Etins</source>
        <extracomment>The Norns and the giants, joined by a bare comma.</extracomment>
        <translation>Nornen, Riesen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ymir</source>
        <extracomment>The first of the giants in Norse myth.</extracomment>
        <translation>Ymir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odin,Freya</source>
        <extracomment>Two gods joined by a bare comma.</extracomment>
        <translation>Odin, Freyja</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thor</source>
        <extracomment>The Norse god of thunder.</extracomment>
        <translation>Thor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odin,Freya,Dwarves</source>
        <extracomment>Two gods and the dwarves, joined by bare commas.</extracomment>
        <translation>Odin, Freyja, Zwerge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rime Thurses</source>
        <extracomment>The frost giants of Norse myth.</extracomment>
        <translation>Reifriesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freyr,Sol</source>
        <extracomment>Freyr and Sol, the sun, joined by a bare comma.</extracomment>
        <translation>Freyr, Sol</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Heimdall,Odin</source>
        <extracomment>Two gods joined by a bare comma.</extracomment>
        <translation>Heimdall, Odin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nornir</source>
        <extracomment>The Norns, the three women of fate in Norse myth.</extracomment>
        <translation>Nornen</translation>
    </message>
</context>
<context>
    <name>orv::HelpMenu</name>
    <message>
        <location filename="../ui/windows/windowparts.cpp" line="+51"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
</context>
<context>
    <name>orv::Keywords</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="-100"/>
        <source>Wealth, Mobility, Fulfillment, Intuition</source>
        <translation>Reichtum, Beweglichkeit, Erfüllung, Intuition</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beginnings, Spirituality, Opportunity, Harmony</source>
        <translation>Anfänge, Spiritualität, Gelegenheit, Harmonie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duality, Movement, Partnership, Interaction, Harmony</source>
        <translation>Dualität, Bewegung, Partnerschaft, Miteinander, Harmonie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spirit, Protection, Sanctuary, Refuge, Power, Divinity</source>
        <translation>Geist, Schutz, Heiligtum, Zuflucht, Macht, Göttlichkeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Joy, Pleasure, Hope, Fellowship</source>
        <translation>Freude, Vergnügen, Hoffnung, Gemeinschaft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry</source>
        <translation>Fürsorge, Wiedergeburt, Wachstum, Übergang, Geist, Verborgenheit, Schutz, Ahnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty</source>
        <translation>Gerechtigkeit, Ordnung, Sieg, Beistand, Selbstopfer, Glaube, Treue</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Communication, Death, Regeneration, Knowledge, Dreaming</source>
        <translation>Kommunikation, Tod, Erneuerung, Wissen, Träumen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rhythm, Movement, Travel, Spiritual</source>
        <translation>Rhythmus, Bewegung, Reisen, Spiritualität</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need, Help, Resistance, Love</source>
        <translation>Not, Hilfe, Widerstand, Liebe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transformation, Change, Evolution, Protection</source>
        <translation>Wandlung, Veränderung, Entwicklung, Schutz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gift, Exchange, Interaction, Balance</source>
        <translation>Gabe, Austausch, Miteinander, Gleichgewicht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protection, Action, Destruction, Willpower</source>
        <translation>Schutz, Tatkraft, Zerstörung, Willenskraft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rebirth, Knowledge, Communication, Justice</source>
        <translation>Wiedergeburt, Wissen, Kommunikation, Gerechtigkeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Constraint, Massive Force, Gradual Integration, Delay</source>
        <translation>Zwang, Urgewalt, allmähliche Integration, Verzögerung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycles, Right Action, Completion, Fertility, Natural Law</source>
        <translation>Zyklen, rechtes Tun, Vollendung, Fruchtbarkeit, Naturgesetz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Godhood, Humanity, Ancestors</source>
        <translation>Göttlichkeit, Menschheit, Ahnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birth, Wisdom, Kinship, Manifestation, Chance, Luck</source>
        <translation>Geburt, Weisheit, Sippe, Manifestation, Zufall, Glück</translation>
    </message>
</context>
<context>
    <name>orv::Offers</name>
    <message>
        <location filename="../ui/windows/offertexts.cpp" line="+12"/>
        <source>Our forum is the place online for everything mystic, from runes and tarot to the stars: visit %1 now!</source>
        <translation>Unser Forum ist der Ort für alles Mystische, von Runen und Tarot bis zu den Sternen: Besuchen Sie %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie online Geld mit Ihrem eigenen Internetgeschäft. Dieses Programm unter Ihrer Marke – hier mehr erfahren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>Dieses Programm mit Ihrer Marke: mehr Kundenbindung und Besucher für Ihre Website. Setzen Sie hier Name und Link Ihrer Website ein. Einzelheiten unter „Hilfe“. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
</context>
<context>
    <name>orv::OpenCommand</name>
    <message>
        <location filename="../ui/windows/opencommand.cpp" line="+97"/>
        <source>Select the source file</source>
        <translation>Gespeicherte Deutung öffnen</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Please Check The File.</source>
        <translation>Bitte prüfen Sie die Datei.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One of its lines is longer than a saved reading can be.</source>
        <translation>Eine Zeile der Datei ist zu lang für eine gespeicherte Deutung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its name is longer than the %1 characters the name box holds.</source>
        <translation>Der Name in der Datei ist länger als die %L1 Zeichen, die das Namensfeld fasst.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Its date of birth is not one the date lists offer.</source>
        <translation>Das Geburtsdatum in der Datei ist in den Datumslisten nicht vorhanden.</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>The saved reading could not be opened:
%1

%2</source>
        <translation>Die gespeicherte Deutung konnte nicht geöffnet werden:
%1

%2</translation>
    </message>
</context>
<context>
    <name>orv::Paragraphs</name>
    <message>
        <location filename="../engine/paragraphs.h" line="+13"/>
        <source>Fehu is the first stave of the old rune row, and its name means cattle. To the people who carved it, a herd was wealth that walked: it gave milk, hides and meat, it could be traded for land, and a tribe with sound beasts in the byre came safely through the winter. Drawn for you, Fehu promises material gain that is earned and keeps growing: a rise in pay, goods gathered in, old debts settled. Tend your means as a good herdsman tends his stock, and they will multiply.<byte value="xd"/>
The rune also belongs to Frey and his twin sister Freya, keepers of the fruitful earth, so it is read as an omen of fertility.</source>
        <extracomment>The CR LF before the sentence on Frey and Freya is a line break; keep it there.</extracomment>
        <translation>Fehu ist das erste Zeichen der alten Runenreihe, und sein Name bedeutet Vieh. Für die Menschen, die es ritzten, war eine Herde wandelnder Reichtum: Sie gab Milch, Häute und Fleisch, ließ sich gegen Land tauschen, und ein Stamm mit gesundem Vieh im Stall kam sicher durch den Winter. Für Sie gezogen, verheißt Fehu materiellen Gewinn, der verdient ist und weiter wächst: mehr Lohn, eingebrachte Güter, beglichene alte Schulden. Pflegen Sie Ihre Mittel wie ein guter Hirte seine Herde, und sie werden sich mehren.<byte value="xd"/>
Die Rune gehört auch Freyr und seiner Zwillingsschwester Freyja, den Hütern der fruchtbaren Erde; daher gilt sie als Zeichen der Fruchtbarkeit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Taller at the shoulder than a man and never tamed, the aurochs was the great wild ox of the northern forests, and Uruz is its rune. A young hunter who brought one down won his place among the men, and its silver-rimmed horns were passed round at feasts. That raw power now stands behind you: health returning after illness, stamina for a long task, the nerve to hold your ground while others give way. Yet the beast that charges blindly ends in the pit trap. Aim your force at one worthy goal.</source>
        <translation>Der Auerochse, an der Schulter größer als ein Mann und nie gezähmt, war das große Wildrind der nördlichen Wälder; Uruz ist seine Rune. Ein junger Jäger, der einen erlegte, gewann seinen Platz unter den Männern, und seine silberbeschlagenen Hörner kreisten bei Festen. Diese rohe Kraft steht nun hinter Ihnen: Genesung nach einer Krankheit, Ausdauer für eine lange Aufgabe, der Mut, standzuhalten, wenn andere weichen. Doch das Tier, das blind anstürmt, endet in der Fallgrube. Richten Sie Ihre Kraft auf ein einziges lohnendes Ziel.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ehwaz is the horse, the loyal partner that bore the Norse rider across land and sea. Its appearance foretells change that carries you forward: a move to a new home, a transfer to another town, a journey you have long put off. Saddle up.</source>
        <translation>Ehwaz ist das Pferd, der treue Gefährte, der den nordischen Reiter über Land und Meer trug. Es kündigt einen Wandel an, der Sie voranbringt: einen Umzug, eine Versetzung in eine andere Stadt, eine lange aufgeschobene Reise. Zeit, aufzusatteln.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawn like the spread antlers of an elk, or a hand raised to ward off a blow, Algiz is the foremost rune of defence. It sets a shield between you and harm, turning aside envy, spite and the evil eye. While it guards you, heed your instincts about people: a door that feels wrong is best left shut.</source>
        <translation>Wie das Geweih eines Elchs oder eine zur Abwehr erhobene Hand gezeichnet, ist Algiz die Schutzrune schlechthin. Mit ihrem Schild steht sie zwischen Ihnen und dem Unheil und wehrt Neid, Bosheit und den bösen Blick ab. Solange sie wacht, trauen Sie Ihrem Gespür für Menschen: Eine Tür, die sich falsch anfühlt, bleibt besser zu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wunjo is the happiness rune, the bright stave of joy and good company, shaped like a pennant fluttering above a hall. Good news is on its way: a letter you have hoped for, a quarrel mended, a success shared with friends. Households settle into harmony. Enjoy the season without waiting for the catch, and spread your gladness.</source>
        <translation>Wunjo ist die Glücksrune, das helle Zeichen der Freude und guter Gesellschaft, geformt wie ein flatternder Wimpel über einer Halle. Gute Nachrichten sind unterwegs: ein ersehnter Brief, ein beigelegter Streit, ein Erfolg, den Sie mit Freunden teilen. Im Haus kehrt Eintracht ein. Genießen Sie die Zeit, ohne auf den Haken zu warten, und geben Sie Ihre Freude weiter.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The birch is the first tree to put out green leaves in the northern woods after winter, and its pale bark once lined cradles; Berkano is its rune. It speaks of growth among those you love: a marriage deepening, a child on the way, relatives drawing closer. Nurture these ties gently.</source>
        <translation>Die Birke treibt im Norden nach dem Winter als erster Baum grüne Blätter, und ihre helle Rinde kleidete einst Wiegen aus; Berkano ist ihre Rune. Sie spricht von Wachstum unter Ihren Liebsten: eine Ehe, die sich vertieft, ein Kind unterwegs, Verwandte, die näher rücken. Pflegen Sie diese Bande behutsam.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Named for Tyr, the god who laid his right hand in the jaws of the wolf Fenrir as a pledge and lost it when the beast was bound, Tiwaz is the warrior&apos;s rune. It stands for honour, duty and a just fight. Here it promises the aid of a strong man, perhaps a mentor, an advocate or a steadfast friend, who will stand at your side in a contest.</source>
        <translation>Benannt nach Tyr, dem Gott, der seine rechte Hand als Pfand in den Rachen des Wolfes Fenrir legte und sie verlor, als das Untier gefesselt wurde, ist Tiwaz die Rune des Kriegers. Sie steht für Ehre, Pflicht und gerechten Kampf. Hier verheißt sie die Hilfe eines starken Mannes, etwa eines Mentors, Fürsprechers oder treuen Freundes, der Ihnen im Wettstreit beisteht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Of all the trees of the north the yew lives longest, and its supple wood made the finest longbows; Eihwaz is its rune. Old lore sets it at the world&apos;s axis, reaching from the roots of death to the crown of life. Its message is plainly favourable: the way is clear, and the plan you have weighed so long may go ahead. Hold to it with the yew&apos;s endurance.</source>
        <translation>Von allen Bäumen des Nordens lebt die Eibe am längsten, und aus ihrem biegsamen Holz wurden die besten Langbögen; Eihwaz ist ihre Rune. Alte Überlieferung sieht in ihr die Weltachse, die von den Wurzeln des Todes bis zur Krone des Lebens reicht. Die Botschaft ist eindeutig günstig: Der Weg ist frei, und der lange erwogene Plan kann anlaufen. Halten Sie mit der Ausdauer der Eibe daran fest.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Raidho means riding, and it is bound to the wagon wheel that turns again and again along the road. It is the rune of the wheel of life, of the cycles that bring spring after winter and homecoming after departure. With Raidho as your stone, notice the rhythms of your days: which habits carry you forward and which only deepen the rut. One chapter closes so that the next can open. Journeys are favoured, and things fall into place when you keep pace.</source>
        <translation>Raidho bedeutet Reiten und ist an das Wagenrad gebunden, das sich auf der Straße wieder und wieder dreht. Es ist die Rune des Lebensrades, der Kreisläufe, die Frühling nach Winter und Heimkehr nach Aufbruch bringen. Ist Raidho Ihr Stein, achten Sie auf den Takt Ihrer Tage: welche Gewohnheiten Sie voranbringen und welche Sie nur tiefer in den Trott ziehen. Ein Kapitel endet, damit das nächste beginnen kann. Reisen stehen unter einem guten Stern, und alles fügt sich, wenn Sie Schritt halten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shaped like two sticks crossed to kindle fire by friction, Nauthiz is the rune of need, hardship and constraint. It warns of trouble ahead: delay, shortage, or an unwanted burden. Meet it calmly. Spend carefully, save your strength, and remember that need first taught people to make fire.</source>
        <translation>Geformt wie zwei gekreuzte Hölzer, die durch Reibung Feuer entfachen, ist Nauthiz die Rune von Not, Mühsal und Zwang. Sie warnt vor Hindernissen: Verzug, Mangel oder einer ungewollten Last. Nehmen Sie es gelassen. Sparen Sie, schonen Sie Ihre Kräfte und bedenken Sie: Die Not lehrte die Menschen das Feuermachen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hail can fall from a clear summer sky and flatten a field of barley in minutes, and Hagalaz is its rune. It speaks of disruption from outside, of order smashed by forces no one commands: the careful plan upset, the settled routine scattered. Cursing the storm changes nothing. Yet the old rune poem calls hail the whitest of grains, for it melts into water that feeds the soil it struck. What Hagalaz tears down clears ground for something sounder.</source>
        <translation>Hagel kann aus heiterem Sommerhimmel fallen und in Minuten ein Gerstenfeld niederschlagen, und Hagalaz ist seine Rune. Sie spricht von Störung von außen, von Ordnung, die unbeherrschbare Kräfte zerschlagen: der sorgfältige Plan durchkreuzt, der gewohnte Alltag durcheinandergewirbelt. Den Sturm zu verfluchen ändert nichts. Doch das alte Runengedicht nennt den Hagel das weißeste Korn, denn er schmilzt zu Wasser, das den Boden nährt, den er traf. Was Hagalaz einreißt, schafft Raum für Besseres.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gebo is the gift, written as two plain strokes crossing. Among the Norse no gift was ever free: it forged a bond and called for another in return, so friendships, alliances and marriages were woven out of exchange. The rune speaks of partnership and of generosity flowing both ways. Give your time and care without keeping accounts, and accept help gracefully, since a refused gift can wound as deeply as a withheld one.</source>
        <translation>Gebo ist die Gabe, geschrieben als zwei schlichte, gekreuzte Striche. Bei den Nordleuten war kein Geschenk umsonst: Es knüpfte ein Band und forderte eine Gegengabe, und so wuchsen Freundschaften, Bündnisse und Ehen aus dem Austausch. Die Rune spricht von Partnerschaft und Großzügigkeit in beide Richtungen. Schenken Sie Zeit und Zuwendung, ohne aufzurechnen, und nehmen Sie Hilfe dankbar an: Ein abgelehntes Geschenk kann so tief kränken wie ein verweigertes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lightning splits a high stone tower on this card, blowing off its crown and hurling its people down. Sudden upheaval is near, and certainties may crack. Let whatever was built on sand fall, then rebuild on rock.</source>
        <translation>Ein Blitz spaltet auf dieser Karte einen hohen Steinturm, sprengt die Krone ab und wirft die Menschen hinab. Ein jäher Umbruch naht, Gewissheiten können brechen. Lassen Sie fallen, was auf Sand gebaut war, und bauen Sie auf Fels neu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seated between a dark and a light pillar, the High Priestess keeps a scroll of hidden knowledge half concealed in her lap. Your inner voice is unusually clear. When a choice must be made, let intuition lead and reasons follow.</source>
        <translation>Zwischen dunkler und heller Säule sitzend, hält die Hohepriesterin eine Schriftrolle geheimen Wissens halb verdeckt im Schoß. Sie hören Ihre innere Stimme ungewöhnlich klar. Steht eine Wahl an, lassen Sie die Intuition führen und die Gründe folgen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More than romance is at stake in the Lovers card: it concerns the choices that give a relationship its meaning. Ask what you truly want from the people closest to you, and what you will give. Honest answers will deepen a bond or free you from a hollow one.</source>
        <translation>Bei der Karte der Liebenden geht es um mehr als Romantik: um die Entscheidungen, die einer Beziehung ihren Sinn geben. Fragen Sie sich, was Sie von Ihren Nächsten wirklich wollen und was Sie geben werden. Ehrliche Antworten vertiefen ein Band oder lösen Sie aus einem leeren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A winding path runs between two towers under the Moon, while a dog and a wolf howl and a crayfish climbs from the pool. Your intuition is at its height and dreams may carry messages, but moonlight deceives. Launch no new venture; wait for daylight.</source>
        <translation>Unter dem Mond führt ein gewundener Pfad zwischen zwei Türmen hindurch; Hund und Wolf heulen, ein Krebs steigt aus dem Teich. Ihre Intuition ist hellwach, Träume tragen vielleicht Botschaften, doch Mondlicht trügt. Beginnen Sie nichts Neues; warten Sie auf den Tag.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On the Strength card a woman closes the jaws of a lion with her bare hands, calmly and without fear. It speaks of courage and will power rather than force. Do not let small irritations wear you down; keep your eyes on the big picture and the distant goal. A steady heart will tame what effort alone never could.</source>
        <translation>Auf der Karte der Kraft schließt eine Frau mit bloßen Händen das Maul eines Löwen, ruhig und ohne Furcht. Sie spricht von Mut und Willenskraft statt von Gewalt. Lassen Sie sich von kleinen Ärgernissen nicht zermürben; behalten Sie das große Ganze und das ferne Ziel im Blick. Ein festes Herz zähmt, was bloße Mühe nie vermocht hätte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Empress rests on a cushioned throne amid ripening wheat, the very image of plenty. She reminds you that the decisions are in your own hands, nobody else&apos;s. Take risks if you must, but calculated ones, with the harvest firmly in view.</source>
        <translation>Die Herrscherin ruht auf einem gepolsterten Thron inmitten reifenden Weizens, ein Bild der Fülle. Sie erinnert Sie daran, dass die Entscheidungen allein in Ihren Händen liegen. Wagen Sie, wenn nötig, etwas, doch mit Bedacht und die Ernte fest im Blick.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With an upright sword in one hand and level scales in the other, Justice weighs every claim. Legal matters, contracts and disputes may turn your way if you have dealt honestly. Seek a balanced life of work, rest and love.</source>
        <translation>Das Schwert aufrecht in einer Hand, die Waage im Lot in der anderen, wägt die Gerechtigkeit jeden Anspruch. Rechtssachen, Verträge und Streitfälle können gut für Sie ausgehen, wenn Sie redlich waren. Halten Sie Arbeit, Ruhe und Liebe im Gleichgewicht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Suspended upside down from a living tree, the Hanged Man looks serene, a halo about his head. He has chosen to let go. The card invites you to rise above the material world, to pause and look from a new angle; what seems a sacrifice may bring a deeper insight.</source>
        <translation>Kopfüber an einem lebenden Baum hängend, wirkt der Gehängte gelassen, einen Heiligenschein ums Haupt. Er hat beschlossen loszulassen. Die Karte lädt Sie ein, sich über das Materielle zu erheben, innezuhalten und neu hinzusehen; was wie ein Opfer aussieht, kann tiefere Einsicht bringen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Hierophant guards tradition, ritual and social rank. You may feel torn between what society expects of you and what you privately believe. Respect custom, but never sell your convictions for status.</source>
        <translation>Der Hierophant hütet Tradition, Ritus und Rang. Vielleicht schwanken Sie zwischen den Erwartungen der Gesellschaft und Ihrem Glauben. Achten Sie den Brauch, doch verkaufen Sie Ihre Überzeugungen nie für Ansehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two figures stand loosely chained to the Devil&apos;s pedestal, bonds they could slip at will. He is the dark side: greed, craving, the pull of easy comfort. Beware of materialistic decisions made from fear; what seems to bind you may be a choice.</source>
        <translation>Zwei Gestalten stehen lose angekettet am Sockel des Teufels; sie könnten sich jederzeit befreien. Er ist die dunkle Seite: Gier, Begierde, der Sog der Bequemlichkeit. Hüten Sie sich vor materialistischen Entscheidungen aus Angst; was Sie zu binden scheint, kann eine Wahl sein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A dancer framed by a laurel wreath fills the World card, the figure of completion and wholeness. It asks for trust, in yourself and in those who have earned it. Before you commit, weigh both sides of the question fairly and calmly; then the circle will close well.</source>
        <translation>Eine Tänzerin in einem Lorbeerkranz füllt die Karte der Welt, das Bild von Vollendung und Ganzheit. Sie verlangt Vertrauen, in sich selbst und in jene, die es verdient haben. Bevor Sie sich festlegen, wägen Sie beide Seiten der Frage gerecht und ruhig ab; dann schließt sich der Kreis gut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Called both the thorn rune and the troll rune, Thurisaz takes its name from the thurses, the giants of Norse myth, powers of frost and fire that the gods held at bay. Its shape is a thorn on a stem, and some see in it the hammer of Thor, who defended Midgard against those same giants. The rune stands for the balance between life and death: the thorn that draws blood also guards the rose, and the force that can wreck a house can also defend its gate. When Thurisaz is your stone, you hold that double edge. Act decisively, but think before you strike, because what you break in haste may be what you needed. Used with purpose, it clears every obstacle from your path.</source>
        <translation>Thurisaz, Dornrune und zugleich Trollrune genannt, hat ihren Namen von den Thursen, den Riesen der nordischen Sage, Mächten aus Frost und Feuer, die die Götter in Schach hielten. Geformt ist sie wie ein Dorn am Stiel, und manche sehen darin den Hammer Thors, der Midgard gegen eben diese Riesen verteidigte. Die Rune steht für das Gleichgewicht zwischen Leben und Tod: Der Dorn, der Blut zieht, schützt auch die Rose, und die Kraft, die ein Haus zerstören kann, kann auch sein Tor verteidigen. Ist Thurisaz Ihr Stein, führen Sie diese zweischneidige Klinge. Handeln Sie entschlossen, doch denken Sie nach, bevor Sie zuschlagen, denn was Sie in Eile zerbrechen, könnte Ihnen fehlen. Mit Bedacht geführt, räumt sie Ihnen jedes Hindernis aus dem Weg.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ansuz means god or deity, and it is the rune of Odin, who hung nine nights on the world tree to win the runes and the gift of poetry. It is also the rune of the mouth and of breath, of the word spoken and heard. Expect spiritual communication: a meaningful dream, a sign, wise counsel from an elder or a friend. Listen closely and speak with care, for in this season your words carry unusual weight.</source>
        <translation>Ansuz bedeutet Gott oder Gottheit und ist die Rune Odins, der neun Nächte am Weltenbaum hing, um die Runen und die Gabe der Dichtung zu erringen. Sie ist auch die Rune des Mundes und des Atems, des gesprochenen und gehörten Wortes. Erwarten Sie geistige Botschaften: einen bedeutsamen Traum, ein Zeichen, klugen Rat eines Älteren oder Freundes. Hören Sie genau hin und wählen Sie Ihre Worte, denn sie wiegen jetzt besonders schwer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A single straight stroke like an icicle hanging from the eaves, Isa is the rune of ice. When it appears, things freeze: plans stall, answers are slow, and feelings may cool between people who were close. Pushing against stagnation only wastes strength, like hacking at a frozen river. Treat the stillness as a season for rest and reflection. Remember too that winter ice bridges the lake, so a path closed in summer may open. The thaw will come.</source>
        <translation>Ein einzelner gerader Strich wie ein Eiszapfen an der Traufe: Isa ist die Rune des Eises. Wo sie erscheint, erstarrt alles: Pläne stocken, Antworten lassen auf sich warten, und zwischen Vertrauten kann es abkühlen. Gegen den Stillstand anzukämpfen vergeudet Kraft, wie auf einen gefrorenen Fluss einzuhacken. Nehmen Sie die Stille als Zeit der Ruhe und Besinnung. Bedenken Sie auch: Wintereis überbrückt den See, so öffnet sich vielleicht ein im Sommer versperrter Weg. Das Tauwetter kommt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Harvest and the turning of the year belong to Jera, drawn as two angled halves fitting together. It promises that you will reap what you have sown: patient work will be rewarded in full. The same law cuts both ways, so look honestly at the seed you are planting now. No one can hurry the corn, but it ripens in its time.</source>
        <translation>Ernte und Jahreswende gehören zu Jera, gezeichnet als zwei gewinkelte Hälften, die ineinandergreifen. Sie verheißt, dass Sie ernten, was Sie gesät haben: Geduldige Arbeit wird voll belohnt. Das Gesetz gilt in beide Richtungen; prüfen Sie also ehrlich, was Sie jetzt säen. Niemand kann das Korn zur Eile treiben, doch es reift zu seiner Zeit.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mannaz is man, both the single person and the whole human race. The lore tells how the watchful god Heimdall walked among the households and fathered the families of mankind. The rune turns you towards yourself and towards others: know your own worth and limits, and work alongside the people around you.</source>
        <translation>Mannaz ist der Mensch, der Einzelne wie das ganze Menschengeschlecht. Die Überlieferung erzählt, wie der wachsame Gott Heimdall von Hof zu Hof zog und die Geschlechter der Menschen zeugte. Die Rune wendet Sie sich selbst und den anderen zu: Erkennen Sie Ihren Wert und Ihre Grenzen, und arbeiten Sie mit den Menschen um Sie herum zusammen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The dice cup and the lot drawn from the box are the images of Perthro, the rune of chance and of the mysteries kept by the Norns who weave every fate. It heralds a sudden dash of luck: an unexpected win, a chance meeting, a door that opens without warning. Fortune favours the prepared, so stay alert and ready to act. Never stake what you cannot afford to lose.</source>
        <translation>Würfelbecher und gezogenes Los sind die Bilder von Perthro, der Rune des Zufalls und der Geheimnisse der Nornen, die jedes Schicksal weben. Sie kündigt plötzliches Glück an: einen unverhofften Gewinn, eine zufällige Begegnung, eine Tür, die unerwartet aufgeht. Das Glück hilft den Vorbereiteten: Bleiben Sie wachsam und bereit zu handeln. Setzen Sie nie mehr, als Sie verlieren können.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Emperor sits on a stone throne carved with rams&apos; heads, the ruler who turns chaos into order. He asks you to organise your affairs and to plan each action well before you take it.Competition brings out your best; authority sits well on you, and wealth gathered with discipline makes for stability.</source>
        <extracomment>The English joins the two sentences with no blank after the full stop; write the blank your language sets between sentences.</extracomment>
        <translation>Der Herrscher sitzt auf einem Steinthron mit Widderköpfen, der Regent, der Chaos in Ordnung verwandelt. Er bittet Sie, Ihre Angelegenheiten zu ordnen und jeden Schritt gut zu planen, bevor Sie ihn angehen. Wettbewerb bringt Ihr Bestes hervor; Autorität steht Ihnen gut, und mit Disziplin erworbener Wohlstand schafft Beständigkeit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end.</source>
        <translation>Zwei Sphingen, eine schwarze und eine weiße, ziehen den Sieger im Wagen, jede in eine andere Richtung. Der Erfolg kommt bald, doch nur zu denen, die durchhalten. Halten Sie die Zügel fest, bändigen Sie die Gegenkräfte und bleiben Sie bis zum Ende auf Kurs.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end. </source>
        <extracomment>The Chariot text once more: translate it the same way and keep the one trailing blank.</extracomment>
        <translation>Zwei Sphingen, eine schwarze und eine weiße, ziehen den Sieger im Wagen, jede in eine andere Richtung. Der Erfolg kommt bald, doch nur zu denen, die durchhalten. Halten Sie die Zügel fest, bändigen Sie die Gegenkräfte und bleiben Sie bis zum Ende auf Kurs. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beneath eight bright stars a kneeling woman pours water onto the land and into a pool. This is the Star, and after the storm it brings hope. Inspiration flows freely now; let it renew you. Balance giving and receiving, and trust that healing is under way.</source>
        <translation>Unter acht hellen Sternen gießt eine kniende Frau Wasser aufs Land und in einen Teich. Das ist der Stern, und nach dem Sturm bringt er Hoffnung. Die Inspiration fließt frei; lassen Sie sich erneuern. Halten Sie Geben und Nehmen in der Waage und vertrauen Sie: Die Heilung hat begonnen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A child rides a white horse before a wall of sunflowers under the blazing Sun. Enthusiasm and vitality are yours to spend. The hard work you have put in will bear fruit soon, so bask in the warmth and share it generously.</source>
        <translation>Ein Kind reitet unter der strahlenden Sonne auf einem Schimmel vor einer Mauer aus Sonnenblumen. Begeisterung und Lebenskraft haben Sie reichlich. Ihre harte Arbeit trägt bald Früchte, also genießen Sie die Wärme und teilen Sie sie großzügig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One hand raised to the sky, the other pointing to the earth, the Magician stands before the tools of every suit. Your personality is strong, your will is sharply focused and your means are ready. Begin that new project now; it has every chance of success.</source>
        <translation>Eine Hand zum Himmel erhoben, die andere zur Erde weisend, steht der Magier vor den Werkzeugen aller vier Farben. Ihre Persönlichkeit ist stark, Ihr Wille scharf gebündelt, Ihre Mittel sind bereit. Beginnen Sie das neue Vorhaben jetzt; es hat alle Aussicht auf Erfolg.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Wheel of Fortune turns without rest, lifting some and lowering others. Destiny is shifting in your favour, and special gains may arrive when least expected. Welcome the change and ride it.</source>
        <translation>Das Rad des Schicksals dreht sich rastlos, hebt die einen und senkt die anderen. Das Geschick wendet sich zu Ihren Gunsten, und unverhoffte Gewinne können kommen. Begrüßen Sie den Wandel und lassen Sie sich tragen.</translation>
    </message>
</context>
<context>
    <name>orv::Planets</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="-112"/>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
</context>
<context>
    <name>orv::QtPlatform</name>
    <message>
        <location filename="../platform/qtplatform.cpp" line="+122"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be written to. Please choose another name or folder.</source>
        <translation>In %1 kann nicht geschrieben werden. Bitte wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1
File not found. Please check the file name and try again.</source>
        <translation>%1
Diese Datei wurde nicht gefunden. Bitte prüfen Sie den Dateinamen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Lines too long for this box are broken over several; the breaks are not part of the text.</source>
        <translation>Zeilen, die für dieses Feld zu lang sind, werden umbrochen; die Umbrüche gehören nicht zum Text.</translation>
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
        <translation>Zugehöriger Runenstein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative names</source>
        <translation>Andere Namen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Favorable color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nordic god</source>
        <translation>Nordische Gottheiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About your rune stone</source>
        <translation>Über Ihren Runenstein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corresponding tarot card</source>
        <translation>Zugehörige Tarotkarte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About your tarot card</source>
        <translation>Über Ihre Tarotkarte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rune stone</source>
        <translation>Runenstein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarot card</source>
        <translation>Tarotkarte</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your favorable planet</source>
        <translation>Ihr Glücksplanet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>God associated with planet</source>
        <translation>Gottheiten des Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color associated with planet</source>
        <translation>Farbe des Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stone associated with planet</source>
        <translation>Runenstein des Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative names of the planet&apos;s stone</source>
        <translation>Andere Namen des Planetensteins</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords of the planet&apos;s stone</source>
        <translation>Stichwörter des Planetensteins</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s rune stone</source>
        <translation>Über den Runenstein des Planeten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Planet&apos;s corresponding tarot card</source>
        <translation>Tarotkarte des Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s tarot card</source>
        <translation>Über die Tarotkarte des Planeten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Planet&apos;s rune stone</source>
        <translation>Runenstein des Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Planet&apos;s tarot card</source>
        <translation>Tarotkarte des Planeten</translation>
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
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1/%2/%3</source>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Report Generated By %1</source>
        <translation>Bericht erstellt von %1</translation>
    </message>
</context>
<context>
    <name>orv::ReportLabels</name>
    <message>
        <location line="+7"/>
        <source>Name</source>
        <extracomment>The report&apos;s label before the user&apos;s name; its punctuation is in &quot;%1 :- %2&quot;.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date Of Birth</source>
        <extracomment>The report&apos;s label before the date of birth; its punctuation is in &quot;%1 :- %2&quot;.</extracomment>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="-80"/>
        <source>Corresponding Rune Stone</source>
        <translation>Zugehöriger Runenstein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative Name</source>
        <translation>Andere Namen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Favorable Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nordic God</source>
        <translation>Nordische Gottheiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key Wards</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Your Rune Stone</source>
        <translation>Über Ihren Runenstein</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>Corresponding Tarot Card</source>
        <translation>Zugehörige Tarotkarte</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+52"/>
        <source>About Your Tarot Card</source>
        <translation>Über Ihre Tarotkarte</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Your Favorable Planet is</source>
        <translation>Ihr Glücksplanet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>God Associated With Planet</source>
        <translation>Gottheiten des Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color Associated With Planet</source>
        <translation>Farbe des Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stone Associated With Planet</source>
        <translation>Runenstein des Planeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative Names</source>
        <translation>Andere Namen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Your Rune Stone Associate With Planet</source>
        <translation>Über den Runenstein des Planeten</translation>
    </message>
</context>
<context>
    <name>orv::SavedReading</name>
    <message>
        <location filename="../persistence/filereplace.cpp" line="+67"/>
        <source>It is a symbolic link that belongs to another user.</source>
        <translation>Das ist eine symbolische Verknüpfung, die einem anderen Benutzer gehört.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is a symbolic link in a folder that belongs to another user.</source>
        <translation>Das ist eine symbolische Verknüpfung in einem Ordner, der einem anderen Benutzer gehört.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>The file could not be written completely.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../persistence/savedreading.cpp" line="+105"/>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not an ordinary file.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Kestra Free Orvalin</source>
        <comment>file type</comment>
        <extracomment>The name of a saved reading&apos;s file type in the Save and Open dialogs&apos; type list.</extracomment>
        <translation>Gespeicherte Orvalin-Deutung</translation>
    </message>
    <message>
        <location filename="../persistence/scrambler.cpp" line="+59"/>
        <source>The name holds characters that a saved reading cannot keep: %1</source>
        <translation>Der Name enthält Zeichen, die eine gespeicherte Deutung nicht aufnehmen kann: %1</translation>
    </message>
</context>
<context>
    <name>orv::Startup</name>
    <message>
        <location filename="../app/startup.cpp" line="+186"/>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session.</source>
        <translation>kestra-orvalin: keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); bitte aus einer Desktop-Sitzung starten.</translation>
    </message>
</context>
<context>
    <name>orv::TarotCards</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+108"/>
        <source>Emperor</source>
        <translation>Der Herrscher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chariot</source>
        <translation>Der Wagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Star</source>
        <translation>Der Stern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magician</source>
        <translation>Der Magier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel Of Fortune</source>
        <translation>Das Rad des Schicksals</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tower</source>
        <translation>Der Turm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Priestess</source>
        <translation>Die Hohepriesterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lovers</source>
        <translation>Die Liebenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strength</source>
        <translation>Die Kraft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empress</source>
        <translation>Die Herrscherin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Justice</source>
        <translation>Die Gerechtigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hanged Man</source>
        <translation>Der Gehängte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hierophant</source>
        <translation>Der Hierophant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devil</source>
        <translation>Der Teufel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World</source>
        <translation>Die Welt</translation>
    </message>
</context>
<context>
    <name>orv::UpdateReminder</name>
    <message>
        <location filename="../platform/updatereminder.cpp" line="+74"/>
        <source>There maybe an update to this software available</source>
        <translation>Für dieses Programm gibt es vielleicht ein Update.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to check for an update?</source>
        <translation>Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>orv::WebPages</name>
    <message>
        <location filename="../platform/webpages.cpp" line="+20"/>
        <source>No web browser could be opened for this address:

%1

You can copy it into your web browser yourself.</source>
        <translation>Für diese Adresse konnte kein Webbrowser geöffnet werden:

%1

Sie können sie selbst in Ihren Webbrowser kopieren.</translation>
    </message>
</context>
</TS>
