<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>El texto pegado es demasiado largo: el informe admite como máximo %L1 caracteres.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../ui/windows/frmabout.cpp" line="+41"/>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kestra Orvalin is a mystic software that correlates the Rune Stones with the Tarot Cards. This correlation is calculated on the basis of the date of birth of a person.</source>
        <translation>Kestra Orvalin es un programa místico que relaciona las piedras rúnicas con las cartas del tarot. La relación se calcula a partir de la fecha de nacimiento de cada persona.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Trabaja desde casa: crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con tu propia marca para tu web.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to visit %1</source>
        <translation>Visita %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here for more details</source>
        <translation>Más información</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="+89"/>
        <source>Rune Stone Reading for Sun Sign</source>
        <translation>Piedra rúnica de tu signo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corresponding Rune Stone</source>
        <translation>Piedra rúnica</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+49"/>
        <source>Alternative Names</source>
        <translation>Otros nombres</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Favorable Color</source>
        <translation>Color favorable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God</source>
        <translation>Deidades nórdicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Tarot Card Reading for Sun Sign</source>
        <translation>Carta del tarot de tu signo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>Corresponding Tarot Card</source>
        <translation>Carta del tarot</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+48"/>
        <source>About Your Tarot Card</source>
        <translation>Sobre tu carta del tarot</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Rune Stone Reading for Favorable Planet</source>
        <translation>Piedra rúnica de tu planeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone Associated With Planet</source>
        <translation>Piedra rúnica del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet</source>
        <translation>Deidades del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet</source>
        <translation>Color del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Favorable Planet is</source>
        <translation>Tu planeta favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot Card Reading for Favorable Planet</source>
        <translation>Carta del tarot de tu planeta</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Orvalin Reading for Sun Sign</source>
        <translation>Lectura Orvalin de tu signo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin Reading for Favorable Planet</source>
        <translation>Lectura Orvalin de tu planeta</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmdisplay_layout.cpp" line="+137"/>
        <location line="+34"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+31"/>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Check for Software Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmdisplay.cpp" line="+30"/>
        <source>A picture of the tarot card %1</source>
        <translation>Imagen de la carta del tarot: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A picture of the rune stone %1</source>
        <translation>Imagen de la piedra rúnica: %1</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <location filename="../ui/windows/frmexitscreen.cpp" line="+83"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo distintas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo válida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Email</source>
        <translation>Escribe tu correo electrónico.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escribe el correo de tu amigo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+172"/>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+2"/>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+1"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo de tu amigo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+17"/>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Una dirección de correo no puede tener espacios.</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="-94"/>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit us now at %1 for more free readings and join our forum</source>
        <translation>Más lecturas gratis y nuestro foro te esperan en %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Refer A Friend</source>
        <translation>Recomendar a un amigo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your email address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friend&apos;s name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friend&apos;s email address</source>
        <translation>Correo de tu amigo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download Quillora</source>
        <translation>Descargar Quillora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillora is our collection of astrology, psychic, tarot, numerology and occult software, made with the same care as the program you have just used. Each one gives you a fresh way to look at yourself and at the people around you.

Download the programs that speak to you, try them out, and share them with your friends and family: a reading means even more when you can compare it with someone you know.</source>
        <translation>Quillora es nuestra colección de programas de astrología, videncia, tarot, numerología y ocultismo, hechos con el mismo cuidado que el programa que acabas de usar. Cada uno te ofrece una mirada nueva sobre ti y sobre quienes te rodean.

Descarga los programas que te digan algo, pruébalos y compártelos con tus amigos y tu familia: una lectura significa aún más cuando puedes compararla con la de alguien que conoces.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click Here To Visit Quillora</source>
        <translation>Haz clic aquí para visitar Quillora</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs like this one can only be made and kept up with your support, and the best support you can give is to visit our forum regularly and take part in its discussions.</source>
        <translation>Programas como este solo existen gracias a tu apoyo, y la mejor forma de apoyarnos es visitar a menudo nuestro foro y participar en sus conversaciones.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit our forum regularly and take part in its discussions and activities. We cannot keep our programs going without your visits.</source>
        <translation>Visita a menudo nuestro foro y participa en sus conversaciones y actividades. Sin tus visitas no podríamos mantener nuestros programas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum is a free online discussion forum. Visiting it regularly helps us to develop and maintain this program.</source>
        <translation>Nuestro foro es un espacio de conversación gratuito en línea. Visitarlo a menudo nos ayuda a desarrollar y mantener este programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum needs your help: visit it regularly and take part, and you help us to maintain it and to make more programs like this one.</source>
        <translation>Nuestro foro te necesita: visítalo a menudo y participa, y nos ayudarás a mantenerlo y a crear más programas como este.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../ui/windows/frmmain_layout.cpp" line="+62"/>
        <source>Welcome to Kestra Orvalin. This software aims to give you a better idea about the relationship of your sun sign with the Tarot Cards and Runes Stones.</source>
        <translation>Te damos la bienvenida a Kestra Orvalin. Este programa te ayuda a entender mejor la relación de tu signo con las cartas del tarot y las piedras rúnicas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click Here To Open Previously Saved Orvalin Interpretation</source>
        <translation>Haz clic aquí para abrir una lectura Orvalin guardada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter Your Details</source>
        <translation>Tus datos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:-</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Of Birth:-</source>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month of birth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <source>Generate My &amp;Orvalin Reading</source>
        <translation>Crear mi lectura &amp;Orvalin</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Previously Saved Orvalin Interpretation</source>
        <translation>Abrir una lectura Orvalin guardada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money Online</source>
        <translation>Ganar dinero en línea</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <location filename="../ui/windows/frmsave.cpp" line="+65"/>
        <source>Join The Kestra Orvalin Rune And Tarot Forum Online</source>
        <translation>Únete al foro de runas y tarot de Kestra Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reading report</source>
        <translation>Informe de la lectura</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1

