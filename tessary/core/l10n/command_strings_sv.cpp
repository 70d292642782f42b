#include "l10n/command_strings.h"

// Swedish.
const CommandStrings CommandStringsSv{
    .usage = "Användning:",
    .optionsWord = "alternativ",
    .summary = "Skriver ut datorns specifikationer lättläst: operativsystem, processor, minne, "
               "grafik, moderkort, BIOS och lagring.",
    .optionsTitle = "Alternativ:",
    .helpOption = "Visar den här hjälpen.",
    .versionOption = "Visar versionsinformation.",
    .localeOption = "Rapportens språk, ett av: {codes}.",
    .inputOption = "Läser en sparad utdata från insamlaren (\"-\" för standard in) i stället för "
                   "att köra insamlaren.",
    .formatOption = "Rapportens form, en av: {forms} (text om inget anges).",
    .jsonOption = "Samma som --format json: insamlarens utdata som lästes, inte rapporten.",
    .changesOption = "Skriver ut vad som har ändrats på den här datorn sedan den senast visades "
                     "(av det här kommandot eller appen).",
    .compareOption = "Skriver ut vad som skiljer två sparade utdata från insamlaren, angivna som "
                     "argument: --compare A.json B.json.",
    .outputOption = "Skriver rapporten till den här filen (\"-\" för standard ut) och ersätter den "
                    "i sin helhet först när rapporten är klar.",
    .printFailed = "Det gick inte att skriva rapporten",
    .windowSummary = "Öppnar ett fönster som visar datorns specifikationer lättläst: "
                     "operativsystem, processor, minne, grafik, moderkort, BIOS och lagring. Utan "
                     "skärm skriver tessary-report ut detsamma.",
    .windowNeedsDisplay =
        "Fönstret behöver en skärm; utan skärm skriver tessary-report ut detsamma.",
};
