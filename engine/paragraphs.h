// The prose of a reading: what the user reads about each rune stone and tarot card.
// The English is plain ASCII so it looks the same in every widget, report and saved file;
// the other languages come from the catalogues (see shownText in signprofile.h).
#pragma once

#include <QtGlobal>

namespace orv::paragraphs {

// Rune stones of the sun signs.
// The Frey and Freya line sits below the rest, after a CR LF.
//: The CR LF before the sentence on Frey and Freya is a line break; keep it there.
inline constexpr char kFehu[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Fehu is the first stave of the old rune row, and its name means cattle. To the people who "
    "carved it, a herd was wealth that walked: it gave milk, hides and meat, it could be "
    "traded for land, and a tribe with sound beasts in the byre came safely through the "
    "winter. Drawn for you, Fehu promises material gain that is earned and keeps growing: a "
    "rise in pay, goods gathered in, old debts settled. Tend your means as a good herdsman "
    "tends his stock, and they will multiply."
    "\r\n"
    "The rune also belongs to Frey and his twin sister Freya, keepers of the fruitful earth, "
    "so it is read as an omen of fertility.");

// Like every text here, the literal is both the English the program shows and the key that the
// translation catalogues are matched on, so even a changed comma leaves the existing translations
// unmatched until they are updated.
inline constexpr char kUruz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Taller at the shoulder than a man and never tamed, the aurochs was the great wild ox of "
    "the northern forests, and Uruz is its rune. A young hunter who brought one down won his "
    "place among the men, and its silver-rimmed horns were passed round at feasts. That raw "
    "power now stands behind you: health returning after illness, stamina for a long task, the "
    "nerve to hold your ground while others give way. Yet the beast that charges blindly ends "
    "in the pit trap. Aim your force at one worthy goal.");

// The compiler joins the adjacent literals inside the macro into one string, so the source line
// breaks add no blanks; each piece but the last ends with its own space.
inline constexpr char kEhwaz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Ehwaz is the horse, the loyal partner that bore the Norse rider across land and sea. Its "
    "appearance foretells change that carries you forward: a move to a new home, a transfer to "
    "another town, a journey you have long put off. Saddle up.");

// Being an inline constexpr array in a header, it is one object shared by every file that includes
// this header. The compiler sizes it to the text plus its terminating zero.
inline constexpr char kAlgiz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Drawn like the spread antlers of an elk, or a hand raised to ward off a blow, Algiz is "
    "the foremost rune of defence. It sets a shield between you and harm, turning aside envy, "
    "spite and the evil eye. While it guards you, heed your instincts about people: a door "
    "that feels wrong is best left shut.");

// QT_TRANSLATE_NOOP leaves the literal unchanged at run time. It only lets lupdate find the text
// under the context orv::Paragraphs, and a later translate call must pass that same context to
// find its translation.
inline constexpr char kWunjo[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Wunjo is the happiness rune, the bright stave of joy and good company, shaped like a "
    "pennant fluttering above a hall. Good news is on its way: a letter you have hoped for, a "
    "quarrel mended, a success shared with friends. Households settle into harmony. Enjoy the "
    "season without waiting for the catch, and spread your gladness.");

// Berkano sits sixth here, as berkano does in the stone list of imagecatalog.cpp. The twelve
// sun-sign stone texts keep that list's order, from fehu to gebo.
inline constexpr char kBerkano[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "The birch is the first tree to put out green leaves in the northern woods after winter, "
    "and its pale bark once lined cradles; Berkano is its rune. It speaks of growth among "
    "those you love: a marriage deepening, a child on the way, relatives drawing closer. "
    "Nurture these ties gently.");

// The apostrophe in warrior's is the plain ASCII one. A typographic quote pasted in here would
// also change the key the catalogues store for this text.
inline constexpr char kTiwaz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Named for Tyr, the god who laid his right hand in the jaws of the wolf Fenrir as a pledge "
    "and lost it when the beast was bound, Tiwaz is the warrior's rune. It stands for honour, "
    "duty and a just fight. Here it promises the aid of a strong man, perhaps a mentor, an "
    "advocate or a steadfast friend, who will stand at your side in a contest.");