Without them no name is left, so the reading cannot be saved.</source>
        <translation>%1

Sin esos caracteres no queda ningún nombre, así que la lectura no se puede guardar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1

Save the reading without them, with the name &quot;%2&quot;?</source>
        <translation>%1

¿Guardar la lectura sin esos caracteres, con el nombre «%2»?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kestra Free Orvalin</source>
        <comment>Save dialog</comment>
        <extracomment>The Save dialog&apos;s title.</extracomment>
        <translation>Guardar la lectura</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading could not be saved as
%1

%2</source>
        <translation>No se pudo guardar la lectura en
%1

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kestra Orvalin Report</source>
        <translation>Informe de Kestra Orvalin</translation>
    </message>
</context>
<context>
    <name>orv::Accessibility</name>
    <message>
        <location filename="../ui/controls/accessibles.cpp" line="+158"/>
        <source>The program&apos;s icon: a rune stone in front of a tarot card</source>
        <translation>El icono del programa: una piedra rúnica delante de una carta del tarot</translation>
    </message>
</context>
<context>
    <name>orv::BirthDetails</name>
    <message>
        <location filename="../engine/birthdetails.h" line="+30"/>
        <source>Please Enter Only Alphabet !</source>
        <translation>¡Escribe solo letras de la A a la Z, sin tildes ni eñes (á = a, ñ = n)!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name !</source>
        <translation>¡Escribe tu nombre!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Ese día no existe en ese mes! Elige una fecha válida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The same message as the one above, which has no blank before the mark; word both alike.</extracomment>
        <translation>¡Ese día no existe en ese mes! Elige una fecha válida.</translation>
    </message>
</context>
<context>
    <name>orv::Colours</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+43"/>
        <source>Light Red</source>
        <translation>Rojo claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Red</source>
        <translation>Rojo vivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deep Red</source>
        <translation>Rojo intenso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deep Blue</source>
        <translation>Azul intenso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dark Blue,Light Red</source>
        <extracomment>Two colours joined by a bare comma, as the English writes them; join them as your language writes a list.</extracomment>
        <translation>Azul oscuro, rojo claro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Blue,White,Silver</source>
        <extracomment>Three colours joined by bare commas, as the English writes them.</extracomment>
        <translation>Azul claro, blanco, plateado</translation>
    </message>
</context>
<context>
    <name>orv::CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+15"/>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A reading pairing the rune stones with the tarot cards, from a name and a date of birth.</source>
        <translation>Una lectura que une las piedras rúnicas con las cartas del tarot, a partir de un nombre y una fecha de nacimiento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading</source>
        <translation>archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A saved reading (.orv) to open at start.</source>
        <translation>Una lectura guardada (.orv) para abrir al iniciar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[reading]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1 [options] [reading]</source>
        <translation>Uso: %1 [opciones] [archivo]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>Solo se puede abrir una lectura guardada a la vez.</translation>
    </message>
</context>
<context>
    <name>orv::Desktop</name>
    <message>
        <location filename="../packaging/linux/desktoptexts.h" line="+15"/>
        <source>Rune and Tarot Reading</source>
        <extracomment>The desktop entry&apos;s generic name, shown in menus beside the program&apos;s name.</extracomment>
        <translation>Lectura de runas y tarot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairs the rune stones with the tarot cards from a name and a date of birth</source>
        <extracomment>The desktop entry&apos;s comment, shown as a tooltip in menus.</extracomment>
        <translation>Une las piedras rúnicas con las cartas del tarot a partir de un nombre y una fecha de nacimiento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rune;tarot;astrology;sun sign;reading;</source>
        <extracomment>Search words for the menus, each ended by a semicolon; keep the semicolons.</extracomment>
        <translation>runa;tarot;astrología;signo del zodiaco;lectura;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kestra Orvalin saved reading</source>
        <extracomment>The file manager&apos;s name for the file type of a saved reading.</extracomment>
        <translation>Lectura guardada de Kestra Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pair the rune stones with the tarot cards from a date of birth</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Une las piedras rúnicas con las cartas del tarot según la fecha de nacimiento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kestra Orvalin gives a reading that pairs the rune stones with the tarot cards. Type a name, pick a date of birth and the program finds the sun sign and shows, on two tabs:</source>
        <extracomment>The software centre&apos;s description, first paragraph; a list follows it.</extracomment>
        <translation>Kestra Orvalin ofrece una lectura que une las piedras rúnicas con las cartas del tarot. Escribe un nombre, elige una fecha de nacimiento y el programa encuentra el signo y muestra en dos pestañas:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sign&apos;s rune stone with its other names, keywords, favourable colour, Nordic god, a paragraph about it and its picture, beside the sign&apos;s tarot card</source>
        <extracomment>The software centre&apos;s description, first item of the list.</extracomment>
        <translation>la piedra rúnica del signo con sus otros nombres, palabras clave, color favorable, deidades nórdicas, un texto sobre ella y su imagen, junto a la carta del tarot del signo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sign&apos;s favourable planet with that planet&apos;s rune stone and tarot card</source>
        <extracomment>The software centre&apos;s description, second item of the list.</extracomment>
        <translation>el planeta favorable del signo con la piedra rúnica y la carta del tarot de ese planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A reading can be printed as a formatted report, exported to PDF through the print dialog, saved as a small .orv file and opened again later with a double-click.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Una lectura se puede imprimir como informe con formato, exportar a PDF desde el diálogo de impresión, guardar como un pequeño archivo .orv y volver a abrir con un doble clic.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report and some menus link to pages on the Kestra Orvalin web site, and the closing screen offers a form to recommend the program to a friend: what is typed there is handed to that web site in the browser.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>El informe y algunos menús enlazan con páginas del sitio web de Kestra Orvalin, y la pantalla final ofrece un formulario para recomendar el programa a un amigo: lo que se escribe allí se envía a ese sitio web en el navegador.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Packaged for Debian, with a menu entry, this description and the .orv file type opened by a double-click.</source>
        <extracomment>The software centre&apos;s note on this version.</extracomment>
        <translation>Empaquetado para Debian, con una entrada de menú, esta descripción y el tipo de archivo .orv, que se abre con un doble clic.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name and date of birth</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Nombre y fecha de nacimiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reading: the sun sign&apos;s rune stone and tarot card</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Una lectura: la piedra rúnica y la carta del tarot del signo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reading: the favourable planet</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Una lectura: el planeta favorable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report, ready to print or save</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>El informe, listo para imprimir o guardar</translation>
    </message>
