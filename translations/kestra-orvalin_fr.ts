<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Le texte collé est trop long&#xa0;: le rapport ne peut pas dépasser %L1 caractères.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../ui/windows/frmabout.cpp" line="+41"/>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kestra Orvalin is a mystic software that correlates the Rune Stones with the Tarot Cards. This correlation is calculated on the basis of the date of birth of a person.</source>
        <translation>Kestra Orvalin est un logiciel mystique qui relie les pierres runiques aux cartes du tarot. Ce lien se calcule à partir de la date de naissance d’une personne.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Activité à domicile&#xa0;: lancez votre commerce sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel entièrement à votre marque pour votre site.</translation>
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
        <translation>La pierre runique de votre signe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corresponding Rune Stone</source>
        <translation>Pierre runique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+49"/>
        <source>Alternative Names</source>
        <translation>Autres noms</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Favorable Color</source>
        <translation>Couleur favorable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordic God</source>
        <translation>Divinités nordiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Tarot Card Reading for Sun Sign</source>
        <translation>La carte du tarot de votre signe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>Corresponding Tarot Card</source>
        <translation>Carte du tarot</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+48"/>
        <source>About Your Tarot Card</source>
        <translation>Votre carte du tarot</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Rune Stone Reading for Favorable Planet</source>
        <translation>La pierre runique de votre planète</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stone Associated With Planet</source>
        <translation>Pierre runique de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God Associated With Planet</source>
        <translation>Divinités de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color Associated With Planet</source>
        <translation>Couleur de la planète</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Favorable Planet is</source>
        <translation>Votre planète favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarot Card Reading for Favorable Planet</source>
        <translation>La carte du tarot de votre planète</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Orvalin Reading for Sun Sign</source>
        <translation>Lecture Orvalin du signe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin Reading for Favorable Planet</source>
        <translation>Lecture Orvalin de la planète</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmdisplay_layout.cpp" line="+137"/>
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
    <message>
        <location filename="../ui/windows/frmdisplay.cpp" line="+30"/>
        <source>A picture of the tarot card %1</source>
        <translation>Image de la carte du tarot&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A picture of the rune stone %1</source>
        <translation>Image de la pierre runique&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <location filename="../ui/windows/frmexitscreen.cpp" line="+83"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l’adresse e-mail de votre ami.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+172"/>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+2"/>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+1"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="+17"/>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d’espace.</translation>
    </message>
    <message>
        <location filename="../ui/windows/frmexitscreen_layout.cpp" line="-94"/>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit us now at %1 for more free readings and join our forum</source>
        <translation>Lectures gratuites et forum vous attendent sur %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recommander</translation>
    </message>
    <message>
        <location line="+18"/>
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
        <translation>Quillora réunit nos logiciels d’astrologie, de voyance, de tarot, de numérologie et d’ésotérisme, conçus avec le même soin que le programme que vous venez d’utiliser. Chacun vous offre un regard neuf sur vous-même et sur ceux qui vous entourent.

Téléchargez les programmes qui vous parlent, essayez-les et partagez-les avec vos amis et votre famille&#xa0;: une lecture prend encore plus de sens quand on peut la comparer avec celle d’un proche.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click Here To Visit Quillora</source>
        <translation>Cliquez ici pour visiter Quillora</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Programs like this one can only be made and kept up with your support, and the best support you can give is to visit our forum regularly and take part in its discussions.</source>
        <translation>Des programmes comme celui-ci ne vivent que grâce à votre soutien, et le meilleur soutien est de fréquenter notre forum et de prendre part aux discussions.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit our forum regularly and take part in its discussions and activities. We cannot keep our programs going without your visits.</source>
        <translation>Fréquentez notre forum et participez à ses discussions et à ses activités. Sans vos visites, nous ne pourrions pas faire vivre nos programmes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum is a free online discussion forum. Visiting it regularly helps us to develop and maintain this program.</source>
        <translation>Notre forum est un espace de discussion gratuit en ligne. Le fréquenter nous aide à développer et à entretenir ce programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Our forum needs your help: visit it regularly and take part, and you help us to maintain it and to make more programs like this one.</source>
        <translation>Notre forum a besoin de vous&#xa0;: fréquentez-le et participez-y, vous nous aiderez ainsi à le faire vivre et à créer d’autres programmes comme celui-ci.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../ui/windows/frmmain_layout.cpp" line="+62"/>
        <source>Welcome to Kestra Orvalin. This software aims to give you a better idea about the relationship of your sun sign with the Tarot Cards and Runes Stones.</source>
        <translation>Bienvenue dans Kestra Orvalin. Ce logiciel vous aide à mieux comprendre le lien entre votre signe solaire, les cartes du tarot et les pierres runiques.</translation>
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
        <location line="+17"/>
        <source>Name:-</source>
        <translation>Nom&#xa0;:</translation>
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
        <translation>Naissance&#xa0;:</translation>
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
        <location filename="../ui/windows/frmsave.cpp" line="+65"/>
        <source>Join The Kestra Orvalin Rune And Tarot Forum Online</source>
        <translation>Rejoignez le forum des runes et du tarot de Kestra Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
    <message>
        <location line="+26"/>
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
        <translation>Rapport de la lecture</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1

Without them no name is left, so the reading cannot be saved.</source>
        <translation>%1

Sans ces caractères, il ne reste rien du nom&#x202f;; la lecture ne peut donc pas être enregistrée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1

Save the reading without them, with the name &quot;%2&quot;?</source>
        <translation>%1

Enregistrer la lecture sans ces caractères, sous le nom «&#xa0;%2&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kestra Free Orvalin</source>
        <comment>Save dialog</comment>
        <extracomment>The Save dialog&apos;s title.</extracomment>
        <translation>Enregistrer la lecture</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <translation>Rapport Kestra Orvalin</translation>
    </message>