// Any edit to the wording, spacing or punctuation changes the source text, so the catalogues must
// be regenerated and the entry translated again, or the old translation no longer matches.
inline constexpr char kEihwaz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Of all the trees of the north the yew lives longest, and its supple wood made the finest "
    "longbows; Eihwaz is its rune. Old lore sets it at the world's axis, reaching from the "
    "roots of death to the crown of life. Its message is plainly favourable: the way is clear, "
    "and the plan you have weighed so long may go ahead. Hold to it with the yew's endurance.");

// Unlike kFehu, this paragraph holds no CR LF, so it reaches the reader as a single block. Adding
// a break would call for a translator note like kFehu's.
inline constexpr char kRaidho[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Raidho means riding, and it is bound to the wagon wheel that turns again and again along "
    "the road. It is the rune of the wheel of life, of the cycles that bring spring after "
    "winter and homecoming after departure. With Raidho as your stone, notice the rhythms of "
    "your days: which habits carry you forward and which only deepen the rut. One chapter "
    "closes so that the next can open. Journeys are favoured, and things fall into place when "
    "you keep pace.");

// Nauthiz is tenth both here and in the stone image list, which keeps the pairing of text and
// picture easy to check by position.
inline constexpr char kNauthiz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Shaped like two sticks crossed to kindle fire by friction, Nauthiz is the rune of need, "
    "hardship and constraint. It warns of trouble ahead: delay, shortage, or an unwanted "
    "burden. Meet it calmly. Spend carefully, save your strength, and remember that need first "
    "taught people to make fire.");

// The rune poem remark and the closing sentence are part of the same source string. Splitting them
// into two constants would create two new catalogue entries and leave the current one unmatched.
inline constexpr char kHagalaz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Hail can fall from a clear summer sky and flatten a field of barley in minutes, and "
    "Hagalaz is its rune. It speaks of disruption from outside, of order smashed by forces no "
    "one commands: the careful plan upset, the settled routine scattered. Cursing the storm "
    "changes nothing. Yet the old rune poem calls hail the whitest of grains, for it melts "
    "into water that feeds the soil it struck. What Hagalaz tears down clears ground for "
    "something sounder.");

// Gebo is the last of the twelve sun-sign stones, matching gebo at position 12 of the stone list,
// which picture() and imageKey() address by 1-based index from 1 to 12.
inline constexpr char kGebo[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Gebo is the gift, written as two plain strokes crossing. Among the Norse no gift was ever "
    "free: it forged a bond and called for another in return, so friendships, alliances and "
    "marriages were woven out of exchange. The rune speaks of partnership and of generosity "
    "flowing both ways. Give your time and care without keeping accounts, and accept help "
    "gracefully, since a refused gift can wound as deeply as a withheld one.");

// Tarot cards of the sun signs. Gemini and Pisces share the Lovers.
inline constexpr char kTower[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Lightning splits a high stone tower on this card, blowing off its crown and hurling its "
    "people down. Sudden upheaval is near, and certainties may crack. Let whatever was built "
    "on sand fall, then rebuild on rock.");

// There are eleven sun-sign tarot texts, one fewer than the signs, because one card serves two
// signs. Together with the six distinct planet cards below, they make the seventeen cards of the
// tarot image list.
inline constexpr char kHighPriestess[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Seated between a dark and a light pillar, the High Priestess keeps a scroll of hidden "
    "knowledge half concealed in her lap. Your inner voice is unusually clear. When a choice "
    "must be made, let intuition lead and reasons follow.");

// One text for two signs means one catalogue entry and one translation. A sign-specific wording
// would need a second constant with different source text, since identical source strings in one
// context share a single entry.
inline constexpr char kLovers[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "More than romance is at stake in the Lovers card: it concerns the choices that give a "
    "relationship its meaning. Ask what you truly want from the people closest to you, and "
    "what you will give. Honest answers will deepen a bond or free you from a hollow one.");

// The order of the card texts in this file does not follow the tarot image list, which runs from
// 1Chariot to 17World by the number in each file name.
inline constexpr char kMoon[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "A winding path runs between two towers under the Moon, while a dog and a wolf howl and a "
    "crayfish climbs from the pool. Your intuition is at its height and dreams may carry "
    "messages, but moonlight deceives. Launch no new venture; wait for daylight.");

// Each sentence boundary here carries one blank inside the literal, unlike kEmperor's joined
// halves, so translators see ordinary spacing.
inline constexpr char kStrength[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "On the Strength card a woman closes the jaws of a lion with her bare hands, calmly and "
    "without fear. It speaks of courage and will power rather than force. Do not let small "
    "irritations wear you down; keep your eyes on the big picture and the distant goal. A "
    "steady heart will tame what effort alone never could.");

