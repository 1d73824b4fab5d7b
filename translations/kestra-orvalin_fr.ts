<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../ui/frmabout.cpp" line="+38"/>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kestra Orvalin is a mystic software that correlates the Rune Stones with the Tarot Cards. This correlation is calculated on the basis of the date of birth of a person.</source>
        <translation>Kestra Orvalin est un logiciel mystique qui relie les pierres runiques aux cartes du tarot. Ce lien se calcule à partir de la date de naissance d’une personne.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Une activité à domicile : lancez votre commerce sur Internet et gagnez de l’argent en ligne. Ce logiciel existe entièrement à votre marque.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to visit %1</source>
        <translation>Visitez %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click here for more details</source>
        <translation>En savoir plus</translation>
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
        <translation>La pierre runique de votre signe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corresponding Rune Stone</source>
        <translation>Pierre runique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Alternative Names</source>
        <translation>Autres noms</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Favorable Color</source>
        <translation>Couleur favorable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God</source>
        <translation>Dieu nordique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Tarot Card Reading for Sun Sign</source>
        <translation>La carte du tarot de votre signe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Corresponding Tarot Card</source>
        <translation>Carte du tarot</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+73"/>
        <source>About Your Tarot Card</source>
        <translation>Votre carte du tarot</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Rune Stone Reading for Favorable Planet</source>
        <translation>La pierre runique de votre planète</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone Associated With Planet</source>
        <translation>Pierre de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet</source>
        <translation>Dieu de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet</source>
        <translation>Couleur de la planète</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Favorable Planet is</source>
        <translation>Votre planète favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot Card Reading for Favorable Planet</source>
        <translation>La carte du tarot de votre planète</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../ui/reportcomposer.cpp" line="+115"/>
        <source>Orvalin Reading for Sun Sign</source>
        <translation>Lecture Orvalin du signe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/reportcomposer.cpp" line="+1"/>
        <source>Orvalin Reading for Favorable Planet</source>
        <translation>Lecture Orvalin de la planète</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+31"/>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Check for Software Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l’argent en ligne</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <location filename="../ui/frmexitscreen.cpp" line="+83"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l’adresse e-mail de votre ami</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+152"/>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+2"/>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+1"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/frmexitscreen_layout.cpp" line="+15"/>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d’espace</translation>
    </message>
    <message>
        <location filename="../ui/frmexitscreen_layout.cpp" line="-89"/>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Visit us now at %1 for more free readings and join our forum</source>
        <translation>Visitez %1 : plus de lectures gratuites et notre forum</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recommander</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your email address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friend&apos;s name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friend&apos;s email address</source>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download Quillora</source>
        <translation>Télécharger Quillora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillora is our collection of astrology, psychic, tarot, numerology and occult software, made with the same care as the program you have just used. Each one gives you a fresh way to look at yourself and at the people around you.

Download the programs that speak to you, try them out, and share them with your friends and family: a reading means even more when you can compare it with someone you know.</source>
        <translation>Quillora réunit nos logiciels d’astrologie, de voyance, de tarot, de numérologie et d’ésotérisme, faits avec le même soin que le programme que vous venez d’utiliser. Chacun vous offre un regard neuf sur vous-même et sur ceux qui vous entourent.

Téléchargez les programmes qui vous parlent, essayez-les et partagez-les avec vos amis et votre famille : une lecture prend encore plus de sens quand on peut la comparer avec celle d’un proche.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click Here To Visit Quillora</source>
        <translation>Cliquez ici pour visiter Quillora</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs like this one can only be made and kept up with your support, and the best support you can give is to visit our forum regularly and take part in its discussions.</source>
        <translation>Des programmes comme celui-ci ne vivent que grâce à votre soutien, et le meilleur soutien est de visiter souvent notre forum et de prendre part aux discussions.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit our forum regularly and take part in its discussions and activities. We cannot keep our programs going without your visits.</source>
        <translation>Visitez souvent notre forum et participez à ses discussions et à ses activités. Sans vos visites, nous ne pourrions pas faire vivre nos programmes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum is a free online discussion forum. Visiting it regularly helps us to develop and maintain this program.</source>
        <translation>Notre forum est un espace de discussion gratuit en ligne. Le visiter souvent nous aide à développer et à entretenir ce programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum needs your help: visit it regularly and take part, and you help us to maintain it and to make more programs like this one.</source>
        <translation>Notre forum a besoin de vous : visitez-le souvent et participez, vous nous aiderez à le faire vivre et à créer d’autres programmes comme celui-ci.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../ui/frmmain_layout.cpp" line="+61"/>
        <source>Welcome to Kestra Orvalin. This software aims to give you a better idea about the relationship of your sun sign with the Tarot Cards and Runes Stones.</source>
        <translation>Bienvenue dans Kestra Orvalin. Ce logiciel vous aide à mieux comprendre le lien entre votre signe et les cartes du tarot et les pierres runiques.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click Here To Open Previously Saved Orvalin Interpretation</source>
        <translation>Cliquez ici pour ouvrir une lecture Orvalin enregistrée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter Your Details</source>
        <translation>Vos informations</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name:-</source>
        <translation>Nom :-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Of Birth:-</source>
        <translation>Né(e) le :-</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month of birth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <source>Generate My &amp;Orvalin Reading</source>
        <translation>Créer ma lecture &amp;Orvalin</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Previously Saved Orvalin Interpretation</source>
        <translation>Ouvrir une lecture Orvalin enregistrée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money Online</source>
        <translation>Gagner de l’argent en ligne</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <location filename="../ui/frmsave.cpp" line="+62"/>
        <source>Join The Kestra Orvalin Rune And Tarot Forum Online</source>
        <translation>Rejoignez le forum runes et tarot de Kestra Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reading report</source>
        <translation>Compte rendu de la lecture</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The reading could not be saved as
