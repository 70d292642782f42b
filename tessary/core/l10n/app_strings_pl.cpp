#include "l10n/app_strings.h"

// Polish.
const AppStrings AppStringsPl{
    .loading = "Odczytywanie informacji o systemie…",
    .failedTitle = "Nie udało się odczytać specyfikacji komputera",
    .retry = "Spróbuj ponownie",
    .copyAll = "Kopiuj wszystko",
    // Accessibility
    .resultsName = "Specyfikacja komputera",
    .copied = "Skopiowano do schowka",
    .freeWord = "wolne",
    .sectionSystem = "System",
    .sectionCpu = "Procesor",
    .sectionMemory = "Pamięć",
    .sectionGraphics = "Grafika",
    .sectionStorage = "Dyski",
    .sectionBoard = "Płyta główna",
    .sectionBios = "BIOS",
    .labelOsName = "System operacyjny",
    .labelOsBuild = "Kompilacja",
    .labelArch = "Architektura",
    .labelCpuName = "Model",
    .labelCpuCores = "Rdzenie",
    .labelCpuThreads = "Wątki",
    .labelCpuClock = "Taktowanie",
    .labelRamTotal = "Zainstalowana pamięć RAM",
    .labelRamModules = "Moduły",
    .labelGpuName = "Karta graficzna",
    .labelGpuDriver = "Wersja sterownika",
    .labelBoard = "Model płyty głównej",
    .labelBiosVersion = "Wersja BIOS",
    .labelBiosDate = "Data BIOS",
};