</context>
<context>
    <name>orv::Accessibility</name>
    <message>
        <location filename="../ui/controls/accessibles.cpp" line="+158"/>
        <source>The program&apos;s icon: a rune stone in front of a tarot card</source>
        <translation>L’icône du programme&#xa0;: une pierre runique devant une carte du tarot</translation>
    </message>
</context>
<context>
    <name>orv::BirthDetails</name>
    <message>
        <location filename="../engine/birthdetails.h" line="+30"/>
        <source>Please Enter Only Alphabet !</source>
        <translation>Veuillez saisir uniquement des lettres de A à Z, sans accent (é = e, ç = c).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name !</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Ce jour n’existe pas dans ce mois. Veuillez choisir une date valide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The same message as the one above, which has no blank before the mark; word both alike.</extracomment>
        <translation>Ce jour n’existe pas dans ce mois. Veuillez choisir une date valide.</translation>
    </message>
</context>
<context>
    <name>orv::Colours</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+43"/>
        <source>Light Red</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Red</source>
        <translation>Rouge vif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deep Red</source>
        <translation>Rouge profond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deep Blue</source>
        <translation>Bleu profond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dark Blue,Light Red</source>
        <extracomment>Two colours joined by a bare comma, as the English writes them; join them as your language writes a list.</extracomment>
        <translation>Bleu foncé, rouge clair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light Blue,White,Silver</source>
        <extracomment>Three colours joined by bare commas, as the English writes them.</extracomment>
        <translation>Bleu clair, blanc, argent</translation>
    </message>
</context>
<context>
    <name>orv::CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="+15"/>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <translation>Utilisation&#xa0;: %1 [options] [lecture]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>Vous ne pouvez ouvrir qu’une lecture enregistrée à la fois.</translation>
    </message>
</context>
<context>
    <name>orv::Desktop</name>
    <message>
        <location filename="../packaging/linux/desktoptexts.h" line="+15"/>
        <source>Rune and Tarot Reading</source>
        <extracomment>The desktop entry&apos;s generic name, shown in menus beside the program&apos;s name.</extracomment>
        <translation>Lecture des runes et du tarot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairs the rune stones with the tarot cards from a name and a date of birth</source>
        <extracomment>The desktop entry&apos;s comment, shown as a tooltip in menus.</extracomment>
        <translation>Associe les pierres runiques aux cartes du tarot à partir d’un nom et d’une date de naissance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rune;tarot;astrology;sun sign;reading;</source>
        <extracomment>Search words for the menus, each ended by a semicolon; keep the semicolons.</extracomment>
        <translation>rune;tarot;astrologie;signe astrologique;lecture;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kestra Orvalin saved reading</source>
        <extracomment>The file manager&apos;s name for the file type of a saved reading.</extracomment>
        <translation>Lecture Kestra Orvalin enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pair the rune stones with the tarot cards from a date of birth</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Associer les pierres runiques aux cartes du tarot d’après une date de naissance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kestra Orvalin gives a reading that pairs the rune stones with the tarot cards. Type a name, pick a date of birth and the program finds the sun sign and shows, on two tabs:</source>
        <extracomment>The software centre&apos;s description, first paragraph; a list follows it.</extracomment>
        <translation>Kestra Orvalin propose une lecture qui associe les pierres runiques aux cartes du tarot. Saisissez un nom, choisissez une date de naissance&#xa0;: le programme trouve le signe et affiche, sur deux onglets&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sign&apos;s rune stone with its other names, keywords, favourable colour, Nordic god, a paragraph about it and its picture, beside the sign&apos;s tarot card</source>
        <extracomment>The software centre&apos;s description, first item of the list.</extracomment>
        <translation>la pierre runique du signe avec ses autres noms, ses mots-clés, sa couleur favorable, ses divinités nordiques, un texte et son image, à côté de la carte du tarot du signe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sign&apos;s favourable planet with that planet&apos;s rune stone and tarot card</source>
        <extracomment>The software centre&apos;s description, second item of the list.</extracomment>
        <translation>la planète favorable du signe avec la pierre runique et la carte du tarot de cette planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A reading can be printed as a formatted report, exported to PDF through the print dialog, saved as a small .orv file and opened again later with a double-click.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Une lecture peut être imprimée sous forme de rapport mis en page, exportée en PDF depuis la boîte de dialogue d’impression, enregistrée dans un petit fichier .orv et rouverte plus tard d’un double-clic.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report and some menus link to pages on the Kestra Orvalin web site, and the closing screen offers a form to recommend the program to a friend: what is typed there is handed to that web site in the browser.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Le rapport et certains menus renvoient à des pages du site de Kestra Orvalin, et l’écran de fermeture propose un formulaire pour recommander le programme à un ami&#xa0;: ce qui y est saisi est transmis à ce site dans le navigateur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Packaged for Debian, with a menu entry, this description and the .orv file type opened by a double-click.</source>
        <extracomment>The software centre&apos;s note on this version.</extracomment>
        <translation>Empaqueté pour Debian, avec une entrée de menu, cette description et le type de fichier .orv qui s’ouvre d’un double-clic.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name and date of birth</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Nom et date de naissance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reading: the sun sign&apos;s rune stone and tarot card</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Une lecture&#xa0;: la pierre runique et la carte du tarot du signe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reading: the favourable planet</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Une lecture&#xa0;: la planète favorable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report, ready to print or save</source>
        <extracomment>The caption of a screenshot in the software centre.</extracomment>
        <translation>Le rapport, prêt à imprimer ou à enregistrer</translation>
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
        <translation>Valkyries</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freyr,Elves</source>
        <extracomment>Freyr and the elves, joined by a bare comma; your language may join them its own way.</extracomment>
        <translation>Freyr, elfes</translation>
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
        <translation>Idunn, Ull</translation>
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
        <translation>Nornes, géants</translation>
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
        <translation>Odin, Freyja, nains</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rime Thurses</source>
        <extracomment>The frost giants of Norse myth.</extracomment>
        <translation>Géants du givre</translation>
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
        <translation>Nornes</translation>
    </message>