// The Empress and the Emperor are different cards and different constants. This one belongs to the
// sun-sign group and kEmperor to the planet group, both under the same translation context.
inline constexpr char kEmpress[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "The Empress rests on a cushioned throne amid ripening wheat, the very image of plenty. "
    "She reminds you that the decisions are in your own hands, nobody else's. Take risks if "
    "you must, but calculated ones, with the harvest firmly in view.");

// The three sentences run across three pieces whose boundaries fall mid-sentence, so rejoining the
// pieces by hand must keep each trailing blank.
inline constexpr char kJustice[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "With an upright sword in one hand and level scales in the other, Justice weighs every "
    "claim. Legal matters, contracts and disputes may turn your way if you have dealt "
    "honestly. Seek a balanced life of work, rest and love.");

// The constant's name is not part of the catalogue entry, which holds only the context and the
// text. Renaming the constant leaves the translations intact; changing the text does not.
inline constexpr char kHangedMan[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Suspended upside down from a living tree, the Hanged Man looks serene, a halo about his "
    "head. He has chosen to let go. The card invites you to rise above the material world, to "
    "pause and look from a new angle; what seems a sacrifice may bring a deeper insight.");

// The paragraph spans three literals that break mid-sentence. The last piece carries no trailing
// blank, so the paragraph ends on its full stop.
inline constexpr char kHierophant[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "The Hierophant guards tradition, ritual and social rank. You may feel torn between what "
    "society expects of you and what you privately believe. Respect custom, but never sell "
    "your convictions for status.");

// The apostrophe in Devil's is ASCII. Like most texts here, this one ends without a trailing
// blank, so any text appended after it needs its own separator.
inline constexpr char kDevil[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Two figures stand loosely chained to the Devil's pedestal, bonds they could slip at will. "
    "He is the dark side: greed, craving, the pull of easy comfort. Beware of materialistic "
    "decisions made from fear; what seems to bind you may be a choice.");

// The final piece holds only the word well and its full stop. It joins onto the blank that ends
// the previous piece, giving one unbroken sentence.
inline constexpr char kWorld[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "A dancer framed by a laurel wreath fills the World card, the figure of completion and "
    "wholeness. It asks for trust, in yourself and in those who have earned it. Before you "
    "commit, weigh both sides of the question fairly and calmly; then the circle will close "
    "well.");

// Rune stones of the favourable planets.
inline constexpr char kThurisaz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Called both the thorn rune and the troll rune, Thurisaz takes its name from the thurses, "
    "the giants of Norse myth, powers of frost and fire that the gods held at bay. Its shape "
    "is a thorn on a stem, and some see in it the hammer of Thor, who defended Midgard against "
    "those same giants. The rune stands for the balance between life and death: the thorn that "
    "draws blood also guards the rose, and the force that can wreck a house can also defend "
    "its gate. When Thurisaz is your stone, you hold that double edge. Act decisively, but "
    "think before you strike, because what you break in haste may be what you needed. Used "
    "with purpose, it clears every obstacle from your path.");

// The planet stone texts start with kThurisaz above and then run ansuz, isa, jera, mannaz and
// perthro. That is the order of the planet stone image list, where thurisaz comes last instead.
inline constexpr char kAnsuz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Ansuz means god or deity, and it is the rune of Odin, who hung nine nights on the world "
    "tree to win the runes and the gift of poetry. It is also the rune of the mouth and of "
    "breath, of the word spoken and heard. Expect spiritual communication: a meaningful dream, "
    "a sign, wise counsel from an elder or a friend. Listen closely and speak with care, for "
    "in this season your words carry unusual weight.");

// The text holds no %-placeholders, so translators have only the meaning to keep, and the caller
// needs no QString::arg on the result.
inline constexpr char kIsa[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "A single straight stroke like an icicle hanging from the eaves, Isa is the rune of ice. "
    "When it appears, things freeze: plans stall, answers are slow, and feelings may cool "
    "between people who were close. Pushing against stagnation only wastes strength, like "
    "hacking at a frozen river. Treat the stillness as a season for rest and reflection. "
    "Remember too that winter ice bridges the lake, so a path closed in summer may open. The "
    "thaw will come.");