</context>
<context>
    <name>orv::Gods</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+19"/>
        <source>Aesir</source>
        <extracomment>The gods of the main Norse family, as a group.</extracomment>
        <translation>Ases</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vanir</source>
        <extracomment>The Norse gods of fertility and wealth, as a group.</extracomment>
        <translation>Vanes</translation>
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
        <translation>Valquirias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freyr,Elves</source>
        <extracomment>Freyr and the elves, joined by a bare comma; your language may join them its own way.</extracomment>
        <translation>Freyr, elfos</translation>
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
        <translation>Tyr, Máni</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Idhunna,Ullr</source>
        <extracomment>Idun, keeper of the apples of youth, and Ullr, joined by a bare comma.</extracomment>
        <translation>Idun, Ull</translation>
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
        <translation>Nornas, gigantes</translation>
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
        <translation>Odín, Freyja</translation>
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
        <translation>Odín, Freyja, enanos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rime Thurses</source>
        <extracomment>The frost giants of Norse myth.</extracomment>
        <translation>Gigantes de escarcha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freyr,Sol</source>
        <extracomment>Freyr and Sol, the sun, joined by a bare comma.</extracomment>
        <translation>Freyr, Sól</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Heimdall,Odin</source>
        <extracomment>Two gods joined by a bare comma.</extracomment>
        <translation>Heimdall, Odín</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nornir</source>
        <extracomment>The Norns, the three women of fate in Norse myth.</extracomment>
        <translation>Nornas</translation>
    </message>
</context>
<context>
    <name>orv::HelpMenu</name>
    <message>
        <location filename="../ui/windows/windowparts.cpp" line="+51"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestra web</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>A&amp;cerca del programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
</context>
<context>
    <name>orv::Keywords</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="-100"/>
        <source>Wealth, Mobility, Fulfillment, Intuition</source>
        <translation>Riqueza, movilidad, plenitud, intuición</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beginnings, Spirituality, Opportunity, Harmony</source>
        <translation>Comienzos, espiritualidad, oportunidad, armonía</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duality, Movement, Partnership, Interaction, Harmony</source>
        <translation>Dualidad, movimiento, alianza, interacción, armonía</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spirit, Protection, Sanctuary, Refuge, Power, Divinity</source>
        <translation>Espíritu, protección, santuario, refugio, poder, divinidad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Joy, Pleasure, Hope, Fellowship</source>
        <translation>Alegría, placer, esperanza, compañerismo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry</source>
        <translation>Crianza, renacimiento, crecimiento, transición, espíritu, ocultación, protección, linaje</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty</source>
        <translation>Justicia, orden, victoria, apoyo, abnegación, fe, lealtad</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Communication, Death, Regeneration, Knowledge, Dreaming</source>
        <translation>Comunicación, muerte, regeneración, conocimiento, sueños</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rhythm, Movement, Travel, Spiritual</source>
        <translation>Ritmo, movimiento, viaje, espiritualidad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need, Help, Resistance, Love</source>
        <translation>Necesidad, ayuda, resistencia, amor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transformation, Change, Evolution, Protection</source>
        <translation>Transformación, cambio, evolución, protección</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gift, Exchange, Interaction, Balance</source>
        <translation>Don, intercambio, interacción, equilibrio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protection, Action, Destruction, Willpower</source>
        <translation>Protección, acción, destrucción, voluntad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rebirth, Knowledge, Communication, Justice</source>
        <translation>Renacimiento, conocimiento, comunicación, justicia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Constraint, Massive Force, Gradual Integration, Delay</source>
        <translation>Restricción, fuerza descomunal, integración gradual, demora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycles, Right Action, Completion, Fertility, Natural Law</source>
        <translation>Ciclos, acción justa, culminación, fertilidad, ley natural</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Godhood, Humanity, Ancestors</source>
        <translation>Divinidad, humanidad, antepasados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birth, Wisdom, Kinship, Manifestation, Chance, Luck</source>
        <translation>Nacimiento, sabiduría, parentesco, manifestación, azar, suerte</translation>
    </message>
</context>
<context>
    <name>orv::Offers</name>
    <message>
        <location filename="../ui/windows/offertexts.cpp" line="+12"/>
        <source>Our forum is the place online for everything mystic, from runes and tarot to the stars: visit %1 now!</source>
        <translation>Nuestro foro es el lugar de referencia para todo lo místico, de las runas y el tarot a las estrellas: ¡visita %1!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Trabaja desde casa: crea tu negocio en Internet y gana dinero en línea. Consigue este programa con tu propia marca para tu web. Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>Este programa con tu marca: más fidelidad y visitas para tu web. Pon aquí el nombre y el enlace de tu sitio. Detalles en «Ayuda». Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
</context>
<context>
    <name>orv::OpenCommand</name>
    <message>
        <location filename="../ui/windows/opencommand.cpp" line="+97"/>
        <source>Select the source file</source>
        <translation>Abrir una lectura guardada</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Please Check The File.</source>
        <translation>Revisa el archivo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One of its lines is longer than a saved reading can be.</source>
        <translation>Una línea del archivo es demasiado larga para una lectura guardada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its name is longer than the %1 characters the name box holds.</source>
        <translation>El nombre supera los %1 caracteres que admite la casilla del nombre.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Its date of birth is not one the date lists offer.</source>
        <translation>La fecha de nacimiento del archivo no figura en las listas.</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>The saved reading could not be opened:
%1

%2</source>
        <translation>No se pudo abrir la lectura guardada:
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
        <translation>Fehu es la primera runa del futhark antiguo, y su nombre significa ganado. Para quienes la tallaron, un rebaño era riqueza que caminaba: daba leche, pieles y carne, podía cambiarse por tierras, y una tribu con reses sanas en el establo pasaba el invierno a salvo. Si te sale, Fehu promete una ganancia material merecida y que sigue creciendo: un aumento de sueldo, bienes cosechados, viejas deudas saldadas. Cuida tus recursos como un buen pastor cuida su ganado, y se multiplicarán.<byte value="xd"/>
La runa pertenece también a Freyr y a su hermana gemela Freyja, guardianes de la tierra fértil, por lo que se lee como presagio de fertilidad.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Taller at the shoulder than a man and never tamed, the aurochs was the great wild ox of the northern forests, and Uruz is its rune. A young hunter who brought one down won his place among the men, and its silver-rimmed horns were passed round at feasts. That raw power now stands behind you: health returning after illness, stamina for a long task, the nerve to hold your ground while others give way. Yet the beast that charges blindly ends in the pit trap. Aim your force at one worthy goal.</source>
        <translation>Más alto a la cruz que un hombre y nunca domado, el uro era el gran buey salvaje de los bosques del norte, y Uruz es su runa. El joven cazador que abatía uno se ganaba su sitio entre los hombres, y sus cuernos ribeteados de plata circulaban en los banquetes. Esa fuerza bruta te respalda ahora: la salud que vuelve tras la enfermedad, el aguante para una tarea larga, el temple para no ceder terreno cuando otros flaquean. Pero la bestia que embiste a ciegas acaba en la trampa. Apunta tu fuerza a una sola meta digna.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ehwaz is the horse, the loyal partner that bore the Norse rider across land and sea. Its appearance foretells change that carries you forward: a move to a new home, a transfer to another town, a journey you have long put off. Saddle up.</source>
        <translation>Ehwaz es el caballo, el fiel compañero que llevaba al jinete nórdico por tierra y mar. Su aparición anuncia un cambio que te impulsa: una mudanza a un nuevo hogar, un traslado a otra ciudad, un viaje mucho tiempo aplazado. ¡A ensillar!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawn like the spread antlers of an elk, or a hand raised to ward off a blow, Algiz is the foremost rune of defence. It sets a shield between you and harm, turning aside envy, spite and the evil eye. While it guards you, heed your instincts about people: a door that feels wrong is best left shut.</source>
        <translation>Trazada como la cornamenta abierta de un alce, o una mano alzada para detener un golpe, Algiz es la runa de defensa por excelencia. Interpone un escudo entre tú y el daño, y desvía la envidia, el rencor y el mal de ojo. Mientras te guarda, escucha tu instinto sobre la gente: la puerta que da mala espina, mejor cerrada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wunjo is the happiness rune, the bright stave of joy and good company, shaped like a pennant fluttering above a hall. Good news is on its way: a letter you have hoped for, a quarrel mended, a success shared with friends. Households settle into harmony. Enjoy the season without waiting for the catch, and spread your gladness.</source>
        <translation>Wunjo es la runa de la felicidad, la runa luminosa de la alegría y la buena compañía, con forma de banderín que ondea sobre un salón. Llegan buenas noticias: una carta esperada, una riña resuelta, un éxito compartido con amigos. En casa reina la armonía. Disfruta de esta etapa sin temer que se tuerza, y contagia tu alegría.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The birch is the first tree to put out green leaves in the northern woods after winter, and its pale bark once lined cradles; Berkano is its rune. It speaks of growth among those you love: a marriage deepening, a child on the way, relatives drawing closer. Nurture these ties gently.</source>
        <translation>El abedul es el primer árbol que echa hojas verdes en los bosques del norte tras el invierno, y su corteza pálida forraba antaño las cunas; Berkano es su runa. Habla de crecimiento entre quienes amas: un matrimonio que se afianza, un hijo en camino, parientes que se acercan. Cuida esos lazos con ternura.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Named for Tyr, the god who laid his right hand in the jaws of the wolf Fenrir as a pledge and lost it when the beast was bound, Tiwaz is the warrior&apos;s rune. It stands for honour, duty and a just fight. Here it promises the aid of a strong man, perhaps a mentor, an advocate or a steadfast friend, who will stand at your side in a contest.</source>
        <translation>Llamada así por Tyr, el dios que puso su mano derecha en las fauces del lobo Fenrir como prenda y la perdió cuando la bestia fue atada, Tiwaz es la runa del guerrero. Representa el honor, el deber y la lucha justa. Aquí promete la ayuda de un hombre fuerte, quizá un mentor, un valedor o un amigo leal, que estará a tu lado en una contienda.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Of all the trees of the north the yew lives longest, and its supple wood made the finest longbows; Eihwaz is its rune. Old lore sets it at the world&apos;s axis, reaching from the roots of death to the crown of life. Its message is plainly favourable: the way is clear, and the plan you have weighed so long may go ahead. Hold to it with the yew&apos;s endurance.</source>
        <translation>De todos los árboles del norte, el tejo es el más longevo, y de su madera flexible salían los mejores arcos; Eihwaz es su runa. La tradición lo sitúa en el eje del mundo, de las raíces de la muerte a la copa de la vida. Su mensaje es claramente favorable: el camino está libre y el plan que tanto has sopesado puede seguir adelante. Persevera en él con la constancia del tejo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Raidho means riding, and it is bound to the wagon wheel that turns again and again along the road. It is the rune of the wheel of life, of the cycles that bring spring after winter and homecoming after departure. With Raidho as your stone, notice the rhythms of your days: which habits carry you forward and which only deepen the rut. One chapter closes so that the next can open. Journeys are favoured, and things fall into place when you keep pace.</source>
        <translation>Raidho significa cabalgar, y está ligada a la rueda del carro que gira una y otra vez por el camino. Es la runa de la rueda de la vida, de los ciclos que traen la primavera tras el invierno y el regreso tras la partida. Con Raidho como piedra, observa el ritmo de tus días: qué costumbres te hacen avanzar y cuáles solo ahondan el surco. Un capítulo se cierra para que se abra el siguiente. Los viajes se ven favorecidos, y todo encaja si mantienes el paso.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shaped like two sticks crossed to kindle fire by friction, Nauthiz is the rune of need, hardship and constraint. It warns of trouble ahead: delay, shortage, or an unwanted burden. Meet it calmly. Spend carefully, save your strength, and remember that need first taught people to make fire.</source>
        <translation>Como dos palos cruzados para prender fuego por fricción, Nauthiz es la runa de la necesidad, la penuria y la restricción. Advierte de problemas: retrasos, escasez o una carga indeseada. Recíbelos con calma. Gasta con cuidado, guarda fuerzas y recuerda: la necesidad enseñó a los hombres a hacer fuego.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hail can fall from a clear summer sky and flatten a field of barley in minutes, and Hagalaz is its rune. It speaks of disruption from outside, of order smashed by forces no one commands: the careful plan upset, the settled routine scattered. Cursing the storm changes nothing. Yet the old rune poem calls hail the whitest of grains, for it melts into water that feeds the soil it struck. What Hagalaz tears down clears ground for something sounder.</source>
        <translation>El granizo puede caer de un cielo de verano despejado y arrasar un campo de cebada en minutos, y Hagalaz es su runa. Habla de trastornos venidos de fuera, del orden roto por fuerzas que nadie gobierna: el plan cuidadoso desbaratado, la rutina asentada hecha añicos. Maldecir la tormenta no cambia nada. Pero el viejo poema rúnico llama al granizo el más blanco de los granos, pues se funde en agua que nutre la tierra que golpeó. Lo que Hagalaz derriba deja sitio a algo más sólido.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gebo is the gift, written as two plain strokes crossing. Among the Norse no gift was ever free: it forged a bond and called for another in return, so friendships, alliances and marriages were woven out of exchange. The rune speaks of partnership and of generosity flowing both ways. Give your time and care without keeping accounts, and accept help gracefully, since a refused gift can wound as deeply as a withheld one.</source>
        <translation>Gebo es el regalo, escrito como dos simples trazos que se cruzan. Entre los nórdicos ningún regalo era gratis: forjaba un vínculo y pedía otro a cambio, y así las amistades, alianzas y matrimonios se tejían con intercambios. La runa habla de unión y de generosidad en ambos sentidos. Da tu tiempo y tu cuidado sin llevar cuentas, y acepta la ayuda de buen grado, porque un regalo rechazado puede herir tanto como uno negado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lightning splits a high stone tower on this card, blowing off its crown and hurling its people down. Sudden upheaval is near, and certainties may crack. Let whatever was built on sand fall, then rebuild on rock.</source>
        <translation>Un rayo parte aquí una alta torre de piedra, le arranca la corona y arroja a su gente al vacío. Se acerca un vuelco repentino y las certezas pueden agrietarse. Deja caer lo construido sobre arena y reconstruye sobre roca.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seated between a dark and a light pillar, the High Priestess keeps a scroll of hidden knowledge half concealed in her lap. Your inner voice is unusually clear. When a choice must be made, let intuition lead and reasons follow.</source>
        <translation>Sentada entre una columna oscura y otra clara, la Sacerdotisa guarda en su regazo, medio oculto, un pergamino de saber secreto. Tu voz interior es de una claridad poco común. Cuando debas elegir, deja que la intuición guíe y las razones sigan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More than romance is at stake in the Lovers card: it concerns the choices that give a relationship its meaning. Ask what you truly want from the people closest to you, and what you will give. Honest answers will deepen a bond or free you from a hollow one.</source>
        <translation>En la carta de los Enamorados está en juego algo más que el romance: las decisiones que dan sentido a una relación. Pregúntate qué quieres de verdad de las personas más cercanas y qué vas a darles. Unas respuestas sinceras afianzarán un vínculo o te liberarán de uno vacío.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A winding path runs between two towers under the Moon, while a dog and a wolf howl and a crayfish climbs from the pool. Your intuition is at its height and dreams may carry messages, but moonlight deceives. Launch no new venture; wait for daylight.</source>
        <translation>Bajo la Luna, un sendero sinuoso pasa entre dos torres mientras un perro y un lobo aúllan y un cangrejo sale del estanque. Tu intuición está en su apogeo y los sueños pueden traer mensajes, pero la luz de la luna engaña. No emprendas nada nuevo; espera al día.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On the Strength card a woman closes the jaws of a lion with her bare hands, calmly and without fear. It speaks of courage and will power rather than force. Do not let small irritations wear you down; keep your eyes on the big picture and the distant goal. A steady heart will tame what effort alone never could.</source>
        <translation>En la carta de la Fuerza, una mujer cierra con las manos desnudas las fauces de un león, con calma y sin miedo. Habla de valor y fuerza de voluntad más que de fuerza bruta. No dejes que las pequeñas molestias te desgasten; no pierdas de vista el conjunto ni la meta lejana. Un corazón firme domará lo que el esfuerzo por sí solo nunca pudo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Empress rests on a cushioned throne amid ripening wheat, the very image of plenty. She reminds you that the decisions are in your own hands, nobody else&apos;s. Take risks if you must, but calculated ones, with the harvest firmly in view.</source>
        <translation>La Emperatriz descansa en un trono acolchado entre el trigo que madura, la imagen misma de la abundancia. Te recuerda que las decisiones están en tus manos y en las de nadie más. Arriesga si es preciso, pero con cálculo, sin perder de vista la cosecha.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With an upright sword in one hand and level scales in the other, Justice weighs every claim. Legal matters, contracts and disputes may turn your way if you have dealt honestly. Seek a balanced life of work, rest and love.</source>
        <translation>Espada en alto en una mano, balanza nivelada en la otra, la Justicia sopesa cada reclamación. Pleitos, contratos y disputas pueden resolverse a tu favor si has obrado con honradez. Busca una vida equilibrada entre trabajo, descanso y amor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Suspended upside down from a living tree, the Hanged Man looks serene, a halo about his head. He has chosen to let go. The card invites you to rise above the material world, to pause and look from a new angle; what seems a sacrifice may bring a deeper insight.</source>
        <translation>Suspendido cabeza abajo de un árbol vivo, el Colgado parece sereno, con un halo en torno a la cabeza. Ha elegido desprenderse. La carta te invita a elevarte sobre el mundo material, a detenerte y mirar desde otro ángulo; lo que parece un sacrificio puede traer una visión más honda.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Hierophant guards tradition, ritual and social rank. You may feel torn between what society expects of you and what you privately believe. Respect custom, but never sell your convictions for status.</source>
        <translation>El Hierofante custodia la tradición, el rito y el rango social. Puede que te debatas entre lo que la sociedad espera de ti y lo que crees en el fondo. Respeta las costumbres, pero nunca vendas tus convicciones por estatus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two figures stand loosely chained to the Devil&apos;s pedestal, bonds they could slip at will. He is the dark side: greed, craving, the pull of easy comfort. Beware of materialistic decisions made from fear; what seems to bind you may be a choice.</source>
        <translation>Dos figuras, atadas al pedestal del Diablo con cadenas flojas, podrían zafarse a voluntad. Él es el lado oscuro: codicia, ansia, la atracción de la comodidad fácil. Desconfía de las decisiones materialistas nacidas del miedo; lo que parece atarte puede ser una elección.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A dancer framed by a laurel wreath fills the World card, the figure of completion and wholeness. It asks for trust, in yourself and in those who have earned it. Before you commit, weigh both sides of the question fairly and calmly; then the circle will close well.</source>
        <translation>Una bailarina enmarcada por una corona de laurel llena la carta del Mundo, figura de plenitud y culminación. Pide confianza, en ti y en quienes se la han ganado. Antes de comprometerte, sopesa ambos lados de la cuestión con justicia y calma; así el círculo se cerrará bien.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Called both the thorn rune and the troll rune, Thurisaz takes its name from the thurses, the giants of Norse myth, powers of frost and fire that the gods held at bay. Its shape is a thorn on a stem, and some see in it the hammer of Thor, who defended Midgard against those same giants. The rune stands for the balance between life and death: the thorn that draws blood also guards the rose, and the force that can wreck a house can also defend its gate. When Thurisaz is your stone, you hold that double edge. Act decisively, but think before you strike, because what you break in haste may be what you needed. Used with purpose, it clears every obstacle from your path.</source>
        <translation>Llamada a la vez runa de la espina y runa del trol, Thurisaz toma su nombre de los thurs, los gigantes del mito nórdico, fuerzas de escarcha y fuego que los dioses mantenían a raya. Su forma es una espina en su tallo, y hay quien ve en ella el martillo de Thor, que defendía Midgard de esos mismos gigantes. La runa representa el equilibrio entre la vida y la muerte: la espina que hace sangrar también protege la rosa, y la fuerza que puede arruinar una casa también puede defender su puerta. Si Thurisaz es tu piedra, empuñas ese doble filo. Actúa con decisión, pero piensa antes de golpear, porque lo que rompas con prisa puede ser justo lo que necesitabas. Usada con propósito, aparta todo obstáculo de tu camino.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ansuz means god or deity, and it is the rune of Odin, who hung nine nights on the world tree to win the runes and the gift of poetry. It is also the rune of the mouth and of breath, of the word spoken and heard. Expect spiritual communication: a meaningful dream, a sign, wise counsel from an elder or a friend. Listen closely and speak with care, for in this season your words carry unusual weight.</source>
        <translation>Ansuz significa dios o deidad, y es la runa de Odín, que pasó nueve noches colgado del árbol del mundo para ganar las runas y el don de la poesía. Es también la runa de la boca y del aliento, de la palabra dicha y escuchada. Espera una comunicación espiritual: un sueño revelador, una señal, el sabio consejo de una persona mayor o de un amigo. Escucha con atención y habla con cuidado, porque en esta etapa tus palabras pesan más de lo habitual.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A single straight stroke like an icicle hanging from the eaves, Isa is the rune of ice. When it appears, things freeze: plans stall, answers are slow, and feelings may cool between people who were close. Pushing against stagnation only wastes strength, like hacking at a frozen river. Treat the stillness as a season for rest and reflection. Remember too that winter ice bridges the lake, so a path closed in summer may open. The thaw will come.</source>
        <translation>Un solo trazo recto, como un carámbano del alero: Isa es la runa del hielo. Cuando aparece, todo se congela: los planes se estancan, las respuestas tardan y los sentimientos pueden enfriarse entre personas cercanas. Pelear contra el estancamiento solo gasta fuerzas, como golpear un río helado. Vive esta quietud como tiempo de descanso y reflexión. Recuerda también que el hielo invernal tiende un puente sobre el lago, y un camino cerrado en verano puede abrirse. El deshielo llegará.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Harvest and the turning of the year belong to Jera, drawn as two angled halves fitting together. It promises that you will reap what you have sown: patient work will be rewarded in full. The same law cuts both ways, so look honestly at the seed you are planting now. No one can hurry the corn, but it ripens in its time.</source>
        <translation>La cosecha y el giro del año pertenecen a Jera, trazada como dos mitades en ángulo que encajan. Promete que recogerás lo que has sembrado: el trabajo paciente tendrá su recompensa completa. La misma ley vale en ambos sentidos, así que mira con honradez la semilla que siembras ahora. Nadie puede meterle prisa al trigo, pero madura a su tiempo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mannaz is man, both the single person and the whole human race. The lore tells how the watchful god Heimdall walked among the households and fathered the families of mankind. The rune turns you towards yourself and towards others: know your own worth and limits, and work alongside the people around you.</source>
        <translation>Mannaz es el hombre, tanto el individuo como todo el género humano. La tradición cuenta que el vigilante dios Heimdall recorrió los hogares y engendró los linajes de la humanidad. La runa te vuelve hacia ti y hacia los demás: conoce tu propio valor y tus límites, y trabaja codo con codo con quienes te rodean.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The dice cup and the lot drawn from the box are the images of Perthro, the rune of chance and of the mysteries kept by the Norns who weave every fate. It heralds a sudden dash of luck: an unexpected win, a chance meeting, a door that opens without warning. Fortune favours the prepared, so stay alert and ready to act. Never stake what you cannot afford to lose.</source>
        <translation>El cubilete y la suerte sacada de la caja son las imágenes de Perthro, runa del azar y de los misterios de las Nornas, tejedoras del destino. Anuncia un golpe de suerte repentino: una ganancia inesperada, un encuentro casual, una puerta que se abre sin aviso. La fortuna favorece a quien está preparado: mantente alerta y actúa a tiempo. Nunca apuestes lo que no puedas perder.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Emperor sits on a stone throne carved with rams&apos; heads, the ruler who turns chaos into order. He asks you to organise your affairs and to plan each action well before you take it.Competition brings out your best; authority sits well on you, and wealth gathered with discipline makes for stability.</source>
        <extracomment>The English joins the two sentences with no blank after the full stop; write the blank your language sets between sentences.</extracomment>
        <translation>El Emperador se sienta en un trono de piedra tallado con cabezas de carnero, el soberano que convierte el caos en orden. Te pide que organices tus asuntos y que planees bien cada acción antes de emprenderla. La competencia saca lo mejor de ti; la autoridad te sienta bien, y la riqueza reunida con disciplina da estabilidad.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end.</source>
        <translation>Dos esfinges, una negra y otra blanca, tiran del carro del vencedor, cada una hacia su lado. El éxito llegará pronto, pero solo para quien persevere. Sujeta bien las riendas, mantén a raya las fuerzas rivales y no te desvíes hasta el final.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end. </source>
        <extracomment>The Chariot text once more: translate it the same way and keep the one trailing blank.</extracomment>
        <translation>Dos esfinges, una negra y otra blanca, tiran del carro del vencedor, cada una hacia su lado. El éxito llegará pronto, pero solo para quien persevere. Sujeta bien las riendas, mantén a raya las fuerzas rivales y no te desvíes hasta el final. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beneath eight bright stars a kneeling woman pours water onto the land and into a pool. This is the Star, and after the storm it brings hope. Inspiration flows freely now; let it renew you. Balance giving and receiving, and trust that healing is under way.</source>
        <translation>Bajo ocho estrellas brillantes, una mujer arrodillada vierte agua sobre la tierra y en un estanque. Es la Estrella, y tras la tormenta trae esperanza. La inspiración fluye libremente; deja que te renueve. Equilibra el dar y el recibir, y confía en que la sanación está en marcha.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A child rides a white horse before a wall of sunflowers under the blazing Sun. Enthusiasm and vitality are yours to spend. The hard work you have put in will bear fruit soon, so bask in the warmth and share it generously.</source>
        <translation>Un niño monta un caballo blanco ante un muro de girasoles bajo el Sol radiante. El entusiasmo y la vitalidad te sobran. El duro trabajo que has hecho pronto dará fruto, así que disfruta del calor y compártelo con generosidad.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One hand raised to the sky, the other pointing to the earth, the Magician stands before the tools of every suit. Your personality is strong, your will is sharply focused and your means are ready. Begin that new project now; it has every chance of success.</source>
        <translation>Con una mano alzada al cielo y la otra señalando la tierra, el Mago está ante las herramientas de todos los palos. Tu personalidad es fuerte, tu voluntad está bien enfocada y tus medios están listos. Empieza ya ese nuevo proyecto; tiene todas las posibilidades de éxito.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Wheel of Fortune turns without rest, lifting some and lowering others. Destiny is shifting in your favour, and special gains may arrive when least expected. Welcome the change and ride it.</source>
        <translation>La Rueda de la Fortuna gira sin descanso, elevando a unos y bajando a otros. El destino se inclina a tu favor, y pueden llegar ganancias especiales cuando menos lo esperes. Acoge el cambio y déjate llevar.</translation>
    </message>
