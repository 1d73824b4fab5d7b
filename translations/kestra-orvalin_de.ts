<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../ui/frmabout.cpp" line="+38"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kestra Orvalin is a mystic software that correlates the Rune Stones with the Tarot Cards. This correlation is calculated on the basis of the date of birth of a person.</source>
        <translation>Kestra Orvalin ist ein mystisches Programm, das die Runensteine mit den Tarotkarten verbindet. Die Verbindung wird aus dem Geburtsdatum eines Menschen berechnet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Dieses Programm gibt es ganz unter Ihrer Marke.</translation>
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
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../ui/frmdisplay_layout.cpp" line="+38"/>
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
        <location line="+15"/>
        <source>Alternative Names</source>
        <translation>Andere Namen</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Favorable Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God</source>
        <translation>Nordischer Gott</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Tarot Card Reading for Sun Sign</source>
        <translation>Tarotkarte zum Sternzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Corresponding Tarot Card</source>
        <translation>Zugehörige Tarotkarte</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+73"/>
        <source>About Your Tarot Card</source>
        <translation>Über Ihre Tarotkarte</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Rune Stone Reading for Favorable Planet</source>
        <translation>Runenstein zum Glücksplaneten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone Associated With Planet</source>
        <translation>Stein des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet</source>
        <translation>Gott des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet</source>
        <translation>Farbe des Planeten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Favorable Planet is</source>
        <translation>Ihr Glücksplanet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot Card Reading for Favorable Planet</source>
        <translation>Tarotkarte zum Glücksplaneten</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../ui/reportcomposer.cpp" line="+115"/>
        <source>Orvalin Reading for Sun Sign</source>
        <translation>Orvalin-Deutung zum Sternzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/reportcomposer.cpp" line="+1"/>
        <source>Orvalin Reading for Favorable Planet</source>
        <translation>Orvalin-Deutung zum Glücksplaneten</translation>
    </message>
    <message>
        <location line="+4"/>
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
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <location filename="../ui/frmexitscreen.cpp" line="+83"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+152"/>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+2"/>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>Name des Freundes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+1"/>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse des Freundes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+15"/>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse enthält keine Leerzeichen</translation>
    </message>
    <message>
        <location filename="../ui/frmexitscreen_layout.cpp" line="-89"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Visit us now at %1 for more free readings and join our forum</source>
        <translation>Besuchen Sie %1: mehr Gratis-Deutungen und unser Forum</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt empfehlen</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <translation>Quillora ist unsere Sammlung von Programmen zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultem, mit derselben Sorgfalt gemacht wie das Programm, das Sie gerade benutzt haben. Jedes zeigt Ihnen sich selbst und die Menschen um Sie herum auf neue Weise.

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
        <translation>Programme wie dieses entstehen und bleiben nur mit Ihrer Unterstützung. Am meisten helfen Sie uns, wenn Sie unser Forum regelmäßig besuchen und mitdiskutieren.</translation>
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
        <location filename="../ui/frmmain_layout.cpp" line="+61"/>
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
        <location line="+16"/>
        <source>Name:-</source>
        <translation>Name:-</translation>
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
        <translation>Geboren am:-</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>Geburtstag</translation>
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
        <location filename="../ui/frmsave.cpp" line="+62"/>
        <source>Join The Kestra Orvalin Rune And Tarot Forum Online</source>
        <translation>Besuchen Sie das Kestra-Orvalin-Forum zu Runen und Tarot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Hier klicken: %1 besuchen</translation>
    </message>
    <message>
        <location line="+23"/>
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
        <translation>Bericht der Deutung</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The reading could not be saved as
%1

%2</source>
        <translation>Die Deutung konnte nicht gespeichert werden als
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
    <name>orv::CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+19"/>
        <source>A reading pairing the rune stones with the tarot cards, from a name and a date of birth.</source>
        <translation>Eine Deutung, die Runensteine und Tarotkarten verbindet, aus einem Namen und einem Geburtsdatum.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading</source>
        <translation>deutung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A saved reading (.orv) to open at start.</source>
        <translation>Eine gespeicherte Deutung (.orv), die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[reading]</source>
        <translation>[deutung]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1 [options] [reading]</source>
        <translation>Aufruf: %1 [Optionen] [deutung]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>Es kann nur eine gespeicherte Deutung auf einmal geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>orv::HelpMenu</name>
    <message>
        <location filename="../ui/windowparts.cpp" line="+51"/>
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
        <translation>&amp;Besuchen Sie uns online</translation>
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
    <name>orv::Offers</name>
    <message>
        <location filename="../ui/offertexts.cpp" line="+12"/>
        <source>Our forum is the place online for everything mystic, from runes and tarot to the stars: visit %1 now!</source>
        <translation>Unser Forum ist der Ort für alles Mystische, von Runen und Tarot bis zu den Sternen: Besuchen Sie %1!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie online Geld mit Ihrem eigenen Internetgeschäft. Dieses Programm unter Ihrer Marke – hier mehr erfahren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>Dieses Programm mit Ihrer Marke: mehr Treue und Besucher für Ihre Website. Setzen Sie hier Name und Link Ihrer Website ein. Einzelheiten unter „Hilfe“. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
