#include "l10n/app_strings.h"

// Italian.
const AppStrings AppStringsIt{
    .loading = "Lettura delle informazioni di sistema…",
    .failedTitle = "Impossibile leggere le specifiche del PC",
    .retry = "Riprova",
    .copyAll = "Copia tutto",
    // Accessibility
    .resultsName = "Specifiche del PC",
    .copied = "Copiato negli appunti",
    .freeWord = "liberi",
    .sectionSystem = "Sistema",
    .sectionCpu = "Processore",
    .sectionMemory = "Memoria",
    .sectionGraphics = "Grafica",
    .sectionStorage = "Archiviazione",
    .sectionBoard = "Scheda madre",
    .sectionBios = "BIOS",
    .labelOsName = "Sistema operativo",
    .labelOsBuild = "Build",
    .labelArch = "Architettura",
    .labelCpuName = "Modello",
    .labelCpuCores = "Core",
    .labelCpuThreads = "Thread",
    .labelCpuClock = "Frequenza",
    .labelRamTotal = "RAM installata",
    .labelRamModules = "Moduli",
    .labelGpuName = "Scheda video",
    .labelGpuDriver = "Versione del driver",
    .labelBoard = "Modello della scheda madre",
    .labelBiosVersion = "Versione del BIOS",
    .labelBiosDate = "Data del BIOS",
};
