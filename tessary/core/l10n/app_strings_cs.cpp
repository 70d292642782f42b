#include "l10n/app_strings.h"

// Czech.
const AppStrings AppStringsCs{
    .loading = "Načítání informací o systému…",
    .failedTitle = "Nepodařilo se načíst specifikace počítače",
    .retry = "Zkusit znovu",
    .copyAll = "Kopírovat vše",
    // Accessibility
    .resultsName = "Specifikace počítače",
    .copied = "Zkopírováno do schránky",
    .freeWord = "volných",
    .sectionSystem = "Systém",
    .sectionCpu = "Procesor",
    .sectionMemory = "Paměť",
    .sectionGraphics = "Grafika",
    .sectionStorage = "Úložiště",
    .sectionBoard = "Základní deska",
    .sectionBios = "BIOS",
    .labelOsName = "Operační systém",
    .labelOsBuild = "Build",
    .labelArch = "Architektura",
    .labelCpuName = "Model",
    .labelCpuCores = "Jádra",
    .labelCpuThreads = "Vlákna",
    .labelCpuClock = "Frekvence",
    .labelRamTotal = "Nainstalovaná paměť RAM",
    .labelRamModules = "Moduly",
    .labelGpuName = "Grafická karta",
    .labelGpuDriver = "Verze ovladače",
    .labelBoard = "Model základní desky",
    .labelBiosVersion = "Verze BIOSu",
    .labelBiosDate = "Datum BIOSu",
};
