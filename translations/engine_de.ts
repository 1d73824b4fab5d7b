<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>orv::BirthDetails</name>
    <message>
        <location filename="../engine/birthdetails.h" line="30"/>
        <source>Please Enter Only Alphabet !</source>
        <translation>Bitte geben Sie nur Buchstaben ein!</translation>
    </message>
    <message>
        <location filename="../engine/birthdetails.h" line="32"/>
        <source>Please Enter Your Name !</source>
        <translation>Bitte geben Sie Ihren Namen ein!</translation>
    </message>
    <message>
        <location filename="../engine/birthdetails.h" line="34"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <location filename="../engine/birthdetails.h" line="37"/>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The same message as the one above, which has no blank before the mark; word both alike.</extracomment>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat ein!</translation>
    </message>
</context>
<context>
    <name>orv::Colours</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="42"/>
        <source>Light Red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="43"/>
        <source>Bright Red</source>
        <translation>Leuchtendrot</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="44"/>
        <source>Deep Red</source>
        <translation>Tiefrot</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="45"/>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="46"/>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="47"/>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="48"/>
        <source>Deep Blue</source>
        <translation>Tiefblau</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="49"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="50"/>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="51"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="52"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="54"/>
        <source>Dark Blue,Light Red</source>
        <extracomment>Two colours joined by a bare comma, no blank after it.</extracomment>
        <translation>Dunkelblau,Hellrot</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="56"/>
        <source>Light Blue,White,Silver</source>
        <extracomment>Three colours joined by bare commas, no blank after them.</extracomment>
        <translation>Hellblau,Weiß,Silber</translation>
    </message>
</context>
<context>
    <name>orv::Gods</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="106"/>
        <source>Freyr,Elves</source>
        <extracomment>Keep the bare comma after the god&apos;s name.</extracomment>
        <translation>Freyr,Elfen</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="146"/>
        <source>Nornir,Etins</source>
        <extracomment>Keep the bare comma after the Norns&apos; name.</extracomment>
        <translation>Nornir,Riesen</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="176"/>
        <source>Odin,Freya,Dwarves</source>
        <extracomment>Keep the bare commas between the names.</extracomment>
        <translation>Odin,Freya,Zwerge</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="181"/>
        <source>Rime Thurses</source>
        <extracomment>The frost giants of Norse myth.</extracomment>
        <translation>Reifriesen</translation>
    </message>
</context>
<context>
    <name>orv::Keywords</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="73"/>
        <source>Wealth, Mobility, Fulfillment, Intuition</source>
        <translation>Reichtum, Beweglichkeit, Erfüllung, Intuition</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="81"/>
        <source>Beginnings, Spirituality, Opportunity, Harmony</source>
        <translation>Anfänge, Spiritualität, Gelegenheit, Harmonie</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="89"/>
        <source>Duality, Movement, Partnership, Interaction, Harmony</source>
        <translation>Dualität, Bewegung, Partnerschaft, Wechselwirkung, Harmonie</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="97"/>
        <source>Spirit, Protection, Sanctuary, Refuge, Power, Divinity</source>
        <translation>Geist, Schutz, Heiligtum, Zuflucht, Macht, Göttlichkeit</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="103"/>
        <source>Joy, Pleasure, Hope, Fellowship</source>
        <translation>Freude, Vergnügen, Hoffnung, Gemeinschaft</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="110"/>
        <source>Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry</source>
        <translation>Fürsorge, Wiedergeburt, Wachstum, Übergang, Geist, Verborgenheit, Schutz, Ahnen</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="120"/>
        <source>Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty</source>
        <translation>Gerechtigkeit, Ordnung, Sieg, Beistand, Selbstopfer, Glaube, Treue</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="129"/>
        <source>Communication, Death, Regeneration, Knowledge, Dreaming</source>
        <translation>Kommunikation, Tod, Erneuerung, Wissen, Träumen</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="137"/>
        <source>Rhythm, Movement, Travel, Spiritual</source>
        <translation>Rhythmus, Bewegung, Reisen, Spirituell</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="143"/>
        <source>Need, Help, Resistance, Love</source>
        <translation>Not, Hilfe, Widerstand, Liebe</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="150"/>
        <source>Transformation, Change, Evolution, Protection</source>
        <translation>Wandlung, Veränderung, Entwicklung, Schutz</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="158"/>
        <source>Gift, Exchange, Interaction, Balance</source>
        <translation>Gabe, Austausch, Wechselwirkung, Gleichgewicht</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="168"/>
        <source>Protection, Action, Destruction, Willpower</source>
        <translation>Schutz, Tatkraft, Zerstörung, Willenskraft</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="174"/>
        <source>Rebirth, Knowledge, Communication, Justice</source>
        <translation>Wiedergeburt, Wissen, Kommunikation, Gerechtigkeit</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="179"/>
        <source>Constraint, Massive Force, Gradual Integration, Delay</source>
        <translation>Zwang, Urgewalt, Allmähliche Integration, Verzögerung</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="185"/>
        <source>Cycles, Right Action, Completion, Fertility, Natural Law</source>
        <translation>Zyklen, Rechtes Tun, Vollendung, Fruchtbarkeit, Naturgesetz</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="191"/>
        <source>Godhood, Humanity, Ancestors</source>
        <translation>Göttlichkeit, Menschheit, Ahnen</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="198"/>
        <source>Birth, Wisdom, Kinship, Manifestation, Chance, Luck</source>
        <translation>Geburt, Weisheit, Sippe, Offenbarung, Zufall, Glück</translation>
    </message>
