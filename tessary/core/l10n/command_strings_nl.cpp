#include "l10n/command_strings.h"

// Dutch.
const CommandStrings CommandStringsNl{
    .usage = "Gebruik:",
    .optionsWord = "opties",
    .summary = "Toont de specificaties van deze pc overzichtelijk: besturingssysteem, processor, "
               "geheugen, beeldscherm, moederbord, BIOS en opslag.",
    .optionsTitle = "Opties:",
    .helpOption = "Toont deze hulp.",
    .versionOption = "Toont versie-informatie.",
    .localeOption = "De taal van het rapport, een van: {codes}.",
    .inputOption = "Leest een opgeslagen uitvoer van de verzamelaar (\"-\" voor standaardinvoer) "
                   "in plaats van de verzamelaar uit te voeren.",
    .formatOption = "De vorm van het rapport, een van: {forms} (text als niets is opgegeven).",
    .jsonOption =
        "Hetzelfde als --format json: de gelezen uitvoer van de verzamelaar, niet het rapport.",
    .changesOption = "Toont wat er op deze pc is veranderd sinds de laatste keer dat ernaar is "
                     "gekeken (met deze opdracht of de app).",
    .compareOption = "Toont wat er verschilt tussen twee opgeslagen uitvoeren van de verzamelaar, "
                     "als argumenten gegeven: --compare A.json B.json.",
    .outputOption = "Schrijft het rapport naar dit bestand (\"-\" voor standaarduitvoer) en "
                    "vervangt het pas in zijn geheel als het rapport compleet is.",
    .printFailed = "Rapport kon niet worden geschreven",
    .windowSummary = "Opent een venster dat de specificaties van deze pc overzichtelijk toont: "
                     "besturingssysteem, processor, geheugen, beeldscherm, moederbord, BIOS en "
                     "opslag. Zonder beeldscherm toont tessary-report hetzelfde.",
    .windowNeedsDisplay = "Het venster heeft een beeldscherm nodig; zonder beeldscherm toont "
                          "tessary-report hetzelfde.",
};