%1

%2</source>
        <translation>La lecture n’a pas pu être enregistrée sous
%1

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kestra Orvalin Report</source>
        <translation>Compte rendu Kestra Orvalin</translation>
    </message>
</context>
<context>
    <name>orv::CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+19"/>
        <source>A reading pairing the rune stones with the tarot cards, from a name and a date of birth.</source>
        <translation>Une lecture qui associe les pierres runiques aux cartes du tarot, à partir d’un nom et d’une date de naissance.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading</source>
        <translation>lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A saved reading (.orv) to open at start.</source>
        <translation>Une lecture enregistrée (.orv) à ouvrir au démarrage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[reading]</source>
        <translation>[lecture]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1 [options] [reading]</source>
        <translation>Utilisation : %1 [options] [lecture]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>Une seule lecture enregistrée peut être ouverte à la fois.</translation>
    </message>
</context>
<context>
    <name>orv::HelpMenu</name>
    <message>
        <location filename="../ui/windowparts.cpp" line="+51"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitez notre site</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
</context>
<context>
    <name>orv::Offers</name>
    <message>
        <location filename="../ui/offertexts.cpp" line="+12"/>
        <source>Our forum is the place online for everything mystic, from runes and tarot to the stars: visit %1 now!</source>
        <translation>Notre forum est le lieu de tout ce qui est mystique, des runes et du tarot aux étoiles : visitez %1 !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Activité à domicile : gagnez de l’argent en ligne avec votre commerce sur Internet. Ce logiciel à votre marque pour votre site : cliquez ici.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>Ce logiciel à vos couleurs : plus de fidélité et de visites pour votre site. Placez ici le nom et le lien de votre site. Détails dans « Aide ». Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>orv::OpenCommand</name>
    <message>
        <location filename="../ui/opencommand.cpp" line="+89"/>
        <source>Select the source file</source>
        <translation>Choisir le fichier à ouvrir</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Please Check The File.</source>
        <translation>Veuillez vérifier le fichier.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One of its lines is longer than a saved reading can be.</source>
        <translation>Une de ses lignes est plus longue que ne peut l’être une lecture enregistrée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its name is longer than the %1 characters the name box holds.</source>
        <translation>Le nom qu’elle contient dépasse les %1 caractères que peut recevoir le champ du nom.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Its date of birth is not one the date lists offer.</source>
        <translation>Sa date de naissance ne figure pas dans les listes de dates.</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>The saved reading could not be opened:
%1

%2</source>
        <translation>La lecture enregistrée n’a pas pu être ouverte :
%1

%2</translation>
    </message>
</context>
<context>
    <name>orv::QtPlatform</name>
    <message>
        <location filename="../platform/qtplatform.cpp" line="+75"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be written to. Please choose another name or folder.</source>
        <translation>Impossible d’écrire dans %1. Veuillez choisir un autre nom ou un autre dossier.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Printing is not available: a part of the program is missing. Please reinstall it.</source>
        <translation>L’impression n’est pas disponible : une partie du programme manque. Veuillez le réinstaller.</translation>
    </message>
