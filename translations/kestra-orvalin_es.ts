<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../ui/frmabout.cpp" line="+38"/>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kestra Orvalin is a mystic software that correlates the Rune Stones with the Tarot Cards. This correlation is calculated on the basis of the date of birth of a person.</source>
        <translation>Kestra Orvalin es un programa místico que relaciona las piedras rúnicas con las cartas del tarot. La relación se calcula a partir de la fecha de nacimiento de cada persona.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Un negocio desde casa: crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con tu propia marca para tu web.</translation>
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
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../ui/frmdisplay_layout.cpp" line="+38"/>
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
        <location line="+15"/>
        <source>Alternative Names</source>
        <translation>Otros nombres</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Favorable Color</source>
        <translation>Color favorable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God</source>
        <translation>Dios nórdico</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Tarot Card Reading for Sun Sign</source>
        <translation>Carta del tarot de tu signo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Corresponding Tarot Card</source>
        <translation>Carta del tarot</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+73"/>
        <source>About Your Tarot Card</source>
        <translation>Sobre tu carta</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Rune Stone Reading for Favorable Planet</source>
        <translation>Piedra rúnica de tu planeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone Associated With Planet</source>
        <translation>Piedra del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet</source>
        <translation>Dios del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet</source>
        <translation>Color del planeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Favorable Planet is</source>
        <translation>Tu planeta favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot Card Reading for Favorable Planet</source>
        <translation>Carta del tarot de tu planeta</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../ui/reportcomposer.cpp" line="+115"/>
        <source>Orvalin Reading for Sun Sign</source>
        <translation>Lectura Orvalin de tu signo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/reportcomposer.cpp" line="+1"/>
        <source>Orvalin Reading for Favorable Planet</source>
        <translation>Lectura Orvalin de tu planeta</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <translation>&amp;Gana dinero en línea</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <location filename="../ui/frmexitscreen.cpp" line="+83"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo distintas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Email</source>
        <translation>Escribe tu correo electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escribe el correo de tu amigo</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+152"/>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+2"/>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+1"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo de tu amigo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+15"/>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Una dirección de correo no puede tener espacios</translation>
    </message>
    <message>
        <location filename="../ui/frmexitscreen_layout.cpp" line="-89"/>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Visit us now at %1 for more free readings and join our forum</source>
        <translation>Visítanos en %1: más lecturas gratis y nuestro foro</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refer A Friend</source>
        <translation>Recomendar a un amigo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <location filename="../ui/frmmain_layout.cpp" line="+61"/>
        <source>Welcome to Kestra Orvalin. This software aims to give you a better idea about the relationship of your sun sign with the Tarot Cards and Runes Stones.</source>
        <translation>Bienvenido a Kestra Orvalin. Este programa te ayuda a entender mejor la relación de tu signo con las cartas del tarot y las piedras rúnicas.</translation>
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
        <location line="+16"/>
        <source>Name:-</source>
        <translation>Nombre:-</translation>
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
        <translation>Nacimiento:-</translation>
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
        <translation>Gana dinero en línea</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <location filename="../ui/frmsave.cpp" line="+62"/>
        <source>Join The Kestra Orvalin Rune And Tarot Forum Online</source>
        <translation>Únete al foro de runas y tarot de Kestra Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <location line="+23"/>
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
        <location line="+31"/>
        <source>The reading could not be saved as
%1

%2</source>
        <translation>No se pudo guardar la lectura como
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
    <name>orv::CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+19"/>
        <source>A reading pairing the rune stones with the tarot cards, from a name and a date of birth.</source>
        <translation>Una lectura que une las piedras rúnicas con las cartas del tarot, a partir de un nombre y una fecha de nacimiento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading</source>
        <translation>lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A saved reading (.orv) to open at start.</source>
        <translation>Una lectura guardada (.orv) que se abre al empezar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[reading]</source>
        <translation>[lectura]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1 [options] [reading]</source>
        <translation>Uso: %1 [opciones] [lectura]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>Solo se puede abrir una lectura guardada a la vez.</translation>
    </message>
</context>
<context>
    <name>orv::HelpMenu</name>
    <message>
        <location filename="../ui/windowparts.cpp" line="+51"/>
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
        <translation>&amp;Visítanos en línea</translation>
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
    <name>orv::Offers</name>
    <message>
        <location filename="../ui/offertexts.cpp" line="+12"/>
        <source>Our forum is the place online for everything mystic, from runes and tarot to the stars: visit %1 now!</source>
        <translation>Nuestro foro es el lugar de todo lo místico, de las runas y el tarot a las estrellas: ¡visita %1!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Un negocio desde casa: crea tu negocio en Internet y gana dinero en línea. Consigue este programa con tu propia marca para tu web. Haz clic aquí para saber más.</translation>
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
        <location filename="../ui/opencommand.cpp" line="+89"/>
        <source>Select the source file</source>
        <translation>Elige el archivo</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Please Check The File.</source>
        <translation>Revisa el archivo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One of its lines is longer than a saved reading can be.</source>
        <translation>Una de sus líneas es más larga de lo que puede ser una lectura guardada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its name is longer than the %1 characters the name box holds.</source>
        <translation>El nombre supera los %1 caracteres que admite la casilla del nombre.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Its date of birth is not one the date lists offer.</source>
        <translation>Su fecha de nacimiento no está entre las que ofrecen las listas.</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>The saved reading could not be opened:
%1

%2</source>
        <translation>No se pudo abrir la lectura guardada:
%1

%2</translation>
    </message>
</context>
<context>
    <name>orv::QtPlatform</name>
    <message>
        <location filename="../platform/qtplatform.cpp" line="+75"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be written to. Please choose another name or folder.</source>
        <translation>No se puede escribir en %1. Elige otro nombre u otra carpeta.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Printing is not available: a part of the program is missing. Please reinstall it.</source>
        <translation>No se puede imprimir: falta una parte del programa. Vuelve a instalarlo.</translation>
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
        <translation>Piedra rúnica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corresponding Rune Stone :-</source>
        <translation>Piedra rúnica :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternative names</source>
        <translation>Otros nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative Name :-</source>
        <translation>Otros nombres :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Favorable color</source>
        <translation>Color favorable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorable Color :-</source>
        <translation>Color favorable :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nordic god</source>
        <translation>Dios nórdico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God :-</source>
        <translation>Dios nórdico :-</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Wards :-</source>
        <translation>Palabras clave :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About your rune stone</source>
        <translation>Sobre tu piedra rúnica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Your Rune Stone :-</source>
        <translation>Sobre tu piedra rúnica :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corresponding tarot card</source>
        <translation>Carta del tarot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Corresponding Tarot Card :-</source>
        <translation>Carta del tarot :-</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>About your tarot card</source>
        <translation>Sobre tu carta del tarot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>About Your Tarot Card :-</source>
        <translation>Sobre tu carta del tarot :-</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Rune stone</source>
        <translation>Piedra rúnica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot card</source>
        <translation>Carta del tarot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your favorable planet</source>
        <translation>Tu planeta favorable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Favorable Planet is :-</source>
        <translation>Tu planeta favorable es :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>God associated with planet</source>
        <translation>Dios del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet :-</source>
        <translation>Dios del planeta :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color associated with planet</source>
        <translation>Color del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet :-</source>
        <translation>Color del planeta :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone associated with planet</source>
        <translation>Piedra del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stone Associated With Planet :-</source>
        <translation>Piedra del planeta :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternative names of the planet&apos;s stone</source>
        <translation>Otros nombres de la piedra del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative Names :-</source>
        <translation>Otros nombres :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keywords of the planet&apos;s stone</source>
        <translation>Palabras clave de la piedra del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords :-</source>
        <translation>Palabras clave :-</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s rune stone</source>
        <translation>Sobre la piedra rúnica del planeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Your Rune Stone Associate With Planet :-</source>
        <translation>Sobre la piedra rúnica de tu planeta :-</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location filename="../ui/reportcomposer.cpp" line="-13"/>
        <source>Report Generated By %1</source>
        <translation>Informe creado por %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name :- </source>
        <translation>Nombre :- </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Of Birth :- </source>
        <translation>Fecha de nacimiento :- </translation>
    </message>
</context>
<context>
    <name>orv::SavedReading</name>
    <message>
        <location filename="../persistence/filereplace.cpp" line="+60"/>
        <source>It is a symbolic link that belongs to another user.</source>
        <translation>Es un enlace simbólico que pertenece a otro usuario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is a symbolic link in a folder that belongs to another user.</source>
        <translation>Es un enlace simbólico en una carpeta que pertenece a otro usuario.</translation>
    </message>
    <message>
        <location line="+197"/>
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
        <location filename="../persistence/scrambler.cpp" line="+45"/>
        <source>The name holds characters that a saved reading cannot keep: %1</source>
        <translation>El nombre tiene caracteres que una lectura guardada no puede conservar: %1</translation>
    </message>
</context>
<context>
    <name>orv::Startup</name>
    <message>
        <location filename="../app/startup.cpp" line="+169"/>
        <source>Application is already running</source>
        <translation>El programa ya está abierto</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session.</source>
        <translation>kestra-orvalin: no se encontró ninguna pantalla gráfica (DISPLAY y WAYLAND_DISPLAY no están definidas); inícialo desde una sesión de escritorio.</translation>
    </message>
</context>
<context>
    <name>orv::UpdateReminder</name>
    <message>
        <location filename="../platform/updatereminder.cpp" line="+81"/>
        <source>There maybe an update to this software available</source>
        <translation>Puede que haya una actualización de este programa</translation>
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
        <location filename="../platform/modhelp.cpp" line="+23"/>
        <source>No web browser could be opened for this address:

%1

You can copy it into your web browser yourself.</source>
        <translation>No se pudo abrir ningún navegador para esta dirección:

%1

Puedes copiarla tú mismo en tu navegador.</translation>
    </message>
</context>
</TS>