</context>
<context>
    <name>orv::Paragraphs</name>
    <message>
        <location filename="../engine/paragraphs.h" line="13"/>
        <source>Fehu is the first stave of the old rune row, and its name means cattle. To the people who carved it, a herd was wealth that walked: it gave milk, hides and meat, it could be traded for land, and a tribe with sound beasts in the byre came safely through the winter. Drawn for you, Fehu promises material gain that is earned and keeps growing: a rise in pay, goods gathered in, old debts settled. Tend your means as a good herdsman tends his stock, and they will multiply.<byte value="xd"/>
The rune also belongs to Frey and his twin sister Freya, keepers of the fruitful earth, so it is read as an omen of fertility.</source>
        <extracomment>The CR LF before the sentence on Frey and Freya is a line break; keep it there.</extracomment>
        <translation>Fehu ist das erste Zeichen der alten Runenreihe, und sein Name bedeutet Vieh. Für die Menschen, die es ritzten, war eine Herde wandelnder Reichtum: Sie gab Milch, Häute und Fleisch, ließ sich gegen Land tauschen, und ein Stamm mit gesundem Vieh im Stall kam sicher durch den Winter. Für Sie gezogen, verheißt Fehu materiellen Gewinn, der verdient ist und weiter wächst: mehr Lohn, eingebrachte Güter, beglichene alte Schulden. Pflegen Sie Ihre Mittel wie ein guter Hirte seine Herde, und sie werden sich mehren.<byte value="xd"/>