</context>
<context>
    <name>orv::HelpMenu</name>
    <message>
        <location filename="../ui/windows/windowparts.cpp" line="+51"/>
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
        <translation>&amp;Visiter notre site</translation>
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
    <name>orv::Keywords</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="-100"/>
        <source>Wealth, Mobility, Fulfillment, Intuition</source>
        <translation>Richesse, mobilité, accomplissement, intuition</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beginnings, Spirituality, Opportunity, Harmony</source>
        <translation>Commencements, spiritualité, occasion, harmonie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duality, Movement, Partnership, Interaction, Harmony</source>
        <translation>Dualité, mouvement, partenariat, interaction, harmonie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spirit, Protection, Sanctuary, Refuge, Power, Divinity</source>
        <translation>Esprit, protection, sanctuaire, refuge, pouvoir, divinité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Joy, Pleasure, Hope, Fellowship</source>
        <translation>Joie, plaisir, espoir, fraternité</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry</source>
        <translation>Soin, renaissance, croissance, passage, esprit, secret, protection, ascendance</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty</source>
        <translation>Justice, ordre, victoire, soutien, abnégation, foi, loyauté</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Communication, Death, Regeneration, Knowledge, Dreaming</source>
        <translation>Communication, mort, régénération, savoir, rêve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rhythm, Movement, Travel, Spiritual</source>
        <translation>Rythme, mouvement, voyage, spiritualité</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need, Help, Resistance, Love</source>
        <translation>Besoin, aide, résistance, amour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transformation, Change, Evolution, Protection</source>
        <translation>Transformation, changement, évolution, protection</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gift, Exchange, Interaction, Balance</source>
        <translation>Don, échange, interaction, équilibre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protection, Action, Destruction, Willpower</source>
        <translation>Protection, action, destruction, volonté</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rebirth, Knowledge, Communication, Justice</source>
        <translation>Renaissance, savoir, communication, justice</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Constraint, Massive Force, Gradual Integration, Delay</source>
        <translation>Contrainte, force colossale, intégration progressive, retard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycles, Right Action, Completion, Fertility, Natural Law</source>
        <translation>Cycles, action juste, achèvement, fertilité, loi naturelle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Godhood, Humanity, Ancestors</source>
        <translation>Divinité, humanité, ancêtres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birth, Wisdom, Kinship, Manifestation, Chance, Luck</source>
        <translation>Naissance, sagesse, parenté, manifestation, hasard, chance</translation>
    </message>
</context>
<context>
    <name>orv::Offers</name>
    <message>
        <location filename="../ui/windows/offertexts.cpp" line="+12"/>
        <source>Our forum is the place online for everything mystic, from runes and tarot to the stars: visit %1 now!</source>
        <translation>Notre forum réunit tout ce qui touche au mystique, des runes et du tarot aux étoiles&#xa0;: visitez %1&#x202f;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Activité à domicile&#xa0;: gagnez de l’argent en ligne avec votre commerce sur Internet. Proposez ce logiciel à votre marque sur votre site&#xa0;: cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>Ce logiciel à vos couleurs&#xa0;: plus de fidélité et de visites pour votre site. Placez ici le nom et le lien de votre site. Voir le menu «&#xa0;Aide&#xa0;». Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>orv::OpenCommand</name>
    <message>
        <location filename="../ui/windows/opencommand.cpp" line="+97"/>
        <source>Select the source file</source>
        <translation>Ouvrir une lecture enregistrée</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Please Check The File.</source>
        <translation>Veuillez vérifier le fichier.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One of its lines is longer than a saved reading can be.</source>
        <translation>Une ligne du fichier est trop longue pour une lecture enregistrée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its name is longer than the %1 characters the name box holds.</source>
        <translation>Le nom qu’elle contient dépasse les %L1 caractères que peut recevoir le champ du nom.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Its date of birth is not one the date lists offer.</source>
        <translation>La date de naissance du fichier ne figure pas dans les listes de dates.</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>The saved reading could not be opened:
%1

%2</source>
        <translation>La lecture enregistrée n’a pas pu être ouverte&#xa0;:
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
        <translation>Fehu est le premier signe de l’ancien alphabet runique, et son nom signifie «&#xa0;bétail&#xa0;». Pour ceux qui le gravaient, un troupeau était une richesse sur pattes&#xa0;: il donnait lait, peaux et viande, s’échangeait contre des terres, et une tribu aux bêtes saines dans l’étable passait l’hiver en sûreté. Tiré pour vous, Fehu promet un gain matériel mérité et qui ne cesse de croître&#xa0;: une augmentation, des biens engrangés, de vieilles dettes réglées. Soignez vos ressources comme un bon bouvier soigne ses bêtes, et elles se multiplieront.<byte value="xd"/>
