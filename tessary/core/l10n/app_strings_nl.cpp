#include "l10n/app_strings.h"

// Dutch.
const AppStrings AppStringsNl{
    .loading = "Systeeminformatie wordt gelezen…",
    .failedTitle = "Specificaties van de pc konden niet worden gelezen",
    .retry = "Opnieuw proberen",
    .copyAll = "Alles kopiëren",
    // Accessibility
    .resultsName = "Specificaties van de pc",
    .copied = "Gekopieerd naar het klembord",
    .freeWord = "vrij",
    .sectionSystem = "Systeem",
    .sectionCpu = "Processor",
    .sectionMemory = "Geheugen",
    .sectionGraphics = "Beeldscherm",
    .sectionStorage = "Opslag",
    .sectionBoard = "Moederbord",
    .sectionBios = "BIOS",
    .labelOsName = "Besturingssysteem",
    .labelOsBuild = "Build",
    .labelArch = "Architectuur",
    .labelCpuName = "Model",
    .labelCpuCores = "Kernen",
    .labelCpuThreads = "Threads",
    .labelCpuClock = "Kloksnelheid",
    .labelRamTotal = "Geïnstalleerd RAM",
    .labelRamModules = "Modules",
    .labelGpuName = "Grafische kaart",
    .labelGpuDriver = "Stuurprogrammaversie",
    .labelBoard = "Model van het moederbord",
    .labelBiosVersion = "BIOS-versie",
    .labelBiosDate = "BIOS-datum",
};
