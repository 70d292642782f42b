#include "l10n/command_strings.h"

// German.
const CommandStrings CommandStringsDe{
    .usage = "Aufruf:",
    .optionsWord = "Optionen",
    .summary = "Gibt die Spezifikationen dieses PCs gut lesbar aus: Betriebssystem, Prozessor, "
               "Arbeitsspeicher, Grafik, Mainboard, BIOS und Datenträger.",
    .optionsTitle = "Optionen:",
    .helpOption = "Zeigt diese Hilfe an.",
    .versionOption = "Zeigt die Versionsinformationen an.",
    .localeOption = "Die Sprache des Berichts, eine von: {codes}.",
    .inputOption = "Liest eine gespeicherte Ausgabe des Sammlers („-“ für die Standardeingabe), "
                   "statt den Sammler auszuführen.",
    .formatOption = "Die Form des Berichts, eine von: {forms} (ohne Angabe text).",
    .jsonOption =
        "Dasselbe wie --format json: die gelesene Ausgabe des Sammlers, nicht der Bericht.",
    .changesOption = "Gibt aus, was sich auf diesem PC seit dem letzten Blick darauf geändert hat "
                     "(durch diesen Befehl oder die App).",
    .compareOption = "Gibt aus, worin sich zwei gespeicherte Ausgaben des Sammlers unterscheiden, "
                     "als Argumente angegeben: --compare A.json B.json.",
    .outputOption = "Schreibt den Bericht in diese Datei („-“ für die Standardausgabe) und ersetzt "
                    "sie erst, wenn der Bericht vollständig ist, als Ganzes.",
    .printFailed = "Bericht konnte nicht geschrieben werden",
    .windowSummary = "Öffnet ein Fenster mit den gut lesbaren Spezifikationen dieses PCs: "
                     "Betriebssystem, Prozessor, Arbeitsspeicher, Grafik, Mainboard, BIOS und "
                     "Datenträger. Ohne Bildschirm gibt tessary-report dasselbe aus.",
    .windowNeedsDisplay =
        "Das Fenster braucht einen Bildschirm; ohne ihn gibt tessary-report dasselbe aus.",
};