</context>
<context>
    <name>orv::ReadingFields</name>
    <message>
        <location filename="../ui/frmdisplay.cpp" line="+18"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../ui/readingfields.h" line="+70"/>
        <source>Corresponding rune stone</source>
        <translation>Pierre runique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corresponding Rune Stone :-</source>
        <translation>Pierre runique :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternative names</source>
        <translation>Autres noms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative Name :-</source>
        <translation>Autres noms :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Favorable color</source>
        <translation>Couleur favorable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorable Color :-</source>
        <translation>Couleur favorable :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nordic god</source>
        <translation>Dieu nordique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God :-</source>
        <translation>Dieu nordique :-</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Wards :-</source>
        <translation>Mots-clés :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About your rune stone</source>
        <translation>Votre pierre runique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Your Rune Stone :-</source>
        <translation>Votre pierre runique :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corresponding tarot card</source>
        <translation>Carte du tarot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Corresponding Tarot Card :-</source>
        <translation>Carte du tarot :-</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>About your tarot card</source>
        <translation>Votre carte du tarot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>About Your Tarot Card :-</source>
        <translation>Votre carte du tarot :-</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Rune stone</source>
        <translation>Pierre runique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot card</source>
        <translation>Carte du tarot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your favorable planet</source>
        <translation>Votre planète favorable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Favorable Planet is :-</source>
        <translation>Votre planète favorable :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>God associated with planet</source>
        <translation>Dieu de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet :-</source>
        <translation>Dieu de la planète :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color associated with planet</source>
        <translation>Couleur de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet :-</source>
        <translation>Couleur de la planète :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone associated with planet</source>
        <translation>Pierre de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stone Associated With Planet :-</source>
        <translation>Pierre de la planète :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternative names of the planet&apos;s stone</source>
        <translation>Autres noms de la pierre de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative Names :-</source>
        <translation>Autres noms :-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keywords of the planet&apos;s stone</source>
        <translation>Mots-clés de la pierre de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords :-</source>
        <translation>Mots-clés :-</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s rune stone</source>
        <translation>La pierre runique de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Your Rune Stone Associate With Planet :-</source>
        <translation>La pierre runique de votre planète :-</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Planet&apos;s corresponding tarot card</source>
        <translation>Carte du tarot de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s tarot card</source>
        <translation>La carte du tarot de la planète</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Planet&apos;s rune stone</source>
        <translation>Pierre runique de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Planet&apos;s tarot card</source>
        <translation>Carte du tarot de la planète</translation>
    </message>
</context>
<context>
    <name>orv::Report</name>
    <message>
        <location filename="../ui/reportcomposer.cpp" line="-13"/>
        <source>Report Generated By %1</source>
        <translation>Compte rendu établi par %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name :- </source>
        <translation>Nom :- </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Of Birth :- </source>
        <translation>Date de naissance :- </translation>
    </message>
</context>
<context>
    <name>orv::SavedReading</name>
    <message>
        <location filename="../persistence/filereplace.cpp" line="+60"/>
        <source>It is a symbolic link that belongs to another user.</source>
        <translation>C’est un lien symbolique qui appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is a symbolic link in a folder that belongs to another user.</source>
        <translation>C’est un lien symbolique dans un dossier qui appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>The file could not be written completely.</source>
        <translation>Le fichier n’a pas pu être écrit en entier.</translation>
    </message>
    <message>
        <location filename="../persistence/savedreading.cpp" line="+105"/>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not an ordinary file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../persistence/scrambler.cpp" line="+45"/>
        <source>The name holds characters that a saved reading cannot keep: %1</source>
        <translation>Le nom contient des caractères qu’une lecture enregistrée ne peut pas garder : %1</translation>
    </message>
</context>
<context>
    <name>orv::Startup</name>
    <message>
        <location filename="../app/startup.cpp" line="+169"/>
        <source>Application is already running</source>
        <translation>Le programme est déjà ouvert</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session.</source>
        <translation>kestra-orvalin : aucun affichage graphique trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis) ; lancez-le depuis une session de bureau.</translation>
    </message>
</context>
<context>
    <name>orv::UpdateReminder</name>
    <message>
        <location filename="../platform/updatereminder.cpp" line="+81"/>
        <source>There maybe an update to this software available</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to check for an update?</source>
        <translation>Voulez-vous rechercher une mise à jour ?</translation>
    </message>
</context>
<context>
    <name>orv::WebPages</name>
    <message>
        <location filename="../platform/modhelp.cpp" line="+23"/>
        <source>No web browser could be opened for this address:

%1

You can copy it into your web browser yourself.</source>
        <translation>Aucun navigateur web n’a pu être ouvert pour cette adresse :

%1

Vous pouvez la copier vous-même dans votre navigateur.</translation>
    </message>
</context>
</TS>
