#include "l10n/app_strings.h"

// German.
const AppStrings AppStringsDe{
    .loading = "Systeminformationen werden gelesen…",
    .failedTitle = "PC-Spezifikationen konnten nicht gelesen werden",
    .retry = "Erneut versuchen",
    .copyAll = "Alle kopieren",
    // Accessibility
    .resultsName = "PC-Spezifikationen",
    .copied = "In die Zwischenablage kopiert",
    .freeWord = "frei",
    .sectionSystem = "System",
    .sectionCpu = "Prozessor",
    .sectionMemory = "Arbeitsspeicher",
    .sectionGraphics = "Grafik",
    .sectionStorage = "Datenträger",
    .sectionBoard = "Mainboard",
    .sectionBios = "BIOS",
    .labelOsName = "Betriebssystem",
    .labelOsBuild = "Build",
    .labelArch = "Architektur",
    .labelCpuName = "Modell",
    .labelCpuCores = "Kerne",
    .labelCpuThreads = "Threads",
    .labelCpuClock = "Taktfrequenz",
    .labelRamTotal = "Installierter Arbeitsspeicher",
    .labelRamModules = "Module",
    .labelGpuName = "Grafikkarte",
    .labelGpuDriver = "Treiberversion",
    .labelBoard = "Mainboard-Modell",
    .labelBiosVersion = "BIOS-Version",
    .labelBiosDate = "BIOS-Datum",
};