</context>
<context>
    <name>orv::Planets</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="-112"/>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
</context>
<context>
    <name>orv::QtPlatform</name>
    <message>
        <location filename="../platform/qtplatform.cpp" line="+122"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be written to. Please choose another name or folder.</source>
        <translation>No se puede escribir en %1. Elige otro nombre u otra carpeta.</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Lines too long for this box are broken over several; the breaks are not part of the text.</source>
        <translation>Las líneas demasiado largas para esta ventana se dividen en varias; los saltos no forman parte del texto.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>%1
File not found. Please check the file name and try again.</source>
        <translation>%1
No se encontró el archivo. Comprueba el nombre e inténtalo de nuevo.</translation>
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
        <translation>Piedra rúnica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative names</source>
        <translation>Otros nombres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Favorable color</source>
        <translation>Color favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nordic god</source>
        <translation>Deidades nórdicas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About your rune stone</source>
        <translation>Sobre tu piedra rúnica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corresponding tarot card</source>
        <translation>Carta del tarot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About your tarot card</source>
        <translation>Sobre tu carta del tarot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rune stone</source>
        <translation>Piedra rúnica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarot card</source>
        <translation>Carta del tarot</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your favorable planet</source>
        <translation>Tu planeta favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>God associated with planet</source>
        <translation>Deidades del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color associated with planet</source>
        <translation>Color del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stone associated with planet</source>
        <translation>Piedra rúnica del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative names of the planet&apos;s stone</source>
        <translation>Otros nombres de la piedra del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords of the planet&apos;s stone</source>
        <translation>Palabras clave de la piedra del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s rune stone</source>
        <translation>Sobre la piedra rúnica del planeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Planet&apos;s corresponding tarot card</source>
        <translation>Carta del tarot del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s tarot card</source>
        <translation>Sobre la carta del tarot del planeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Planet&apos;s rune stone</source>
        <translation>Piedra rúnica del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Planet&apos;s tarot card</source>
        <translation>Carta del tarot del planeta</translation>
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
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1/%2/%3</source>
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Report Generated By %1</source>
        <translation>Informe creado por %1</translation>
    </message>