La rune appartient aussi à Freyr et à sa sœur jumelle Freyja, gardiens de la terre féconde&#x202f;; on y lit donc un présage de fertilité.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Taller at the shoulder than a man and never tamed, the aurochs was the great wild ox of the northern forests, and Uruz is its rune. A young hunter who brought one down won his place among the men, and its silver-rimmed horns were passed round at feasts. That raw power now stands behind you: health returning after illness, stamina for a long task, the nerve to hold your ground while others give way. Yet the beast that charges blindly ends in the pit trap. Aim your force at one worthy goal.</source>
        <translation>Plus haut au garrot qu’un homme et jamais dompté, l’aurochs était le grand bœuf sauvage des forêts du Nord, et Uruz est sa rune. Le jeune chasseur qui en abattait un gagnait sa place parmi les hommes, et ses cornes cerclées d’argent circulaient aux festins. Cette force brute vous soutient désormais&#xa0;: la santé qui revient après la maladie, l’endurance pour une longue tâche, le cran de tenir bon quand d’autres cèdent. Mais la bête qui charge à l’aveugle finit dans la fosse. Visez un seul but qui en vaille la peine.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ehwaz is the horse, the loyal partner that bore the Norse rider across land and sea. Its appearance foretells change that carries you forward: a move to a new home, a transfer to another town, a journey you have long put off. Saddle up.</source>
        <translation>Ehwaz est le cheval, le compagnon fidèle qui portait le cavalier nordique par terre et par mer. Il annonce un changement qui vous fait avancer&#xa0;: un déménagement, une mutation dans une autre ville, un voyage longtemps remis. En selle&#x202f;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawn like the spread antlers of an elk, or a hand raised to ward off a blow, Algiz is the foremost rune of defence. It sets a shield between you and harm, turning aside envy, spite and the evil eye. While it guards you, heed your instincts about people: a door that feels wrong is best left shut.</source>
        <translation>Tracée comme les bois d’un élan, ou une main levée pour parer un coup, Algiz est la rune de défense par excellence. Elle dresse un bouclier entre vous et le mal, détournant l’envie, la malveillance et le mauvais œil. Sous sa garde, fiez-vous à votre instinct face aux autres&#xa0;: mieux vaut laisser fermée une porte qui inspire la méfiance.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wunjo is the happiness rune, the bright stave of joy and good company, shaped like a pennant fluttering above a hall. Good news is on its way: a letter you have hoped for, a quarrel mended, a success shared with friends. Households settle into harmony. Enjoy the season without waiting for the catch, and spread your gladness.</source>
        <translation>Wunjo est la rune du bonheur, le signe lumineux de la joie et de la bonne compagnie, en forme de fanion flottant au-dessus d’une salle. De bonnes nouvelles arrivent&#xa0;: une lettre espérée, une querelle apaisée, un succès partagé entre amis. La paix revient au foyer. Profitez de cette saison sans guetter le revers, et répandez votre gaieté.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The birch is the first tree to put out green leaves in the northern woods after winter, and its pale bark once lined cradles; Berkano is its rune. It speaks of growth among those you love: a marriage deepening, a child on the way, relatives drawing closer. Nurture these ties gently.</source>
        <translation>Le bouleau est le premier arbre du Nord à verdir après l’hiver, et son écorce pâle garnissait jadis les berceaux&#x202f;; Berkano est sa rune. Elle parle de croissance parmi ceux que vous aimez&#xa0;: un mariage qui mûrit, un enfant en route, des proches qui se rapprochent. Entretenez ces liens en douceur.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Named for Tyr, the god who laid his right hand in the jaws of the wolf Fenrir as a pledge and lost it when the beast was bound, Tiwaz is the warrior&apos;s rune. It stands for honour, duty and a just fight. Here it promises the aid of a strong man, perhaps a mentor, an advocate or a steadfast friend, who will stand at your side in a contest.</source>
        <translation>Tirant son nom de Tyr, le dieu qui mit sa main droite en gage dans la gueule du loup Fenrir et la perdit quand la bête fut liée, Tiwaz est la rune du guerrier. Elle incarne l’honneur, le devoir et le juste combat. Ici, elle promet l’aide d’un homme fort, mentor, protecteur ou ami fidèle, qui se tiendra à vos côtés dans l’épreuve.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Of all the trees of the north the yew lives longest, and its supple wood made the finest longbows; Eihwaz is its rune. Old lore sets it at the world&apos;s axis, reaching from the roots of death to the crown of life. Its message is plainly favourable: the way is clear, and the plan you have weighed so long may go ahead. Hold to it with the yew&apos;s endurance.</source>
        <translation>De tous les arbres du Nord, l’if vit le plus longtemps, et son bois souple donnait les meilleurs arcs&#x202f;; Eihwaz est sa rune. La tradition en fait l’axe du monde, des racines de la mort à la couronne de la vie. Son message est clairement favorable&#xa0;: la voie est libre, et le projet longtemps pesé peut aller de l’avant. Tenez ce cap avec l’endurance de l’if.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Raidho means riding, and it is bound to the wagon wheel that turns again and again along the road. It is the rune of the wheel of life, of the cycles that bring spring after winter and homecoming after departure. With Raidho as your stone, notice the rhythms of your days: which habits carry you forward and which only deepen the rut. One chapter closes so that the next can open. Journeys are favoured, and things fall into place when you keep pace.</source>
        <translation>Raidho signifie «&#xa0;chevauchée&#xa0;», et elle est liée à la roue du chariot qui tourne sans fin sur la route. C’est la rune de la roue de la vie, des cycles qui ramènent le printemps après l’hiver et le retour après le départ. Avec Raidho pour pierre, observez le rythme de vos jours&#xa0;: quelles habitudes vous font avancer, et lesquelles ne font que creuser l’ornière. Un chapitre se ferme pour que le suivant s’ouvre. Les voyages sont favorisés, et tout se met en place si vous gardez la cadence.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shaped like two sticks crossed to kindle fire by friction, Nauthiz is the rune of need, hardship and constraint. It warns of trouble ahead: delay, shortage, or an unwanted burden. Meet it calmly. Spend carefully, save your strength, and remember that need first taught people to make fire.</source>
        <translation>Pareille à deux bâtons croisés pour allumer le feu par friction, Nauthiz est la rune du besoin, de la peine et de la contrainte. Elle annonce des ennuis&#xa0;: retard, manque ou fardeau importun. Restez calme. Dépensez avec prudence, ménagez vos forces, et rappelez-vous&#xa0;: c’est le besoin qui apprit aux hommes à faire le feu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hail can fall from a clear summer sky and flatten a field of barley in minutes, and Hagalaz is its rune. It speaks of disruption from outside, of order smashed by forces no one commands: the careful plan upset, the settled routine scattered. Cursing the storm changes nothing. Yet the old rune poem calls hail the whitest of grains, for it melts into water that feeds the soil it struck. What Hagalaz tears down clears ground for something sounder.</source>
        <translation>La grêle peut tomber d’un ciel d’été sans nuage et coucher un champ d’orge en quelques minutes&#x202f;; Hagalaz est sa rune. Elle parle de bouleversements venus du dehors, d’un ordre brisé par des forces que nul ne commande&#xa0;: le plan soigné déjoué, la routine établie bousculée. Maudire l’orage n’y change rien. Pourtant le vieux poème runique nomme la grêle le plus blanc des grains, car elle fond en une eau qui nourrit le sol qu’elle a frappé. Ce que Hagalaz abat fait place à plus solide.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gebo is the gift, written as two plain strokes crossing. Among the Norse no gift was ever free: it forged a bond and called for another in return, so friendships, alliances and marriages were woven out of exchange. The rune speaks of partnership and of generosity flowing both ways. Give your time and care without keeping accounts, and accept help gracefully, since a refused gift can wound as deeply as a withheld one.</source>
        <translation>Gebo est le don, écrit de deux simples traits qui se croisent. Chez les Nordiques, aucun présent n’était gratuit&#xa0;: il scellait un lien et appelait un retour, si bien qu’amitiés, alliances et mariages se tissaient d’échanges. La rune parle de partenariat et de générosité dans les deux sens. Donnez votre temps et vos soins sans compter, et acceptez l’aide de bonne grâce, car un don refusé peut blesser autant qu’un don retenu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lightning splits a high stone tower on this card, blowing off its crown and hurling its people down. Sudden upheaval is near, and certainties may crack. Let whatever was built on sand fall, then rebuild on rock.</source>
        <translation>La foudre fend ici une haute tour de pierre, arrache sa couronne et précipite ses occupants dans le vide. Un bouleversement soudain approche&#x202f;; les certitudes vacillent. Laissez s’écrouler ce qui reposait sur le sable et rebâtissez sur le roc.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seated between a dark and a light pillar, the High Priestess keeps a scroll of hidden knowledge half concealed in her lap. Your inner voice is unusually clear. When a choice must be made, let intuition lead and reasons follow.</source>
        <translation>Assise entre un pilier sombre et un pilier clair, la Grande Prêtresse garde sur ses genoux, à demi caché, un rouleau de savoir secret. Votre voix intérieure est d’une clarté rare. Face à un choix, laissez l’intuition mener, les raisons suivront.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More than romance is at stake in the Lovers card: it concerns the choices that give a relationship its meaning. Ask what you truly want from the people closest to you, and what you will give. Honest answers will deepen a bond or free you from a hollow one.</source>
        <translation>La carte des Amoureux met en jeu plus que l’amour romantique&#xa0;: elle touche aux choix qui donnent son sens à une relation. Demandez-vous ce que vous attendez vraiment de vos proches, et ce que vous leur donnerez. Des réponses sincères renforceront un lien ou vous libéreront d’un lien creux.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A winding path runs between two towers under the Moon, while a dog and a wolf howl and a crayfish climbs from the pool. Your intuition is at its height and dreams may carry messages, but moonlight deceives. Launch no new venture; wait for daylight.</source>
        <translation>Sous la Lune, un chemin sinueux passe entre deux tours&#x202f;; un chien et un loup hurlent, une écrevisse sort de l’étang. Votre intuition est à son comble et les rêves peuvent porter des messages, mais le clair de lune trompe. Ne lancez rien de nouveau&#x202f;; attendez le jour.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On the Strength card a woman closes the jaws of a lion with her bare hands, calmly and without fear. It speaks of courage and will power rather than force. Do not let small irritations wear you down; keep your eyes on the big picture and the distant goal. A steady heart will tame what effort alone never could.</source>
        <translation>Sur la carte de la Force, une femme referme à mains nues la gueule d’un lion, calmement et sans crainte. La carte parle de courage et de volonté plutôt que de force brute. Ne laissez pas les petits agacements vous user&#x202f;; gardez en vue l’ensemble et le but lointain. Un cœur ferme domptera ce que l’effort seul n’aurait jamais pu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Empress rests on a cushioned throne amid ripening wheat, the very image of plenty. She reminds you that the decisions are in your own hands, nobody else&apos;s. Take risks if you must, but calculated ones, with the harvest firmly in view.</source>
        <translation>L’Impératrice repose sur un trône garni de coussins au milieu du blé mûrissant, image même de l’abondance. Elle vous rappelle que les décisions n’appartiennent qu’à vous. Prenez des risques s’il le faut, mais calculés, la récolte bien en vue.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With an upright sword in one hand and level scales in the other, Justice weighs every claim. Legal matters, contracts and disputes may turn your way if you have dealt honestly. Seek a balanced life of work, rest and love.</source>
        <translation>Épée dressée d’une main, balance en équilibre de l’autre, la Justice pèse chaque revendication. Procès, contrats et litiges peuvent tourner en votre faveur si vous avez agi honnêtement. Cherchez l’harmonie entre travail, repos et amour.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Suspended upside down from a living tree, the Hanged Man looks serene, a halo about his head. He has chosen to let go. The card invites you to rise above the material world, to pause and look from a new angle; what seems a sacrifice may bring a deeper insight.</source>
        <translation>Suspendu à l’envers à un arbre vivant, le Pendu paraît serein, une auréole autour de la tête. Il a choisi de lâcher prise. La carte vous invite à vous élever au-dessus du monde matériel, à faire halte et à voir autrement&#x202f;; ce qui semble un sacrifice peut approfondir votre regard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Hierophant guards tradition, ritual and social rank. You may feel torn between what society expects of you and what you privately believe. Respect custom, but never sell your convictions for status.</source>
        <translation>Le Hiérophante garde la tradition, le rite et le rang social. Ce que la société attend de vous et ce que vous croyez en secret peuvent vous déchirer. Respectez les usages, sans jamais troquer vos convictions contre un statut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two figures stand loosely chained to the Devil&apos;s pedestal, bonds they could slip at will. He is the dark side: greed, craving, the pull of easy comfort. Beware of materialistic decisions made from fear; what seems to bind you may be a choice.</source>
        <translation>Au piédestal du Diable, deux personnages portent des chaînes lâches qu’ils pourraient ôter à leur gré. Il incarne la part d’ombre&#xa0;: avidité, convoitise, attrait de la facilité. Méfiez-vous des décisions matérialistes nées de la peur&#x202f;; ce qui semble vous lier peut être un choix.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A dancer framed by a laurel wreath fills the World card, the figure of completion and wholeness. It asks for trust, in yourself and in those who have earned it. Before you commit, weigh both sides of the question fairly and calmly; then the circle will close well.</source>
        <translation>Une danseuse ceinte d’une couronne de laurier emplit la carte du Monde, figure d’accomplissement et de plénitude. Elle appelle à la confiance, en vous-même et en ceux qui l’ont méritée. Avant de vous engager, pesez le pour et le contre avec équité et calme&#x202f;; alors le cercle se refermera bien.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Called both the thorn rune and the troll rune, Thurisaz takes its name from the thurses, the giants of Norse myth, powers of frost and fire that the gods held at bay. Its shape is a thorn on a stem, and some see in it the hammer of Thor, who defended Midgard against those same giants. The rune stands for the balance between life and death: the thorn that draws blood also guards the rose, and the force that can wreck a house can also defend its gate. When Thurisaz is your stone, you hold that double edge. Act decisively, but think before you strike, because what you break in haste may be what you needed. Used with purpose, it clears every obstacle from your path.</source>
        <translation>Appelée rune de l’épine et rune du troll, Thurisaz tire son nom des thurses, les géants du mythe nordique, puissances de givre et de feu que les dieux tenaient en respect. Sa forme est une épine sur sa tige, et certains y voient le marteau de Thor, qui défendait Midgard contre ces mêmes géants. La rune incarne l’équilibre entre la vie et la mort&#xa0;: l’épine qui fait saigner protège aussi la rose, et la force qui peut ruiner une maison peut aussi en défendre la porte. Quand Thurisaz est votre pierre, vous tenez ce double tranchant. Agissez avec décision, mais réfléchissez avant de frapper, car ce que vous brisez à la hâte pourrait vous manquer. Employée à bon escient, elle écarte tout obstacle de votre chemin.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ansuz means god or deity, and it is the rune of Odin, who hung nine nights on the world tree to win the runes and the gift of poetry. It is also the rune of the mouth and of breath, of the word spoken and heard. Expect spiritual communication: a meaningful dream, a sign, wise counsel from an elder or a friend. Listen closely and speak with care, for in this season your words carry unusual weight.</source>
        <translation>Ansuz signifie «&#xa0;dieu&#xa0;» ou «&#xa0;divinité&#xa0;»&#x202f;; c’est la rune d’Odin, qui resta pendu neuf nuits à l’arbre du monde pour gagner les runes et le don de poésie. C’est aussi la rune de la bouche et du souffle, de la parole dite et entendue. Attendez-vous à un message spirituel&#xa0;: un rêve chargé de sens, un signe, le sage conseil d’un aîné ou d’un ami. Écoutez bien et parlez avec soin, car en ce moment vos mots pèsent plus que d’ordinaire.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A single straight stroke like an icicle hanging from the eaves, Isa is the rune of ice. When it appears, things freeze: plans stall, answers are slow, and feelings may cool between people who were close. Pushing against stagnation only wastes strength, like hacking at a frozen river. Treat the stillness as a season for rest and reflection. Remember too that winter ice bridges the lake, so a path closed in summer may open. The thaw will come.</source>
        <translation>Un simple trait droit, tel un glaçon pendu au bord du toit&#xa0;: Isa est la rune de la glace. Quand elle apparaît, tout se fige&#xa0;: les projets calent, les réponses tardent, et les sentiments peuvent refroidir entre des proches. Lutter contre la stagnation ne fait qu’user vos forces, comme s’acharner sur une rivière gelée. Voyez dans ce calme une saison de repos et de réflexion. Songez aussi que la glace d’hiver jette un pont sur le lac&#xa0;: un chemin fermé l’été peut s’ouvrir. Le dégel viendra.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Harvest and the turning of the year belong to Jera, drawn as two angled halves fitting together. It promises that you will reap what you have sown: patient work will be rewarded in full. The same law cuts both ways, so look honestly at the seed you are planting now. No one can hurry the corn, but it ripens in its time.</source>
        <translation>La moisson et le tournant de l’année appartiennent à Jera, tracée comme deux moitiés coudées qui s’emboîtent. Elle promet que vous récolterez ce que vous avez semé&#xa0;: un travail patient sera pleinement récompensé. La loi vaut dans les deux sens&#x202f;; regardez donc honnêtement ce que vous semez. Nul ne peut hâter le blé, mais il mûrit en son temps.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mannaz is man, both the single person and the whole human race. The lore tells how the watchful god Heimdall walked among the households and fathered the families of mankind. The rune turns you towards yourself and towards others: know your own worth and limits, and work alongside the people around you.</source>
        <translation>Mannaz est l’homme, à la fois l’individu et le genre humain tout entier. La légende raconte que le dieu vigilant Heimdall alla de foyer en foyer et engendra les lignées des hommes. La rune vous tourne vers vous-même et vers les autres&#xa0;: connaissez votre valeur et vos limites, et œuvrez avec ceux qui vous entourent.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The dice cup and the lot drawn from the box are the images of Perthro, the rune of chance and of the mysteries kept by the Norns who weave every fate. It heralds a sudden dash of luck: an unexpected win, a chance meeting, a door that opens without warning. Fortune favours the prepared, so stay alert and ready to act. Never stake what you cannot afford to lose.</source>
        <translation>Le cornet à dés et le sort tiré de la boîte sont les images de Perthro, rune du hasard et des mystères gardés par les Nornes qui tissent chaque destin. Elle annonce un coup de chance soudain&#xa0;: un gain inattendu, une rencontre fortuite, une porte qui s’ouvre sans prévenir. La fortune sourit à qui s’est préparé&#xa0;: gardez l’œil ouvert et la main prête. Ne misez jamais ce que vous ne pouvez pas perdre.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Emperor sits on a stone throne carved with rams&apos; heads, the ruler who turns chaos into order. He asks you to organise your affairs and to plan each action well before you take it.Competition brings out your best; authority sits well on you, and wealth gathered with discipline makes for stability.</source>
        <extracomment>The English joins the two sentences with no blank after the full stop; write the blank your language sets between sentences.</extracomment>
        <translation>L’Empereur siège sur un trône de pierre orné de têtes de bélier, le souverain qui change le chaos en ordre. Il vous demande d’organiser vos affaires et de bien préparer chaque action avant de l’entreprendre. La compétition révèle le meilleur de vous-même&#x202f;; l’autorité vous sied, et la richesse amassée avec discipline assure la stabilité.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end.</source>
        <translation>Deux sphinx, l’un noir et l’autre blanc, tirent le Chariot du vainqueur, chacun de son côté. Le succès viendra bientôt, mais seulement pour qui persévère. Tenez les rênes fermement, maîtrisez les forces rivales et gardez le cap jusqu’au bout.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end. </source>
        <extracomment>The Chariot text once more: translate it the same way and keep the one trailing blank.</extracomment>
        <translation>Deux sphinx, l’un noir et l’autre blanc, tirent le Chariot du vainqueur, chacun de son côté. Le succès viendra bientôt, mais seulement pour qui persévère. Tenez les rênes fermement, maîtrisez les forces rivales et gardez le cap jusqu’au bout. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beneath eight bright stars a kneeling woman pours water onto the land and into a pool. This is the Star, and after the storm it brings hope. Inspiration flows freely now; let it renew you. Balance giving and receiving, and trust that healing is under way.</source>
        <translation>Sous huit étoiles vives, une femme à genoux verse de l’eau sur la terre et dans un bassin. C’est l’Étoile, qui apporte l’espoir après l’orage. L’inspiration coule librement&#x202f;; qu’elle vous renouvelle. Trouvez l’équilibre entre donner et recevoir, et ayez confiance&#xa0;: la guérison est en marche.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A child rides a white horse before a wall of sunflowers under the blazing Sun. Enthusiasm and vitality are yours to spend. The hard work you have put in will bear fruit soon, so bask in the warmth and share it generously.</source>
        <translation>Un enfant monte un cheval blanc devant un mur de tournesols, sous le Soleil éclatant. L’enthousiasme et la vitalité sont à vous. Vos efforts porteront bientôt leurs fruits&#x202f;; profitez de la chaleur et partagez-la généreusement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One hand raised to the sky, the other pointing to the earth, the Magician stands before the tools of every suit. Your personality is strong, your will is sharply focused and your means are ready. Begin that new project now; it has every chance of success.</source>
        <translation>Une main levée vers le ciel, l’autre pointée vers la terre, le Magicien se tient devant les outils de chaque couleur. Votre personnalité est forte, votre volonté bien ciblée et vos moyens sont prêts. Lancez ce nouveau projet maintenant&#x202f;; il a toutes les chances de réussir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Wheel of Fortune turns without rest, lifting some and lowering others. Destiny is shifting in your favour, and special gains may arrive when least expected. Welcome the change and ride it.</source>
        <translation>La Roue de Fortune tourne sans relâche, élevant les uns, abaissant les autres. Le destin bascule en votre faveur, et des gains exceptionnels peuvent surgir à l’improviste. Accueillez le changement et laissez-vous porter.</translation>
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
        <translation>Vénus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pluto and Mars</source>
        <translation>Pluton et Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uranus and Saturn</source>
        <translation>Uranus et Saturne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptune et Jupiter</translation>
    </message>
