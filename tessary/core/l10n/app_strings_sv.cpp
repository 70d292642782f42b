#include "l10n/app_strings.h"

// Swedish.
const AppStrings AppStringsSv{
    .loading = "Läser systeminformation…",
    .failedTitle = "Det gick inte att läsa datorns specifikationer",
    .retry = "Försök igen",
    .copyAll = "Kopiera allt",
    // Accessibility
    .resultsName = "Datorns specifikationer",
    .copied = "Kopierat till urklipp",
    .freeWord = "ledigt",
    .sectionSystem = "System",
    .sectionCpu = "Processor",
    .sectionMemory = "Minne",
    .sectionGraphics = "Grafik",
    .sectionStorage = "Lagring",
    .sectionBoard = "Moderkort",
    .sectionBios = "BIOS",
    .labelOsName = "Operativsystem",
    .labelOsBuild = "Build",
    .labelArch = "Arkitektur",
    .labelCpuName = "Modell",
    .labelCpuCores = "Kärnor",
    .labelCpuThreads = "Trådar",
    .labelCpuClock = "Klockfrekvens",
    .labelRamTotal = "Installerat RAM",
    .labelRamModules = "Moduler",
    .labelGpuName = "Grafikkort",
    .labelGpuDriver = "Drivrutinsversion",
    .labelBoard = "Moderkortsmodell",
    .labelBiosVersion = "BIOS-version",
    .labelBiosDate = "BIOS-datum",
};