</context>
<context>
    <name>orv::ReportLabels</name>
    <message>
        <location line="+7"/>
        <source>Name</source>
        <extracomment>The report&apos;s label before the user&apos;s name; its punctuation is in &quot;%1 :- %2&quot;.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date Of Birth</source>
        <extracomment>The report&apos;s label before the date of birth; its punctuation is in &quot;%1 :- %2&quot;.</extracomment>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="-80"/>
        <source>Corresponding Rune Stone</source>
        <translation>Piedra rúnica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative Name</source>
        <translation>Otros nombres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Favorable Color</source>
        <translation>Color favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nordic God</source>
        <translation>Deidades nórdicas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key Wards</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Your Rune Stone</source>
        <translation>Sobre tu piedra rúnica</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>Corresponding Tarot Card</source>
        <translation>Carta del tarot</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+52"/>
        <source>About Your Tarot Card</source>
        <translation>Sobre tu carta del tarot</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Your Favorable Planet is</source>
        <translation>Tu planeta favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>God Associated With Planet</source>
        <translation>Deidades del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color Associated With Planet</source>
        <translation>Color del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stone Associated With Planet</source>
        <translation>Piedra rúnica del planeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative Names</source>
        <translation>Otros nombres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Your Rune Stone Associate With Planet</source>
        <translation>Sobre la piedra rúnica del planeta</translation>
    </message>