</context>
<context>
    <name>orv::QtPlatform</name>
    <message>
        <location filename="../platform/qtplatform.cpp" line="+122"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be written to. Please choose another name or folder.</source>
        <translation>Impossible d’écrire dans %1. Veuillez choisir un autre nom ou un autre dossier.</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Lines too long for this box are broken over several; the breaks are not part of the text.</source>
        <translation>Les lignes trop longues pour cette fenêtre sont coupées&#x202f;; ces coupures ne font pas partie du texte.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>%1
File not found. Please check the file name and try again.</source>
        <translation>%1
Fichier introuvable. Veuillez vérifier le nom du fichier et réessayer.</translation>
    </message>
</context>
<context>
    <name>orv::ReadingFields</name>
    <message>
        <location filename="../ui/windows/frmdisplay.cpp" line="-9"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="-91"/>
        <source>Corresponding rune stone</source>
        <translation>Pierre runique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative names</source>
        <translation>Autres noms</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Favorable color</source>
        <translation>Couleur favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nordic god</source>
        <translation>Divinités nordiques</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About your rune stone</source>
        <translation>Votre pierre runique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corresponding tarot card</source>
        <translation>Carte du tarot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About your tarot card</source>
        <translation>Votre carte du tarot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rune stone</source>
        <translation>Pierre runique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarot card</source>
        <translation>Carte du tarot</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your favorable planet</source>
        <translation>Votre planète favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>God associated with planet</source>
        <translation>Divinités de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color associated with planet</source>
        <translation>Couleur de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stone associated with planet</source>
        <translation>Pierre runique de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative names of the planet&apos;s stone</source>
        <translation>Autres noms de la pierre de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords of the planet&apos;s stone</source>
        <translation>Mots-clés de la pierre de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About the planet&apos;s rune stone</source>
        <translation>La pierre runique de la planète</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location filename="../ui/report/reportcomposer.cpp" line="+76"/>
        <source>%1 :- %2</source>
        <extracomment>How the report joins the name or the date of birth to its label: %1 the label, %2 the value. Write your language&apos;s punctuation (German &quot;%1: %2&quot;, French &quot;%1 : %2&quot; with a no-break space).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 :-%2</source>
        <extracomment>How the report joins every other value to its label: %1 the label, %2 the value. The English glues the value to the dash; write it as your language does, like the entry before.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1/%2/%3</source>
        <comment>first of the month</comment>
        <translation>1er %1 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1/%2/%3</source>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Report Generated By %1</source>
        <translation>Rapport établi par %1</translation>
    </message>