// Like every constant in this namespace, this is a narrow char array. Its text is ASCII, so
// reading it as Latin-1 or as UTF-8 gives the same characters.
inline constexpr char kJera[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Harvest and the turning of the year belong to Jera, drawn as two angled halves "
    "fitting together. It promises that you will reap what you have sown: patient work will be "
    "rewarded in full. The same law cuts both ways, so look honestly at the seed you are "
    "planting now. No one can hurry the corn, but it ripens in its time.");

// Four sentences span four literal pieces. A translator receives the whole joined paragraph as one
// message and may reorder its sentences.
inline constexpr char kMannaz[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Mannaz is man, both the single person and the whole human race. The lore tells how the "
    "watchful god Heimdall walked among the households and fathered the families of mankind. "
    "The rune turns you towards yourself and towards others: know your own worth and limits, "
    "and work alongside the people around you.");

// Perthro closes the planet stones. With kThurisaz, these make six texts, one for each entry of
// the planet stone image list, which is indexed from 1 to 6.
inline constexpr char kPerthro[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "The dice cup and the lot drawn from the box are the images of Perthro, the rune of chance "
    "and of the mysteries kept by the Norns who weave every fate. It heralds a sudden dash of "
    "luck: an unexpected win, a chance meeting, a door that opens without warning. Fortune "
    "favours the prepared, so stay alert and ready to act. Never stake what you cannot afford "
    "to lose.");

// Tarot cards of the favourable planets.
// The two halves meet with no blank between them; readers have always seen it so.
//: The English joins the two sentences with no blank after the full stop; write the blank
//: your language sets between sentences.
inline constexpr char kEmperor[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "The Emperor sits on a stone throne carved with rams' heads, the ruler who turns chaos "
    "into order. He asks you to organise your affairs and to plan each action well before you "
    "take it."
    "Competition brings out your best; authority sits well on you, and wealth gathered with "
    "discipline makes for stability.");

// This text must stay byte for byte equal to kChariotVenus without that string's final blank. As
// separate source strings, the two get separate catalogue entries and separate translations.
inline constexpr char kChariot[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its "
    "own way. Success will come soon, but only to those who persevere. Hold the reins firmly, "
    "keep rival forces in check and stay on course to the very end.");

// Venus readings show the Chariot text with one trailing blank; keep it in step with kChariot.
//: The Chariot text once more: translate it the same way and keep the one trailing blank.
inline constexpr char kChariotVenus[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Two sphinxes, one black and one white, draw the victor in the Chariot, each pulling its "
    "own way. Success will come soon, but only to those who persevere. Hold the reins firmly, "
    "keep rival forces in check and stay on course to the very end. ");

// The planet tarot texts cover six cards: Emperor, Chariot, Star, Sun, Magician and Wheel of
// Fortune. kChariotVenus adds a seventh constant but no seventh card.
inline constexpr char kStar[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "Beneath eight bright stars a kneeling woman pours water onto the land and into a pool. "
    "This is the Star, and after the storm it brings hope. Inspiration flows freely now; let "
    "it renew you. Balance giving and receiving, and trust that healing is under way.");

// The full stop of each sentence is followed by one blank inside the literal, unlike in kEmperor.
inline constexpr char kSun[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "A child rides a white horse before a wall of sunflowers under the blazing Sun. Enthusiasm "
    "and vitality are yours to spend. The hard work you have put in will bear fruit soon, so "
    "bask in the warmth and share it generously.");

// Each literal piece but the last ends in a blank, so joining the pieces yields single spaces
// between words. Dropping one would fuse two words in the source text that every language
// translates from.
inline constexpr char kMagician[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "One hand raised to the sky, the other pointing to the earth, the Magician stands before "
    "the tools of every suit. Your personality is strong, your will is sharply focused and "
    "your means are ready. Begin that new project now; it has every chance of success.");

// Wheel of Fortune is sixteenth in the tarot image list, as 16WheelOfFortune.jpg. Its text ends on
// a full stop with no trailing blank.
inline constexpr char kWheelOfFortune[] = QT_TRANSLATE_NOOP(
    "orv::Paragraphs",
    "The Wheel of Fortune turns without rest, lifting some and lowering others. Destiny is "
    "shifting in your favour, and special gains may arrive when least expected. Welcome the "
    "change and ride it.");

} // namespace orv::paragraphs
