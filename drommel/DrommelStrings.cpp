/*
 * Supplies Drommel's texts as one table that joins the shell's strings with the game's own
 * entries. German texts count from 1000 and English ones from 5000, so one offset finds the same
 * text in both languages: offset 93 gives 1093 and 5093, the message about the locked pile. Code
 * adds such an offset to the language base, so an entry cannot be renumbered without changing the
 * constant that names it. Numbers such as 128, 32771 and 57344 lie outside this scheme and have
 * one entry each.
 */
#include "drommel/DrommelStrings.h"

#include "shell/ShellStrings.h"

// The table is built on the first call, which is also when ShellStrings is called, and each later
// call returns the same object. C++ makes other threads wait while a local static is being
// initialised, so simultaneous first calls still build it once. The reference stays good until the
// program exits.
const CStringTable& DrommelStrings()
{
    // Some texts are halves of one sentence with a name between them, such as 1094 and 1095, and
    // have to be reworded together. Texts 5086 and 5087 spell out number ranges, so they must
    // change along with the limits they describe. An ampersand, as in "&Help", marks the key that
    // reaches the control. The backslashes in the row of question marks in 5112 keep two of them
    // and the bracket from being read as a trigraph for "]".
    static const CStringTable table{ShellStrings(), {
        // document template title
        {128, "Dm"},
        // settings sheet help button
        {5018, "&Help"},
        // card-back and info dialogs
        {5029, "Choose cardback"},
        {1032, "Info über Drommel"},
        {5032, "About Drumble"},
        // ranking list dialog
        {1037, "Der beste Drommel-Spieler aller Zeiten ist:"},
        {5037, "The very best Drumble-player of all times is:"},
        {5038, "Also not badly played "},
        {5040, "Rank 4 goes to"},
        // rules page check boxes
        {1050, "Pik-Neun sperrt den Stapel"},
        {5050, "Spade Nine blocks the deck"},
        {1051, "Kreuz-Neun bringt Punktabzug"},
        {5051, "Club Nine brings deduction of score"},
        {1053, "Runde beenden, wenn ein Spieler alle Karten abgelegt hat"},
        {5053, "Round ends, if a player has laid down all his cards"},
        // results dialog
        {5057, "The winner of this game is:"},
        // sound page
        {5067, "Sound playback (&WAV)"},
        {5068, "Music playback (&MIDI)"},
        {5069, "MIDI file to be played off"},
        // players dialog
        {5070, "players"},
        {5076, "Handled by computer"},
        // configuration file
        {5083, "The configuration file could not be read. \n\nTherefore a new one with standard settings will be created."},
        {5084, "The configuration file could not be written.\n\nPlease check if the data medium is writeprotected or not."},
        // settings page range checks
        {5086, "In 'Cards per player' only a number between 3 and 6 can be inserted "},
        {5087, "In 'Processing Time' only a number between 200 and 9999 can be inserted"},
        // round flow
        {5088, "Cards will be dealt."},
        // turn rules and the nines
        {1092, "Bitte legen Sie eine Karte, deren Farbe oder Wert zu der Karte auf dem Stapel paßt."},
        {5092, "Please lay down a card, whose color or value matches the card on the deck."},
        {1093, "Es liegt eine Pik Neun auf dem Stapel!\n\nDadurch wird der Stapel so lange gesperrt, bis ihn jemand mit einer Roten Neun wieder freigibt.\n\nLegen Sie bitte eine Rote Neun oder ziehen Sie eine Karte."},
        {5093, "A Spade Nine is on top of the deck.\n\nThe deck will be closed off, until someone can unblock it with a red Nine..\n\nPlease lay a red Nine or draw a card."},
        {1094, "Punkte werden"},
        {5094, "points will be deducted from "},
        {1095, "abgezogen, weil auf eine Kreuz-Neun keine Rote Neun gelegt wurde."},
        {5095, "'s account, because no Red Nine was laid on a Clubs Nine."},
        {1097, "ACHTUNG: Kreuz Neun"},
        {5097, "Attention: Clubs Nine"},
        {1098, "Rote Neun kann auf jede Karte gelegt werden"},
        {5098, "Red Nine can be laid on every card."},
        {1099, "Stapel gesperrt"},
        {5099, "Deck blocked"},
        // computer busy
        {1100, "Bitte seien Sie so nett und lassen Ihren Computer noch fertig spielen..."},
        {5100, "Please be kind enough to let your computer finish this move before choosing this function."},
        // draw pile exhausted
        {1101, "Es sind alle Karten ausgelegt. Am besten starten Sie ein neues Spiel."},
        {5101, "All cards are laid out. Please start a new game."},
        // end of round, ranking file and end of game
        {1110, "Es sieht so aus, als wäre diese Runde für "},
        {5110, "It seems as if this round was not very successful for"},
        {1111, "nicht gerade ein Erfolg gewesen. Na ja, die nächste wird's bestimmt..."},
        {5111, "Maybe better luck next time..."},
        {5112, "No new high score list could be created (write protection ?\?\?)\n\nTherefore this function was suspended."},
        {5113, "The high score list could not be found, a new one will be created."},
        // command questions
        {5117, "By calling this function a new game will be started.\n\nWould you like to do that?"},
        {5118, "Would you like to reset the ranking for the newly selected players?"},
        {5119, "The background music couldn't be played. Probably you have stated a invalid Midifile."},
        {1121, "Bitte starten Sie Drommel erneut, um die neue Sprache anzuzeigen."},
        {5121, "Please start Drumble once again, in order to display the new language."},
        // settings sheet tabs
        {1137, "Einstellungen"},
        {5137, "Settings"},
        {1138, "Regeln"},
        {5138, "Rules"},
        // settings page: card speed
        {1139, "Geschwindigkeit der Karten:"},
        {5139, "Speed of the cards"},
        // seat panel
        {1140, "Am Zug"},
        {5140, "Your turn"},
        // settings page: card speeds
        {1141, "Langsam"},
        {5141, "Slow"},
        {1142, "Mittel"},
        {5142, "Medium"},
        {1143, "Schnell"},
        {5143, "Fast"},
        // menus: prompt\ntooltip
        {32771, "Neues Spiel\nNeues Spiel"},
        {32774, "Einstellungen\nEinstellungen"},
        {32778, "Rangliste\nRangliste"},
        {32780, "Handbuch lesen\nHandbuch"},
        // application title and idle text
        {57344, "Dm"},
        {57345, "Bereit"}
    }};
    return table;
}