</context>
<context>
    <name>orv::ReportLabels</name>
    <message>
        <location line="+7"/>
        <source>Name</source>
        <extracomment>The report&apos;s label before the user&apos;s name; its punctuation is in &quot;%1 :- %2&quot;.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date Of Birth</source>
        <extracomment>The report&apos;s label before the date of birth; its punctuation is in &quot;%1 :- %2&quot;.</extracomment>
        <translation>Naissance</translation>
    </message>
    <message>
        <location filename="../ui/windows/readingtabs.h" line="-80"/>
        <source>Corresponding Rune Stone</source>
        <translation>Pierre runique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative Name</source>
        <translation>Autres noms</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Favorable Color</source>
        <translation>Couleur favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nordic God</source>
        <translation>Divinités nordiques</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key Wards</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Your Rune Stone</source>
        <translation>Votre pierre runique</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>Corresponding Tarot Card</source>
        <translation>Carte du tarot</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+52"/>
        <source>About Your Tarot Card</source>
        <translation>Votre carte du tarot</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Your Favorable Planet is</source>
        <translation>Votre planète favorable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>God Associated With Planet</source>
        <translation>Divinités de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color Associated With Planet</source>
        <translation>Couleur de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stone Associated With Planet</source>
        <translation>Pierre runique de la planète</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternative Names</source>
        <translation>Autres noms</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Your Rune Stone Associate With Planet</source>
        <translation>La pierre runique de la planète</translation>
    </message>
