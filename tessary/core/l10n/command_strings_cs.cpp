#include "l10n/command_strings.h"

// Czech.
const CommandStrings CommandStringsCs{
    .usage = "Použití:",
    .optionsWord = "volby",
    .summary = "Vypíše přehledné specifikace tohoto počítače: operační systém, procesor, paměť, "
               "grafika, základní deska, BIOS a úložiště.",
    .optionsTitle = "Volby:",
    .helpOption = "Zobrazí tuto nápovědu.",
    .versionOption = "Zobrazí informace o verzi.",
    .localeOption = "Jazyk přehledu, jeden z: {codes}.",
    .inputOption =
        "Načte uložený výstup sběrače („-“ pro standardní vstup) místo spuštění sběrače.",
    .formatOption = "Podoba přehledu, jedna z: {forms} (text, není-li uvedena).",
    .jsonOption = "Totéž co --format json: načtený výstup sběrače, ne přehled.",
    .changesOption = "Vypíše, co se na tomto počítači změnilo od posledního pohledu (tímto "
                     "příkazem nebo aplikací).",
    .compareOption = "Vypíše, čím se liší dva uložené výstupy sběrače zadané jako argumenty: "
                     "--compare A.json B.json.",
    .outputOption = "Zapíše přehled do tohoto souboru („-“ pro standardní výstup) a nahradí jej "
                    "celý, až když je přehled hotový.",
    .printFailed = "Přehled se nepodařilo zapsat",
    .windowSummary = "Otevře okno s přehlednými specifikacemi tohoto počítače: operační systém, "
                     "procesor, paměť, grafika, základní deska, BIOS a úložiště. Bez displeje "
                     "vypíše totéž tessary-report.",
    .windowNeedsDisplay = "Okno potřebuje displej; bez něj vypíše totéž tessary-report.",
};