Die Rune gehört auch Frey und seiner Zwillingsschwester Freya, den Hütern der fruchtbaren Erde; daher gilt sie als Zeichen der Fruchtbarkeit.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="25"/>
        <source>Taller at the shoulder than a man and never tamed, the aurochs was the great wild ox of the northern forests, and Uruz is its rune. A young hunter who brought one down won his place among the men, and its silver-rimmed horns were passed round at feasts. That raw power now stands behind you: health returning after illness, stamina for a long task, the nerve to hold your ground while others give way. Yet the beast that charges blindly ends in the pit trap. Aim your force at one worthy goal.</source>
        <translation>Schulterhöher als ein Mann und nie gezähmt, war der Auerochse das große Wildrind der nördlichen Wälder, und Uruz ist seine Rune. Ein junger Jäger, der einen erlegte, gewann seinen Platz unter den Männern, und die silberbeschlagenen Hörner kreisten bei Festen. Diese rohe Kraft steht nun hinter Ihnen: Gesundheit nach einer Krankheit, Ausdauer für eine lange Aufgabe, der Mut, standzuhalten, wenn andere weichen. Doch das Tier, das blind anstürmt, endet in der Fallgrube. Richten Sie Ihre Kraft auf ein lohnendes Ziel.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="34"/>
        <source>Ehwaz is the horse, the loyal partner that bore the Norse rider across land and sea. Its appearance foretells change that carries you forward: a move to a new home, a transfer to another town, a journey you have long put off. Saddle up.</source>
        <translation>Ehwaz ist das Pferd, der treue Gefährte, der den nordischen Reiter über Land und Meer trug. Es kündigt einen Wandel an, der Sie voranbringt: einen Umzug, eine Versetzung in eine andere Stadt, eine lange aufgeschobene Reise. Zeit, aufzusatteln.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="40"/>
        <source>Drawn like the spread antlers of an elk, or a hand raised to ward off a blow, Algiz is the foremost rune of defence. It sets a shield between you and harm, turning aside envy, spite and the evil eye. While it guards you, heed your instincts about people: a door that feels wrong is best left shut.</source>
        <translation>Wie das Geweih eines Elchs oder eine zur Abwehr erhobene Hand gezeichnet, ist Algiz die Schutzrune schlechthin. Ihr Schild steht zwischen Ihnen und dem Unheil und wehrt Neid, Bosheit und den bösen Blick ab. Solange sie wacht, trauen Sie Ihrem Gespür für Menschen: Eine Tür, die sich falsch anfühlt, bleibt besser zu.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="47"/>
        <source>Wunjo is the happiness rune, the bright stave of joy and good company, shaped like a pennant fluttering above a hall. Good news is on its way: a letter you have hoped for, a quarrel mended, a success shared with friends. Households settle into harmony. Enjoy the season without waiting for the catch, and spread your gladness.</source>
        <translation>Wunjo ist die Glücksrune, das helle Zeichen der Freude und guter Gesellschaft, geformt wie ein flatternder Wimpel über einer Halle. Gute Nachrichten sind unterwegs: ein ersehnter Brief, ein beigelegter Streit, ein Erfolg, den Sie mit Freunden teilen. Im Haus kehrt Eintracht ein. Genießen Sie die Zeit, ohne auf den Haken zu warten, und teilen Sie Ihre Freude.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="54"/>
        <source>The birch is the first tree to put out green leaves in the northern woods after winter, and its pale bark once lined cradles; Berkano is its rune. It speaks of growth among those you love: a marriage deepening, a child on the way, relatives drawing closer. Nurture these ties gently.</source>
        <translation>Die Birke treibt im Norden nach dem Winter als erster Baum grüne Blätter, und ihre helle Rinde kleidete einst Wiegen aus; Berkano ist ihre Rune. Sie spricht von Wachstum unter Ihren Liebsten: eine Ehe, die sich vertieft, ein Kind unterwegs, Verwandte, die näher rücken. Pflegen Sie diese Bande behutsam.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="61"/>
        <source>Named for Tyr, the god who laid his right hand in the jaws of the wolf Fenrir as a pledge and lost it when the beast was bound, Tiwaz is the warrior&apos;s rune. It stands for honour, duty and a just fight. Here it promises the aid of a strong man, perhaps a mentor, an advocate or a steadfast friend, who will stand at your side in a contest.</source>
        <translation>Benannt nach Tyr, dem Gott, der seine rechte Hand als Pfand in den Rachen des Wolfes Fenrir legte und sie verlor, als das Untier gefesselt wurde, ist Tiwaz die Rune des Kriegers. Sie steht für Ehre, Pflicht und gerechten Kampf. Hier verheißt sie die Hilfe eines starken Mannes, etwa eines Mentors, Anwalts oder treuen Freundes, der Ihnen im Streit beisteht.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="68"/>
        <source>Of all the trees of the north the yew lives longest, and its supple wood made the finest longbows; Eihwaz is its rune. Old lore sets it at the world&apos;s axis, reaching from the roots of death to the crown of life. Its message is plainly favourable: the way is clear, and the plan you have weighed so long may go ahead. Hold to it with the yew&apos;s endurance.</source>
        <translation>Von allen Bäumen des Nordens lebt die Eibe am längsten, und aus ihrem biegsamen Holz wurden die besten Langbögen; Eihwaz ist ihre Rune. Alte Lehre setzt sie an die Achse der Welt, von den Wurzeln des Todes bis zur Krone des Lebens. Ihre Botschaft ist eindeutig günstig: Der Weg ist frei, und der lange erwogene Plan kann anlaufen. Halten Sie mit der Ausdauer der Eibe daran fest.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="75"/>
        <source>Raidho means riding, and it is bound to the wagon wheel that turns again and again along the road. It is the rune of the wheel of life, of the cycles that bring spring after winter and homecoming after departure. With Raidho as your stone, notice the rhythms of your days: which habits carry you forward and which only deepen the rut. One chapter closes so that the next can open. Journeys are favoured, and things fall into place when you keep pace.</source>
        <translation>Raidho bedeutet Reiten und ist an das Wagenrad gebunden, das sich auf der Straße wieder und wieder dreht. Es ist die Rune des Lebensrades, der Kreisläufe, die Frühling nach Winter und Heimkehr nach Aufbruch bringen. Ist Raidho Ihr Stein, achten Sie auf den Takt Ihrer Tage: welche Gewohnheiten Sie voranbringen und welche nur die Furche vertiefen. Ein Kapitel endet, damit das nächste beginnen kann. Reisen stehen unter gutem Stern, und alles fügt sich, wenn Sie Schritt halten.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="84"/>
        <source>Shaped like two sticks crossed to kindle fire by friction, Nauthiz is the rune of need, hardship and constraint. It warns of trouble ahead: delay, shortage, or an unwanted burden. Meet it calmly. Spend carefully, save your strength, and remember that need first taught people to make fire.</source>
        <translation>Geformt wie zwei gekreuzte Hölzer, die durch Reibung Feuer entfachen, ist Nauthiz die Rune von Not, Mühsal und Zwang. Sie warnt vor Hindernissen: Verzug, Mangel oder einer ungewollten Last. Nehmen Sie es gelassen. Sparen Sie, schonen Sie Ihre Kräfte und bedenken Sie: Die Not lehrte die Menschen das Feuermachen.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="91"/>
        <source>Hail can fall from a clear summer sky and flatten a field of barley in minutes, and Hagalaz is its rune. It speaks of disruption from outside, of order smashed by forces no one commands: the careful plan upset, the settled routine scattered. Cursing the storm changes nothing. Yet the old rune poem calls hail the whitest of grains, for it melts into water that feeds the soil it struck. What Hagalaz tears down clears ground for something sounder.</source>
        <translation>Hagel kann aus heiterem Sommerhimmel fallen und in Minuten ein Gerstenfeld niederwalzen, und Hagalaz ist seine Rune. Sie spricht von Störung von außen, von Ordnung, zerschlagen von Kräften, die niemand lenkt: der sorgfältige Plan durchkreuzt, der gewohnte Alltag zerstreut. Den Sturm zu verfluchen ändert nichts. Doch das alte Runengedicht nennt den Hagel das weißeste Korn, denn er schmilzt zu Wasser, das den Boden nährt, den er traf. Was Hagalaz einreißt, schafft Raum für Besseres.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="100"/>
        <source>Gebo is the gift, written as two plain strokes crossing. Among the Norse no gift was ever free: it forged a bond and called for another in return, so friendships, alliances and marriages were woven out of exchange. The rune speaks of partnership and of generosity flowing both ways. Give your time and care without keeping accounts, and accept help gracefully, since a refused gift can wound as deeply as a withheld one.</source>
        <translation>Gebo ist die Gabe, geschrieben als zwei schlichte, gekreuzte Striche. Bei den Nordleuten war kein Geschenk umsonst: Es knüpfte ein Band und forderte eine Gegengabe, und so wuchsen Freundschaften, Bündnisse und Ehen aus dem Austausch. Die Rune spricht von Partnerschaft und Großzügigkeit in beide Richtungen. Schenken Sie Zeit und Zuwendung, ohne aufzurechnen, und nehmen Sie Hilfe dankbar an: Ein abgelehntes Geschenk kann so tief kränken wie ein verweigertes.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="109"/>
        <source>Lightning splits a high stone tower on this card, blowing off its crown and hurling its people down. Sudden upheaval is near, and certainties may crack. Let whatever was built on sand fall, then rebuild on rock.</source>
        <translation>Ein Blitz spaltet auf dieser Karte einen hohen Steinturm, sprengt die Krone ab und wirft die Menschen hinab. Ein jäher Umbruch naht, Gewissheiten können brechen. Lassen Sie auf Sand Gebautes fallen und bauen Sie auf Fels neu.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="115"/>
        <source>Seated between a dark and a light pillar, the High Priestess keeps a scroll of hidden knowledge half concealed in her lap. Your inner voice is unusually clear. When a choice must be made, let intuition lead and reasons follow.</source>
        <translation>Zwischen einer dunklen und einer hellen Säule sitzend, hält die Hohepriesterin eine Rolle geheimen Wissens halb verdeckt im Schoß. Ihre innere Stimme ist ungewöhnlich klar. Steht eine Wahl an, lassen Sie die Intuition führen und die Gründe folgen.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="121"/>
        <source>More than romance is at stake in the Lovers card: it concerns the choices that give a relationship its meaning. Ask what you truly want from the people closest to you, and what you will give. Honest answers will deepen a bond or free you from a hollow one.</source>
        <translation>Bei der Karte der Liebenden geht es um mehr als Romantik: um die Entscheidungen, die einer Beziehung ihren Sinn geben. Fragen Sie sich, was Sie von Ihren Nächsten wirklich wollen und was Sie geben werden. Ehrliche Antworten vertiefen ein Band oder lösen Sie aus einem leeren.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="127"/>
        <source>A winding path runs between two towers under the Moon, while a dog and a wolf howl and a crayfish climbs from the pool. Your intuition is at its height and dreams may carry messages, but moonlight deceives. Launch no new venture; wait for daylight.</source>
        <translation>Unter dem Mond führt ein gewundener Pfad zwischen zwei Türmen hindurch; Hund und Wolf heulen, ein Krebs steigt aus dem Teich. Ihre Intuition ist hellwach, Träume tragen vielleicht Botschaften, doch Mondlicht trügt. Beginnen Sie nichts Neues; warten Sie auf den Tag.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="133"/>
        <source>On the Strength card a woman closes the jaws of a lion with her bare hands, calmly and without fear. It speaks of courage and will power rather than force. Do not let small irritations wear you down; keep your eyes on the big picture and the distant goal. A steady heart will tame what effort alone never could.</source>
        <translation>Auf der Karte der Kraft schließt eine Frau mit bloßen Händen das Maul eines Löwen, ruhig und ohne Furcht. Sie spricht von Mut und Willenskraft statt von Gewalt. Lassen Sie sich von kleinen Ärgernissen nicht zermürben; behalten Sie das große Ganze und das ferne Ziel im Blick. Ein festes Herz zähmt, was bloße Mühe nie vermocht hätte.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="140"/>
        <source>The Empress rests on a cushioned throne amid ripening wheat, the very image of plenty. She reminds you that the decisions are in your own hands, nobody else&apos;s. Take risks if you must, but calculated ones, with the harvest firmly in view.</source>
        <translation>Die Herrscherin ruht auf einem gepolsterten Thron inmitten reifenden Weizens, ein Bild der Fülle. Sie erinnert Sie daran, dass die Entscheidungen allein in Ihren Händen liegen. Wagen Sie, wenn nötig, etwas, doch mit Bedacht und die Ernte fest im Blick.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="146"/>
        <source>With an upright sword in one hand and level scales in the other, Justice weighs every claim. Legal matters, contracts and disputes may turn your way if you have dealt honestly. Seek a balanced life of work, rest and love.</source>
        <translation>Das Schwert aufrecht in der einen Hand, die Waage im Lot in der anderen, wägt die Gerechtigkeit jeden Anspruch. Rechtssachen, Verträge und Streit können gut für Sie ausgehen, wenn Sie redlich waren. Suchen Sie die Balance von Arbeit, Ruhe und Liebe.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="152"/>
        <source>Suspended upside down from a living tree, the Hanged Man looks serene, a halo about his head. He has chosen to let go. The card invites you to rise above the material world, to pause and look from a new angle; what seems a sacrifice may bring a deeper insight.</source>
        <translation>Kopfüber an einem lebenden Baum hängend, wirkt der Gehängte gelassen, einen Heiligenschein ums Haupt. Er hat beschlossen loszulassen. Die Karte lädt Sie ein, sich über das Materielle zu erheben, innezuhalten und neu hinzusehen; was wie ein Opfer scheint, bringt oft tiefere Einsicht.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="158"/>
        <source>The Hierophant guards tradition, ritual and social rank. You may feel torn between what society expects of you and what you privately believe. Respect custom, but never sell your convictions for status.</source>
        <translation>Der Hierophant hütet Tradition, Ritus und Rang. Sie stehen vielleicht zwischen dem, was die Gesellschaft erwartet, und Ihrem Glauben. Achten Sie den Brauch, doch verkaufen Sie Ihre Überzeugungen nie für Ansehen.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="164"/>
        <source>Two figures stand loosely chained to the Devil&apos;s pedestal, bonds they could slip at will. He is the dark side: greed, craving, the pull of easy comfort. Beware of materialistic decisions made from fear; what seems to bind you may be a choice.</source>
        <translation>Zwei Gestalten hängen lose an Ketten am Sockel des Teufels; sie könnten sie jederzeit abstreifen. Er ist die dunkle Seite: Gier, Begierde, der Sog der Bequemlichkeit. Hüten Sie sich vor materiellen Entscheidungen aus Angst; was Sie zu binden scheint, kann eine Wahl sein.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="170"/>
        <source>A dancer framed by a laurel wreath fills the World card, the figure of completion and wholeness. It asks for trust, in yourself and in those who have earned it. Before you commit, weigh both sides of the question fairly and calmly; then the circle will close well.</source>
        <translation>Eine Tänzerin in einem Lorbeerkranz füllt die Karte der Welt, das Bild von Vollendung und Ganzheit. Sie verlangt Vertrauen, in sich selbst und in jene, die es verdient haben. Bevor Sie sich festlegen, wägen Sie beide Seiten der Frage fair und ruhig ab; dann schließt sich der Kreis gut.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="178"/>
        <source>Called both the thorn rune and the troll rune, Thurisaz takes its name from the thurses, the giants of Norse myth, powers of frost and fire that the gods held at bay. Its shape is a thorn on a stem, and some see in it the hammer of Thor, who defended Midgard against those same giants. The rune stands for the balance between life and death: the thorn that draws blood also guards the rose, and the force that can wreck a house can also defend its gate. When Thurisaz is your stone, you hold that double edge. Act decisively, but think before you strike, because what you break in haste may be what you needed. Used with purpose, it clears every obstacle from your path.</source>
        <translation>Dornrune und Trollrune zugleich genannt, hat Thurisaz ihren Namen von den Thursen, den Riesen der nordischen Sage, Mächten aus Frost und Feuer, die die Götter in Schach hielten. Ihre Form ist ein Dorn am Stiel, und manche sehen darin den Hammer Thors, der Midgard gegen eben diese Riesen verteidigte. Die Rune steht für das Gleichgewicht zwischen Leben und Tod: Der Dorn, der Blut zieht, schützt auch die Rose, und die Kraft, die ein Haus zerstören kann, kann auch sein Tor verteidigen. Ist Thurisaz Ihr Stein, führen Sie diese zweischneidige Klinge. Handeln Sie entschlossen, doch denken Sie, bevor Sie zuschlagen, denn was Sie in Eile zerbrechen, könnte Ihnen fehlen. Mit Bedacht geführt, räumt sie jedes Hindernis aus Ihrem Weg.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="189"/>
        <source>Ansuz means god or deity, and it is the rune of Odin, who hung nine nights on the world tree to win the runes and the gift of poetry. It is also the rune of the mouth and of breath, of the word spoken and heard. Expect spiritual communication: a meaningful dream, a sign, wise counsel from an elder or a friend. Listen closely and speak with care, for in this season your words carry unusual weight.</source>
        <translation>Ansuz bedeutet Gott oder Gottheit und ist die Rune Odins, der neun Nächte am Weltenbaum hing, um die Runen und die Gabe der Dichtung zu erringen. Sie ist auch die Rune des Mundes und des Atems, des gesprochenen und gehörten Wortes. Erwarten Sie geistige Botschaften: einen bedeutsamen Traum, ein Zeichen, klugen Rat eines Älteren oder Freundes. Hören Sie genau hin und wählen Sie Ihre Worte, denn sie wiegen jetzt besonders schwer.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="197"/>
        <source>A single straight stroke like an icicle hanging from the eaves, Isa is the rune of ice. When it appears, things freeze: plans stall, answers are slow, and feelings may cool between people who were close. Pushing against stagnation only wastes strength, like hacking at a frozen river. Treat the stillness as a season for rest and reflection. Remember too that winter ice bridges the lake, so a path closed in summer may open. The thaw will come.</source>
        <translation>Ein einzelner gerader Strich wie ein Eiszapfen an der Traufe: Isa ist die Rune des Eises. Wo sie erscheint, erstarrt alles: Pläne stocken, Antworten zögern, und zwischen Vertrauten kann es abkühlen. Gegen den Stillstand anzukämpfen vergeudet Kraft, wie auf einen gefrorenen Fluss einzuhacken. Nehmen Sie die Stille als Zeit der Ruhe und Besinnung. Bedenken Sie auch: Wintereis überbrückt den See, so öffnet sich vielleicht ein im Sommer versperrter Weg. Das Tauwetter kommt.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="206"/>
        <source>Harvest and the turning of the year belong to Jera, drawn as two angled halves fitting together. It promises that you will reap what you have sown: patient work will be rewarded in full. The same law cuts both ways, so look honestly at the seed you are planting now. No one can hurry the corn, but it ripens in its time.</source>
        <translation>Ernte und Jahreswende gehören zu Jera, gezeichnet als zwei gewinkelte Hälften, die ineinandergreifen. Sie verheißt, dass Sie ernten, was Sie säten: Geduldige Arbeit wird voll belohnt. Das Gesetz gilt in beide Richtungen; prüfen Sie also ehrlich, was Sie jetzt säen. Niemand kann das Korn zur Eile treiben, doch es reift zu seiner Zeit.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="213"/>
        <source>Mannaz is man, both the single person and the whole human race. The lore tells how the watchful god Heimdall walked among the households and fathered the families of mankind. The rune turns you towards yourself and towards others: know your own worth and limits, and work alongside the people around you.</source>
        <translation>Mannaz ist der Mensch, der Einzelne wie das ganze Menschengeschlecht. Die Überlieferung erzählt, wie der wachsame Gott Heimdall von Hof zu Hof zog und die Geschlechter der Menschen zeugte. Die Rune wendet Sie sich selbst und den anderen zu: Erkennen Sie Ihren Wert und Ihre Grenzen, und arbeiten Sie mit den Menschen um Sie herum.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="220"/>
        <source>The dice cup and the lot drawn from the box are the images of Perthro, the rune of chance and of the mysteries kept by the Norns who weave every fate. It heralds a sudden dash of luck: an unexpected win, a chance meeting, a door that opens without warning. Fortune favours the prepared, so stay alert and ready to act. Never stake what you cannot afford to lose.</source>
        <translation>Würfelbecher und gezogenes Los sind die Bilder von Perthro, der Rune des Zufalls und der Geheimnisse der Nornen, die jedes Schicksal weben. Sie kündigt plötzliches Glück an: einen unverhofften Gewinn, eine zufällige Begegnung, eine Tür, die unerwartet aufgeht. Das Glück hilft den Vorbereiteten: Bleiben Sie wach und bereit. Setzen Sie nie, was Sie nicht verlieren können.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="231"/>
        <source>The Emperor sits on a stone throne carved with rams&apos; heads, the ruler who turns chaos into order. He asks you to organise your affairs and to plan each action well before you take it.Competition brings out your best; authority sits well on you, and wealth gathered with discipline makes for stability.</source>
        <extracomment>Keep the two halves joined with no blank after the full stop, as in the English.</extracomment>
        <translation>Der Herrscher sitzt auf einem Steinthron mit Widderköpfen, der Regent, der Chaos in Ordnung verwandelt. Er bittet Sie, Ihre Angelegenheiten zu ordnen und jeden Schritt gut zu planen, bevor Sie ihn tun.Wettbewerb bringt Ihr Bestes hervor; Autorität steht Ihnen gut, und mit Disziplin erworbener Wohlstand schafft Beständigkeit.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="239"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end.</source>
        <translation>Zwei Sphingen, eine schwarze und eine weiße, ziehen den Sieger im Wagen, jede in eine andere Richtung. Der Erfolg kommt bald, doch nur zu denen, die durchhalten. Halten Sie die Zügel fest, bändigen Sie die Gegenkräfte und bleiben Sie bis zum Ende auf Kurs.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="247"/>
        <source>Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its own way. Success will come soon, but only to those who persevere. Hold the reins firmly, keep rival forces in check and stay on course to the very end. </source>
        <extracomment>The Chariot text once more: translate it the same way and keep the one trailing blank.</extracomment>
        <translation>Zwei Sphingen, eine schwarze und eine weiße, ziehen den Sieger im Wagen, jede in eine andere Richtung. Der Erfolg kommt bald, doch nur zu denen, die durchhalten. Halten Sie die Zügel fest, bändigen Sie die Gegenkräfte und bleiben Sie bis zum Ende auf Kurs. </translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="253"/>
        <source>Beneath eight bright stars a kneeling woman pours water onto the land and into a pool. This is the Star, and after the storm it brings hope. Inspiration flows freely now; let it renew you. Balance giving and receiving, and trust that healing is under way.</source>
        <translation>Unter acht hellen Sternen gießt eine kniende Frau Wasser aufs Land und in einen Teich. Das ist der Stern, und nach dem Sturm bringt er Hoffnung. Die Inspiration fließt frei; lassen Sie sich erneuern. Halten Sie Geben und Nehmen in der Waage; die Heilung ist schon unterwegs.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="259"/>
        <source>A child rides a white horse before a wall of sunflowers under the blazing Sun. Enthusiasm and vitality are yours to spend. The hard work you have put in will bear fruit soon, so bask in the warmth and share it generously.</source>
        <translation>Ein Kind reitet unter der strahlenden Sonne auf einem Schimmel vor einer Mauer aus Sonnenblumen. Begeisterung und Lebenskraft haben Sie reichlich. Ihre harte Arbeit trägt bald Früchte, also genießen Sie die Wärme und teilen Sie sie großzügig.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="265"/>
        <source>One hand raised to the sky, the other pointing to the earth, the Magician stands before the tools of every suit. Your personality is strong, your will is sharply focused and your means are ready. Begin that new project now; it has every chance of success.</source>
        <translation>Eine Hand zum Himmel erhoben, die andere zur Erde weisend, steht der Magier vor den Werkzeugen aller vier Farben. Ihre Persönlichkeit ist stark, Ihr Wille scharf gebündelt, Ihre Mittel sind bereit. Beginnen Sie das neue Vorhaben jetzt; es hat alle Aussicht auf Erfolg.</translation>
    </message>
    <message>
        <location filename="../engine/paragraphs.h" line="271"/>
        <source>The Wheel of Fortune turns without rest, lifting some and lowering others. Destiny is shifting in your favour, and special gains may arrive when least expected. Welcome the change and ride it.</source>
        <translation>Das Rad des Schicksals dreht sich rastlos, hebt die einen und senkt die anderen. Das Geschick wendet sich Ihnen zu, und unverhoffte Gewinne können kommen. Begrüßen Sie den Wandel und lassen Sie sich tragen.</translation>
    </message>