</context>
<context>
    <name>orv::SavedReading</name>
    <message>
        <location filename="../persistence/filereplace.cpp" line="+67"/>
        <source>It is a symbolic link that belongs to another user.</source>
        <translation>C’est un lien symbolique qui appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is a symbolic link in a folder that belongs to another user.</source>
        <translation>C’est un lien symbolique dans un dossier qui appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <location line="+399"/>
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
        <location line="+30"/>
        <source>Kestra Free Orvalin</source>
        <comment>file type</comment>
        <extracomment>The name of a saved reading&apos;s file type in the Save and Open dialogs&apos; type list.</extracomment>
        <translation>Lectures Orvalin</translation>
    </message>
    <message>
        <location filename="../persistence/scrambler.cpp" line="+59"/>
        <source>The name holds characters that a saved reading cannot keep: %1</source>
        <translation>Le nom contient des caractères qu’une lecture enregistrée ne peut pas conserver&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>orv::Startup</name>
    <message>
        <location filename="../app/startup.cpp" line="+186"/>
        <source>Application is already running</source>
        <translation>Le programme est déjà ouvert.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session.</source>
        <translation>kestra-orvalin: aucun affichage graphique trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)&#x202f;; lancez-le depuis une session de bureau.</translation>
    </message>
</context>
<context>
    <name>orv::TarotCards</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="+108"/>
        <source>Emperor</source>
        <translation>L’Empereur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chariot</source>
        <translation>Le Chariot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Star</source>
        <translation>L’Étoile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magician</source>
        <translation>Le Magicien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel Of Fortune</source>
        <translation>La Roue de Fortune</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tower</source>
        <translation>La Tour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Priestess</source>
        <translation>La Grande Prêtresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lovers</source>
        <translation>Les Amoureux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strength</source>
        <translation>La Force</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empress</source>
        <translation>L’Impératrice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Justice</source>
        <translation>La Justice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hanged Man</source>
        <translation>Le Pendu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hierophant</source>
        <translation>Le Hiérophante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devil</source>
        <translation>Le Diable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World</source>
        <translation>Le Monde</translation>
    </message>
</context>
<context>
    <name>orv::UpdateReminder</name>
    <message>
        <location filename="../platform/updatereminder.cpp" line="+74"/>
        <source>There maybe an update to this software available</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to check for an update?</source>
        <translation>Voulez-vous rechercher une mise à jour&#x202f;?</translation>
    </message>
</context>
<context>
    <name>orv::WebPages</name>
    <message>
        <location filename="../platform/webpages.cpp" line="+20"/>
        <source>No web browser could be opened for this address:

%1

You can copy it into your web browser yourself.</source>
        <translation>Aucun navigateur web n’a pu être ouvert pour cette adresse&#xa0;:

%1

Vous pouvez la copier vous-même dans votre navigateur.</translation>
    </message>
</context>
</TS>
