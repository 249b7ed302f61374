/*
 * Builds Quarle's table of texts by number from the shell's strings and the rows listed here. A
 * German text has 1000 plus an offset and its English partner 5000 plus the same offset, so code
 * names just the offset and the language base picks the row: offset 49 of the rules page leads to
 * 1049 or 5049. Rows outside these two ranges, such as 128, 32771 and 57344, have no partner in
 * the other language. Changing an offset therefore means changing both rows and the constant that
 * names it.
 */
#include "quarle/QuarleStrings.h"

#include "shell/ShellStrings.h"

// Some offsets have only an English row in this list, such as 57 with 5057 but no 1057, so look in
// ShellStrings() as well when searching for a text. The naming prompts and the round winner's text
// are parts of sentences: a seat's name goes before them, and EndRound puts the bonus and the word
// for points after the latter. The range messages carry their limits as plain words, 3 to 6 cards
// and 200 to 9999 for the time, so a changed limit has to be changed in the text too.
const CStringTable& QuarleStrings()
{
    static const CStringTable table{ShellStrings(), {
        // document template title
        {128, "Quarle"},
        // settings sheet help button
        {5018, "Help"},
        // naming prompts
        {1023, "darf bestimmen, welche Karte Schlagkarte sein  soll."},
        {5023, "may appoint which card shall be the hitting card"},
        {1024, "darf bestimmen, welche Karte Trumpfkarte sein soll."},
        {5024, "may appoint which card shall be the trump card"},
        // status pane: trump suit
        {1025, "Trumpf ist: Herz"},
        {5025, "Trump is Hearts"},
        {1026, "Trumpf ist: Karo"},
        {5026, "Trump is Diamonds"},
        {1027, "Trumpf ist: Kreuz"},
        {5027, "Trump is Clubs"},
        {1028, "Trumpf ist: Pik"},
        {5028, "Trump is Spades"},
        // card-back and info dialogs
        {5029, "Choose cardback "},
        {1032, "Info über Quarle"},
        {5032, "About Quarle"},
        // ranking list dialog
        {1037, "Der absolut beste Quarle-Spieler aller Zeiten ist:"},
        {5037, "The very best Quarle-player of all times is:"},
        {5038, "Also very good is"},
        {5040, "Rank No. 4 holds"},
        // rules page and card speed label
        {1049, "Auf Trumpf muß Trumpf gelegt werden"},
        {5049, "A trump has to be put on a trump."},
        {1050, "Geschwindigkeit der Karten:"},
        {5050, "Speed of the cards:"},
        {1051, "Punkte für jeden Stich vergeben"},
        {5051, "Give points for each hit"},
        // results dialog
        {5057, "The winner is:"},
        // sound page
        {5067, "Sound playback (&WAV)"},
        {5068, "Music playback (&MIDI)"},
        {5069, "MIDI file to be played back"},
        // players dialog
        {5070, "Players"},
        {5076, "handled by computer"},
        // configuration file
        {5083, "The configuration file could not be read. Therefore a new one with standard values will be created."},
        {5084, "The configuration file could not be written. Please check if the data medium is writeprotected or not."},
        // settings page range checks
        {5086, "In 'Cards per Player' only a number between 3 and 6 can be inserted "},
        {5087, "In 'Processing Time' only a number between 200 and 9999 can be inserted"},
        // round flow
        {5088, "Cards will be dealt..."},
        // tie and trump rule messages
        {1091, "Diese Runde hat mehrere Sieger mit gleich vielen Stichen, daher gibt es keine Sonderpunkte."},
        {5091, "This round has several winners with equal numerous hits, therefore there are no extra points."},
        {1092, "Es wurde Trumpf gelegt und Sie haben noch Trumpf auf der Hand.\n\nBitte legen Sie eine Trumpfkarte ab."},
        {5092, "A trump card has been laid and you still got one on hand \n\nPlease lay down a trump card."},
        // status pane: no trump yet
        {1097, "Trumpf: Nicht gewählt"},
        {5097, "Trump: not selected"},
        // hitting-rank and trump dialogs, computer busy
        {1099, "Schlagkarte soll sein:"},
        {5099, "Hitting card should be:"},
        {1100, "Bitte seien Sie so nett und lassen Ihren Computer noch fertig spielen..."},
        {5100, "Please be kind enough to let your computer finish this move before choosing this function."},
        // naming dialog captions
        {1101, "Schlagkarte bestimmen"},
        {5101, "Name the hitting card"},
        {1102, "Trumpf bestimmen"},
        {5102, "Name the trump"},
        {1103, "Trumpf soll sein:"},
        {5103, "Trump should be:"},
        // round winner
        {1109, "ist der Sieger dieser Runde und erhält"},
        {5109, " is the winner of this round and receives"},
        // ranking file and end of game
        {5112, "No new high score list could be generated (write protected ?\?\?)\nTherefore this function was suspended."},
        {5113, "The high score list could not be found, it is therefore a new one will be generated."},
        // command questions
        {5117, "By calling this function a new game will be started. Would you like that?"},
        {5118, "Would you like to reset the score history for the newly selected players?"},
        {5119, "The background music couldn't be played back. Probably you have stated an invalid Midi file."},
        {1121, "Bitte starten Sie Quarle erneut, um die neue Sprache anzuzeigen."},
        {5121, "Please start Quarle once again, in order to display the new language."},
        // settings sheet tabs
        {1137, "Einstellungen"},
        {5137, "Settings"},
        {1138, "Regeln"},
        {5138, "Rules"},
        // status pane: hitting rank
        {1139, "Schlagkarte: Sieben"},
        {5139, "Hitting card: Seven"},
        {1140, "Schlagkarte: Acht"},
        {5140, "Hitting card: Eight"},
        {1141, "Schlagkarte: Neun"},
        {5141, "Hitting card: Nine"},
        {1142, "Schlagkarte: Zehn"},
        {5142, "Hitting card: Ten"},
        {1143, "Schlagkarte: Bube"},
        {5143, "Hitting card: Jack"},
        {1144, "Schlagkarte: Dame"},
        {5144, "Hitting card: Queen"},
        {1145, "Schlagkarte: König"},
        {5145, "Hitting card: King"},
        {1146, "Schlagkarte: Ass"},
        {5146, "Hitting card: Ace"},
        {1147, "Schlagkarte: Nicht gewählt"},
        {5147, "Hitting card: Not selected"},
        // hitting-rank dialog: ranks
        {1150, "Sieben"},
        {5150, "Seven"},
        {1151, "Acht"},
        {5151, "Eight"},
        {1152, "Neun"},
        {5152, "Nine"},
        {1153, "Zehn"},
        {5153, "Ten"},
        {1154, "Bube"},
        {5154, "Jack"},
        {1155, "Dame"},
        {5155, "Queen"},
        {1156, "König"},
        {5156, "King"},
        {1157, "Ass"},
        {5157, "Ace"},
        // trump dialog: suits
        {1158, "Herz"},
        {5158, "Hearts"},
        {1159, "Karo"},
        {5159, "Diamonds"},
        {1160, "Kreuz"},
        {5160, "Clubs"},
        {1161, "Pik"},
        {5161, "Spades"},
        // trick winner
        {1162, "Dieser Stich geht an"},
        {5162, "This hit goes to:"},
        // settings page: trick winner option
        {1163, "Nach jedem Stich zeigen, wer ihn erhalten hat"},
        {5163, "Show after each hit who received it."},
        // seat panel
        {1165, "Am Zug"},
        {5165, "Your turn"},
        // settings page: card speeds
        {1166, "Langsam"},
        {5166, "Slow"},
        {1167, "Mittel"},
        {5167, "Medium"},
        {1168, "Schnell"},
        {5168, "Fast"},
        // deck change
        {1173, "Starten Sie Quarle bitte erneut, um das neue Kartenblatt verwenden zu können!"},
        {5173, "Please start Quarle again to play with the new cards."},
        // Bavarian deck: status panes and dialog names, same words in both languages
        {1174, "Schlagkarte: Unter"},
        {5174, "Hitting card: Unter"},
        {1175, "Schlagkarte: Ober"},
        {5175, "Hitting card: Ober"},
        {1176, "Unter"},
        {5176, "Unter"},
        {1177, "Ober"},
        {5177, "Ober"},
        {1178, "Trumpf ist: Schellen"},
        {5178, "Trump is: Schellen"},
        {1179, "Trumpf ist: Eichel"},
        {5179, "Trump is: Eichel"},
        {1180, "Trumpf ist: Gras"},
        {5180, "Trump is: Gras"},
        {1181, "Schellen"},
        {5181, "Schellen"},
        {1182, "Eichel"},
        {5182, "Eichel"},
        {1183, "Gras"},
        {5183, "Gras"},
        // settings page: deck option
        {1184, "Kartenblatt aus Bayern"},
        {5184, "Cards from Bavaria"},
        // after the naming prompt: how the person goes on
        {1185, "– Klick auf den Tisch oder Eingabetaste"},
        {5185, "– click the table or press Enter"},
        // menus: prompt\ntooltip
        {32771, "Neues Spiel\nNeues Spiel"},
        {32774, "Einstellungen\nEinstellungen"},
        {32778, "Rangliste anzeigen\nRangliste"},
        {32780, "Handbuch lesen\nHandbuch"},
        // application title and idle text
        {57344, "Quarle"},
        {57345, " "}
    }};
    // The table is a local static, so it is built on the first call, and that is also when
    // ShellStrings() is called; neither depends on the order in which source files set up their
    // globals. Later calls return the same object, and since it is const and lives until the
    // program ends, callers can hold the reference without copying the texts. The language is not
    // chosen here: both sets of rows are in the one table.
    return table;
}
