#include "l10n/command_strings.h"

// Italian.
const CommandStrings CommandStringsIt{
    .usage = "Uso:",
    .optionsWord = "opzioni",
    .summary = "Stampa in forma leggibile le specifiche di questo PC: sistema operativo, "
               "processore, memoria, grafica, scheda madre, BIOS e archiviazione.",
    .optionsTitle = "Opzioni:",
    .helpOption = "Mostra questa guida.",
    .versionOption = "Mostra le informazioni sulla versione.",
    .localeOption = "La lingua del rapporto, una tra: {codes}.",
    .inputOption = "Legge un output salvato del raccoglitore (\"-\" per lo standard input) invece "
                   "di eseguire il raccoglitore.",
    .formatOption = "La forma del rapporto, una tra: {forms} (text se non indicata).",
    .jsonOption =
        "Come --format json: l’output del raccoglitore così come è stato letto, non il rapporto.",
    .changesOption = "Stampa cosa è cambiato su questo PC dall’ultima consultazione (con questo "
                     "comando o con l’app).",
    .compareOption = "Stampa le differenze tra due output salvati del raccoglitore, indicati come "
                     "argomenti: --compare A.json B.json.",
    .outputOption = "Scrive il rapporto in questo file (\"-\" per lo standard output) e lo "
                    "sostituisce per intero solo quando il rapporto è completo.",
    .printFailed = "Impossibile scrivere il rapporto",
    .windowSummary = "Apre una finestra che mostra in forma leggibile le specifiche di questo PC: "
                     "sistema operativo, processore, memoria, grafica, scheda madre, BIOS e "
                     "archiviazione. Senza schermo, tessary-report stampa le stesse informazioni.",
    .windowNeedsDisplay =
        "La finestra richiede uno schermo; senza, tessary-report stampa le stesse informazioni.",
};