</context>
<context>
    <name>orv::SavedReading</name>
    <message>
        <location filename="../persistence/filereplace.cpp" line="+67"/>
        <source>It is a symbolic link that belongs to another user.</source>
        <translation>Es un enlace simbólico que pertenece a otro usuario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is a symbolic link in a folder that belongs to another user.</source>
        <translation>Es un enlace simbólico en una carpeta que pertenece a otro usuario.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>The file could not be written completely.</source>
        <translation>No se pudo escribir el archivo completo.</translation>
    </message>
    <message>
        <location filename="../persistence/savedreading.cpp" line="+105"/>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Kestra Free Orvalin</source>
        <comment>file type</comment>
        <extracomment>The name of a saved reading&apos;s file type in the Save and Open dialogs&apos; type list.</extracomment>
        <translation>Lecturas de Orvalin</translation>
    </message>
    <message>
        <location filename="../persistence/scrambler.cpp" line="+59"/>
        <source>The name holds characters that a saved reading cannot keep: %1</source>
        <translation>El nombre tiene caracteres que una lectura guardada no puede conservar: %1</translation>
    </message>
</context>
<context>
    <name>orv::Startup</name>
    <message>
        <location filename="../app/startup.cpp" line="+186"/>
        <source>Application is already running</source>
        <translation>El programa ya está abierto.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session.</source>
        <translation>kestra-orvalin: no se encontró ninguna pantalla gráfica (DISPLAY y WAYLAND_DISPLAY no están definidas); inícialo desde una sesión de escritorio.</translation>
    </message>