</context>
<context>
    <name>orv::OpenCommand</name>
    <message>
        <location filename="../ui/opencommand.cpp" line="+89"/>
        <source>Select the source file</source>
        <translation>Gespeicherte Deutung wählen</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Please Check The File.</source>
        <translation>Bitte prüfen Sie die Datei.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One of its lines is longer than a saved reading can be.</source>
        <translation>Eine ihrer Zeilen ist länger, als eine gespeicherte Deutung sein kann.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its name is longer than the %1 characters the name box holds.</source>
        <translation>Der Name darin ist länger als die %1 Zeichen, die das Namensfeld fasst.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Its date of birth is not one the date lists offer.</source>
        <translation>Ihr Geburtsdatum ist keines, das die Datumslisten anbieten.</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>The saved reading could not be opened:
%1

%2</source>
        <translation>Die gespeicherte Deutung konnte nicht geöffnet werden:
%1

%2</translation>
    </message>
</context>
<context>
    <name>orv::QtPlatform</name>
    <message>
        <location filename="../platform/qtplatform.cpp" line="+75"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be written to. Please choose another name or folder.</source>
        <translation>%1 kann nicht beschrieben werden. Bitte wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Printing is not available: a part of the program is missing. Please reinstall it.</source>
        <translation>Drucken ist nicht möglich: Ein Teil des Programms fehlt. Bitte installieren Sie es neu.</translation>
    </message>
</context>
<context>
    <name>orv::ReadingFields</name>
    <message>
        <location filename="../ui/frmdisplay.cpp" line="+18"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../ui/readingfields.h" line="+70"/>
        <source>Corresponding rune stone</source>
        <translation>Zugehöriger Runenstein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corresponding Rune Stone :-</source>
        <translation>Zugehöriger Runenstein :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternative names</source>
        <translation>Andere Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative Name :-</source>
        <translation>Andere Namen :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Favorable color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorable Color :-</source>
        <translation>Glücksfarbe :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nordic god</source>
        <translation>Nordischer Gott</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God :-</source>
        <translation>Nordischer Gott :-</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Wards :-</source>
        <translation>Stichwörter :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About your rune stone</source>
        <translation>Über Ihren Runenstein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Your Rune Stone :-</source>
        <translation>Über Ihren Runenstein :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corresponding tarot card</source>
        <translation>Zugehörige Tarotkarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Corresponding Tarot Card :-</source>
        <translation>Zugehörige Tarotkarte :-</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>About your tarot card</source>
        <translation>Über Ihre Tarotkarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>About Your Tarot Card :-</source>
        <translation>Über Ihre Tarotkarte :-</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Rune stone</source>
        <translation>Runenstein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot card</source>
        <translation>Tarotkarte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your favorable planet</source>
        <translation>Ihr Glücksplanet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Favorable Planet is :-</source>
        <translation>Ihr Glücksplanet ist :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>God associated with planet</source>
        <translation>Gott des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet :-</source>
        <translation>Gott des Planeten :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color associated with planet</source>
        <translation>Farbe des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet :-</source>
        <translation>Farbe des Planeten :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone associated with planet</source>
        <translation>Stein des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stone Associated With Planet :-</source>
        <translation>Stein des Planeten :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternative names of the planet&apos;s stone</source>
        <translation>Andere Namen des Planetensteins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative Names :-</source>
        <translation>Andere Namen :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keywords of the planet&apos;s stone</source>
        <translation>Stichwörter zum Planetenstein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords :-</source>
        <translation>Stichwörter :-</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s rune stone</source>
        <translation>Über den Runenstein des Planeten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Your Rune Stone Associate With Planet :-</source>
        <translation>Über den Runenstein Ihres Planeten :-</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location filename="../ui/reportcomposer.cpp" line="-13"/>
        <source>Report Generated By %1</source>
        <translation>Bericht erstellt von %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name :- </source>
        <translation>Name :- </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Of Birth :- </source>
        <translation>Geburtsdatum :- </translation>
    </message>
</context>
<context>
    <name>orv::SavedReading</name>
    <message>
        <location filename="../persistence/filereplace.cpp" line="+60"/>
        <source>It is a symbolic link that belongs to another user.</source>
        <translation>Es ist eine symbolische Verknüpfung, die einem anderen Benutzer gehört.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is a symbolic link in a folder that belongs to another user.</source>
        <translation>Es ist eine symbolische Verknüpfung in einem Ordner, der einem anderen Benutzer gehört.</translation>
    </message>
    <message>
        <location line="+197"/>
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
        <location filename="../persistence/scrambler.cpp" line="+45"/>
        <source>The name holds characters that a saved reading cannot keep: %1</source>
        <translation>Der Name enthält Zeichen, die eine gespeicherte Deutung nicht aufnehmen kann: %1</translation>
    </message>
</context>
<context>
    <name>orv::Startup</name>
    <message>
        <location filename="../app/startup.cpp" line="+169"/>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session.</source>
        <translation>kestra-orvalin: keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); bitte aus einer Desktop-Sitzung starten.</translation>
    </message>
</context>
<context>
    <name>orv::UpdateReminder</name>
    <message>
        <location filename="../platform/updatereminder.cpp" line="+81"/>
        <source>There maybe an update to this software available</source>
        <translation>Für dieses Programm gibt es vielleicht ein Update</translation>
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
        <location filename="../platform/modhelp.cpp" line="+23"/>
        <source>No web browser could be opened for this address:

%1

You can copy it into your web browser yourself.</source>
        <translation>Für diese Adresse konnte kein Webbrowser geöffnet werden:

%1

Sie können sie selbst in Ihren Webbrowser kopieren.</translation>
    </message>
</context>
</TS>
