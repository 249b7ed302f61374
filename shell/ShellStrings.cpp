/*
 * Holds the shared wording of the card games' dialogs, messages and menus in one table, built once
 * and handed out by reference. A text's number is the language base plus an offset: 1000 for
 * German, 5000 for English. TEXT_RANKING_CAPTION, 36, thus finds "Rangliste" at 1036 and "High
 * score list" at 5036. The menu texts from 32787 on stand outside this scheme and have one number
 * each, whatever the language.
 */
#include "shell/ShellStrings.h"

// The table is built on the first call, so code that runs during static initialisation can use it
// too, and C++ makes sure that threads calling at once build it only once. Later calls return the
// same object. It is const: a program that words something differently has to put its entries into
// a table of its own.
const CStringTable& ShellStrings()
{
    // Not every offset has both languages: 1038 stands here without 5038, and 1037, the label
    // above first place, is absent in both. Offsets 61 to 63 name places 2 to 4 and must stay
    // consecutive. The range messages spell out their limits, such as 100 to 99999 points or 3 to
    // 6 cards, so a changed limit needs new wording here as well. In 1112 the question marks are
    // escaped because two of them before a closing bracket form a trigraph, which older C++
    // standards turn into a square bracket. In menu texts a line feed parts prompt from tooltip.
    static const CStringTable table{
        // settings sheet help button
        {1018, "&Hilfe"},
        // card-back and info dialogs
        {1029, "Deckblatt wählen"},
        {1030, "Bitte wählen Sie eines der folgenden Deckblätter."},
        {5030, "Please select one of the cardbacks."},
        {1031, "Wählen"},
        {5031, "Choose"},
        // ranking list dialog
        {1036, "Rangliste"},
        {5036, "High score list"},
        {1038, "Auch nicht schlecht spielt"},
        {1039, "Und da war noch"},
        {5039, "And there was still"},
        {1040, "Platz 4 wird belegt von"},
        {1041, "Punkte:"},
        {5041, "Points:"},
        // settings sheet and settings page
        {1042, "Regeln und Einstellungen"},
        {5042, "Rules and settings"},
        {1044, "Punkte zum Sieg:"},
        {5044, "Points to win:"},
        {1045, "Karten pro Spieler:"},
        {5045, "Cards per player:"},
        {1046, "Karten animieren"},
        {5046, "Animate cards"},
        {1047, "Zeit Rechnerzug:"},
        {5047, "Processing time:"},
        // cancel buttons
        {1055, "&Abbrechen"},
        {5055, "&Cancel"},
        // results dialog
        {1056, "Die Ergebnisse dieses Spiels"},
        {5056, "The results of this game"},
        {1057, "Der Sieger dieses Spiels ist:"},
        {1058, "mit"},
        {5058, "with"},
        {1059, "Punkten"},
        {5059, "points"},
        {1060, "Die übrigen Spieler:"},
        {5060, "The other players:"},
        {1061, "Platz2:"},
        {5061, "Rank 2:"},
        {1062, "Platz3:"},
        {5062, "Rank 3:"},
        {1063, "Platz4:"},
        {5063, "Rank 4:"},
        {1064, "Punkte"},
        {5064, "points"},
        // sound page
        {1066, "Sound"},
        {5066, "Sound"},
        {1067, "&Geräusche abspielen (WAV)"},
        {1068, "&Musik abspielen (MIDI)"},
        {1069, "Abzuspielende MIDI-Datei"},
        // players dialog
        {1070, "Mitspieler festlegen"},
        {1071, "1. Spieler"},
        {5071, "1. player"},
        {1072, "2. Spieler"},
        {5072, "2. player"},
        {1073, "3. Spieler"},
        {5073, "3. player"},
        {1074, "4. Spieler"},
        {5074, "4. player"},
        {1075, "Spielt mit"},
        {5075, "Playing"},
        {1076, "Wird vom Rechner gesteuert"},
        // language dialog
        {1077, "Sprache festlegen"},
        {5077, "Select language"},
        {1078, "Gewünschte Sprache"},
        {5078, "Desired language"},
        {1079, "Deutsch"},
        {5079, "German"},
        {1080, "Englisch"},
        {5080, "English"},
        // configuration file
        {1083, "Die Konfigurationsdatei konnte nicht gelesen werden. Es wird daher eine neue mit Standardwerten erstellt."},
        {1084, "Die Konfigurationsdatei konnte nicht geschrieben werden.\n\nBitte prüfen Sie, ob der Datenträger beschreibbar ist."},
        // settings page range checks
        {1085, "Bitte geben Sie als 'Punkte zum Sieg' einen Wert zwischen 100 und 99999 ein."},
        {5085, "Please insert a value between 100 and 99999 in 'Points to win a game'"},
        {1086, "Sie können als Wert für 'Karten pro Spieler' nur eine Zahl zwischen 3 und 6 eingeben."},
        {1087, "Sie können als Wert für 'Zeit Rechnerzug' nur eine Zahl zwischen 200 und 9999 eingeben."},
        // round flow
        {1088, "Karten werden ausgeteilt..."},
        {1089, "Karten werden eingesammelt..."},
        {5089, "Cards will be collected..."},
        {1090, "Bereit"},
        {5090, "Ready"},
        // end of round and ranking file
        {1112, "Es konnte keine neue Rangliste erstellt werden (Schreibschutz ?\?\?)\n\nDie Funktion wurde daher abgebrochen."},
        {1113, "Die Rangliste konnte nicht gefunden werden, es wird daher eine neue erstellt."},
        {1114, "Sollen die Ergebnisse dieses Spiels in die Rangliste eingetragen werden?"},
        {5114, "Should the results of this game be listed in the score history?"},
        // command questions
        {1115, "Möchten Sie wirklich ein neues Spiel starten?"},
        {5115, "Would you really like to start a new game?"},
        {1117, "Durch den Aufruf dieser Funktion wird ein neues Spiel gestartet.\n\nMöchten Sie das?"},
        {1118, "Möchten Sie die Rangliste für die neu gewählten Spieler zurücksetzen?"},
        {1119, "Die Hintergrundmusik konnte nicht abgespielt werden. Wahrscheinlich haben Sie eine ungültige Mididatei angegeben."},
        {1120, "Möchten Sie die Rangliste wirklich zurücksetzen?"},
        {5120, "Would you really like to reset the high score list?"},
        // sound page file choice
        {1134, "Datei wählen"},
        {5134, "Open file"},
        {1136, "&Wahl"},
        {5136, "&Browse"},
        // menus: prompt\ntooltip
        {32787, "New game\nnew game"},
        {32789, "Show high score list\nhigh score list"},
        {32790, "Rules and settings\nsettings"},
        {32791, "Read manual\nmanual"},
    };
    // The reference stays valid until static objects are destroyed at program exit, so callers may
    // keep it without copying the table.
    return table;
}