</context>
<context>
    <name>orv::Planets</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="58"/>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="59"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="60"/>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="61"/>
        <source>The Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="62"/>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="63"/>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="64"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="65"/>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="66"/>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="67"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
</context>
<context>
    <name>orv::TarotCards</name>
    <message>
        <location filename="../engine/signprofile.cpp" line="204"/>
        <source>Emperor</source>
        <translation>Der Herrscher</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="205"/>
        <source>Chariot</source>
        <translation>Der Wagen</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="208"/>
        <source>Star</source>
        <translation>Der Stern</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="209"/>
        <source>Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="210"/>
        <source>Magician</source>
        <translation>Der Magier</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="211"/>
        <source>Wheel Of Fortune</source>
        <translation>Das Rad des Schicksals</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="215"/>
        <source>Tower</source>
        <translation>Der Turm</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="216"/>
        <source>High Priestess</source>
        <translation>Die Hohepriesterin</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="218"/>
        <source>Lovers</source>
        <translation>Die Liebenden</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="219"/>
        <source>Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="220"/>
        <source>Strength</source>
        <translation>Die Kraft</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="221"/>
        <source>Empress</source>
        <translation>Die Herrscherin</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="222"/>
        <source>Justice</source>
        <translation>Die Gerechtigkeit</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="223"/>
        <source>Hanged Man</source>
        <translation>Der Gehängte</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="224"/>
        <source>Hierophant</source>
        <translation>Der Hierophant</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="225"/>
        <source>Devil</source>
        <translation>Der Teufel</translation>
    </message>
    <message>
        <location filename="../engine/signprofile.cpp" line="226"/>
        <source>World</source>
        <translation>Die Welt</translation>
    </message>
</context>
</TS>
