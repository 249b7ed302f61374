/*
 * Adds Zim's own texts to those of the shell and hands out the joined table, in which a text is
 * found by its number. For the dialog and message texts that number is a language base plus an
 * offset: 1000 for German and 5000 for English, so offset 49 names the same rule in 1049 and 5049.
 * Code can thus hold just the offset, as the rules page does with 49 to 53, and leave the language
 * to the base. Menu prompts, the document title and the application texts have numbers outside
 * this scheme.
 */
#include "zim/ZimStrings.h"

#include "shell/ShellStrings.h"

// A text entered in both languages needs numbers exactly 4000 apart; moving one alone breaks the
// pair. Some English texts stand in this list without a German partner, such as 5029 and 5057, so
// a gap here does not show that an offset is free. The suits run Herz, Karo, Kreuz, Pik in these
// texts, while the suit codes run 1 Karo, 2 Herz, 3 Kreuz, 4 Pik. The status text for suit 1 is
// therefore 1105 and not 1104, and adding the suit code to a fixed number would mix up the two red
// suits.
const CStringTable& ZimStrings()
{
    // Built on the first call, which is also when ShellStrings() is asked; later calls get the
    // same object. Some entries repeat in words what code decides: 5086 says 3 to 6 cards and 5087
    // says 200 to 9999, so a changed range needs a changed text too. Likewise 1096 and 1103 send
    // the player to the menu command Nächster Spieler, so renaming that command means changing
    // them as well. In 5112 the backslashes between the question marks keep them and the bracket
    // from being read as a trigraph, which older C++ turns into a square bracket.
    static const CStringTable table{ShellStrings(), {
        // document template title
        {128, "Zim Zim"},
        // settings sheet help button
        {5018, "Help "},
        // suit-choice dialog
        {1023, "Bube ausgelegt"},
        {5023, "Jack laid out"},
        {1024, "Nächste zu legende Farbe"},
        {5024, "Next color to lay"},
        {1025, "Herz"},
        {5025, "Hearts"},
        {1026, "Karo"},
        {5026, "Diamonds"},
        {1027, "Kreuz"},
        {5027, "Clubs"},
        {1028, "Pik"},
        {5028, "Spades"},
        // card-back and info dialogs
        {5029, "Choose cardback"},
        {1032, "Info über Zim Zim"},
        {5032, "About Zim Zim"},
        // ranking list dialog
        {1037, "Der absolut beste Zim-Spieler aller Zeiten ist:"},
        {5037, "The very best Zim-player of all times is:"},
        {5038, "Also very good played"},
        {5040, "Rank 4 goes to"},
        // rules page check boxes
        {1049, "Nach dem Ziehen einer Karte darf noch eine abgelegt werden"},
        {5049, "After drawing a card, one more may be laid down"},
        {1050, "Auf eine Acht darf man noch eine Acht legen"},
        {5050, "Upon one Eight another Eight may be laid down"},
        {1051, "Einen Buben darf man immer legen (außer bei Sieben und Acht)"},
        {5051, "A Jack always may be laid down (except by Seven and Eight)"},
        {1052, "Auf einen Buben als erste Karte darf man alles legen"},
        {5052, "If the first card is a Jack, any card may be laid down."},
        {1053, "Runde beenden, wenn ein Spieler alle Karten abgelegt hat"},
        {5053, "Round ends, if a player has laid down all his cards"},
        // results dialog
        {5057, "The winner of this game is:"},
        // sound page
        {5067, "&Sound playback (WAV)"},
        {5068, "&Music playback (MIDI)"},
        {5069, "MIDI file to be played off"},
        // players dialog
        {5070, "Select players"},
        {5076, "Handled by computer"},
        // configuration file
        {5083, "The configuration file could not be read. Therefore a new one with standard settings will be created."},
        {5084, "The settings could not be written to your disk. Please check if the data medium is writeprotected or not."},
        // settings page range checks
        {5086, "In 'Cards per Player' only a number between 3 and 6 can be entered "},
        {5087, "In 'Processing Time' only a number between 200 and 9999 can be entered"},
        // round flow
        {5088, "Cards will be dealt..."},
        // turn rules
        {1091, "Sie dürfen keine soeben gezogene Karte gleich wieder ablegen."},
        {5091, "You're not allowed to lay down a card which has only just been drawn."},
        {1092, "Bitte legen Sie eine Karte, deren Farbe oder Wert zu der Karte auf dem Stapel paßt."},
        {5092, "Please lay down a card whose color or value matches the card on the deck."},
        {1093, "Hey, Sie wollen doch nicht etwa schummeln? Ziehen Sie erst so viele Karten, wie notwendig..."},
        {5093, "Hey, do you want to cheat? \n\nDraw only as many cards as necessary..."},
        {1094, "Auf eine Sieben dürfen Sie nur eine Sieben legen.\n\nWenn Sie keine Sieben haben, müssen Sie wohl oder übel ziehen."},
        {5094, "On a Seven only a Seven may be laid.\n\nLike it or not, if you don't have a Seven you have to draw a card."},
        {1095, "Sie dürfen jetzt keine Karten ablegen, da eine Sieben auf dem Stapel liegt und Sie noch Karten ziehen müssen."},
        {5095, "You're not allowed to lay down because a Seven lies on the deck and you still have to draw cards."},
        {1096, "Auf eine Acht dürfen Sie nur eine Acht legen.\n\nWenn Sie keine Acht haben, müssen Sie aussetzen, indem Sie im Menü Spiel die Funktion Nächster Spieler anklicken."},
        {5096, "On an Eight only an Eight may be laid.\n\nIf you have no Eight you have to pause by clicking the function \"Next Player\" in the game menu."},
        {1097, "Es wurde ein Bube abgelegt. Sie müssen jetzt entweder Herz oder einen Buben legen."},
        {5097, "A Jack was laid down.\n\nEither lay Hearts or a Jack."},
        {1098, "Es wurde ein Bube abgelegt. Sie müssen jetzt entweder Karo oder einen Buben legen."},
        {5098, "A Jack was laid down.\n\nEither lay Diamonds or a Jack."},
        {1099, "Es wurde ein Bube abgelegt. Sie müssen jetzt entweder Kreuz oder einen Buben legen."},
        {5099, "A Jack was laid down.\n\nEither lay Clubs or a Jack."},
        {1100, "Es wurde ein Bube abgelegt. Sie müssen jetzt entweder Pik oder einen Buben legen."},
        {5100, "A Jack was laid down.\n\nEither lay Spades or a Jack."},
        {1101, "Es sind alle Karten ausgelegt. Am besten starten Sie ein neues Spiel."},
        {5101, "All cards are laid out. Start a new game please."},
        {1102, "Warum wollen Sie denn mehr Karten ziehen als notwendig?"},
        {5102, "Why do you want to draw more cards than necessary?"},
        {1103, "Es liegt eine Acht auf dem Stapel. Sie dürfen daher keine Karte ziehen, sondern müssen aussetzen, wenn Sie keine Acht haben.\n\nWählen Sie dazu im Menü Spiel die Funktion Nächster Spieler."},
        {5103, "It's an Eight on the deck. If you have no Eight you are not allowed to draw a card, but have to pause. Select therefore in the menu 'Game' the function 'Next Player'."},
        // status pane: wish or cards to draw
        {1104, "Zu legen: Herz"},
        {5104, "To lay: Hearts"},
        {1105, "Zu legen: Karo"},
        {5105, "To lay: Diamonds"},
        {1106, "Zu legen: Kreuz"},
        {5106, "To lay: Clubs"},
        {1107, "Zu legen: Pik"},
        {5107, "To lay: Spades"},
        {1108, "Zu ziehen: "},
        {5108, "To draw: "},
        // end of round and ranking file
        {1110, "Es sieht so aus, als wäre diese Runde für "},
        {5110, "It seems as if this round was not very successful for"},
        {1111, "nicht gerade ein Erfolg gewesen. Na ja, die nächste wird's bestimmt..."},
        {5111, "Maybe better luck next time...."},
        {5112, "No new high score list could be created (write protection ?\?\?)\n\nTherefore this function was suspended."},
        {5113, "The high score list could not be found, a new one will be created."},
        // command questions
        {1116, "Bitte ziehen Sie erst eine Karte."},
        {5116, "Please draw a card first."},
        {5117, "By calling this function a new game will be started.\n\nWould you like to do that?"},
        {5118, "Would you like to reset the high score list for the newly selected players?"},
        {5119, "The background music couldn't be played. Probably you have stated a invalid Midifile."},
        {1121, "Bitte starten Sie Zim Zim erneut, um die neue Sprache anzuzeigen."},
        {5121, "Please start Zim Zim once again, in order to display the new language."},
        // computer busy
        {1137, "Bitte seien Sie so nett und lassen Ihren Rechner fertig spielen, bevor Sie diese Funktion ausführen."},
        {5137, "Please be kind enough to let your computer finish this move before choosing this function."},
        // settings page: card speed
        {1138, "Geschwindigkeit der Karten"},
        {5138, "Speed of the cards"},
        // round flow: first card an eight
        {1139, "Es wurde eine Acht als erste Karte aufgedeckt. Sie müssen daher leider aussetzen."},
        {5139, "There is an Eight on the deck. You have to pause the first round."},
        // settings page: card speeds
        {1140, "Langsam"},
        {5140, "Slow"},
        {1141, "Mittel"},
        {5141, "Medium"},
        {1142, "Schnell"},
        {5142, "Fast"},
        // seat panel
        {1143, "Am Zug"},
        {5143, "Your turn"},
        // settings sheet tabs
        {1144, "Einstellungen"},
        {5144, "Settings"},
        {1145, "Regeln"},
        {5145, "Rules"},
        // menus: prompt\ntooltip
        {32772, "Neues Spiel\nNeues Spiel"},
        {32775, "Einstellungen\nEinstellungen"},
        {32776, "Nächster Spieler\nNächster Spieler"},
        {32777, "Rangliste\nRangliste"},
        {32783, "Handbuch lesen\nHandbuch"},
        {32788, "Next player\nnext player"},
        // application title and idle text
        {57344, "Zim Zim"},
        {57345, " "}
    }};
    // The menu numbers keep no fixed distance between languages: Nächster Spieler is 32776 and
    // Next player 32788, so neither can be worked out from the other. The German end-of-round
    // sentence is split into 1110 and 1111, leaving room for a name between them; the blank at the
    // end of 1110 belongs to the sentence and should survive editing. An & in a label, as in 5067,
    // follows the Windows custom of marking the next letter as the keyboard shortcut.
    return table;
}