</context>
<context>
    <name>orv::TarotCards</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+108"/>
        <source>Emperor</source>
        <translation>El Emperador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chariot</source>
        <translation>El Carro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Star</source>
        <translation>La Estrella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magician</source>
        <translation>El Mago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel Of Fortune</source>
        <translation>La Rueda de la Fortuna</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tower</source>
        <translation>La Torre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Priestess</source>
        <translation>La Sacerdotisa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lovers</source>
        <translation>Los Enamorados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strength</source>
        <translation>La Fuerza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empress</source>
        <translation>La Emperatriz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Justice</source>
        <translation>La Justicia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hanged Man</source>
        <translation>El Colgado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hierophant</source>
        <translation>El Hierofante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devil</source>
        <translation>El Diablo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World</source>
        <translation>El Mundo</translation>
    </message>
</context>
<context>
    <name>orv::UpdateReminder</name>
    <message>
        <location filename="../platform/updatereminder.cpp" line="+74"/>
        <source>There maybe an update to this software available</source>
        <translation>Puede que haya una actualización de este programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to check for an update?</source>
        <translation>¿Quieres buscar actualizaciones?</translation>
    </message>
</context>
<context>
    <name>orv::WebPages</name>
    <message>
        <location filename="../platform/webpages.cpp" line="+20"/>
        <source>No web browser could be opened for this address:

%1

You can copy it into your web browser yourself.</source>
        <translation>No se pudo abrir ningún navegador para esta dirección:

%1

Puedes copiarla en tu navegador.</translation>
    </message>
</context>
</TS>
