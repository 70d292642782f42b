#include "l10n/app_strings.h"

// French.
const AppStrings AppStringsFr{
    .loading = "Lecture des informations système…",
    .failedTitle = "Impossible de lire les caractéristiques du PC",
    .retry = "Réessayer",
    .copyAll = "Tout copier",
    // Accessibility
    .resultsName = "Caractéristiques du PC",
    .copied = "Copié dans le presse-papiers",
    .freeWord = "libres",
    .sectionSystem = "Système",
    .sectionCpu = "Processeur",
    .sectionMemory = "Mémoire",
    .sectionGraphics = "Graphiques",
    .sectionStorage = "Stockage",
    .sectionBoard = "Carte mère",
    .sectionBios = "BIOS",
    .labelOsName = "Système d’exploitation",
    .labelOsBuild = "Build",
    .labelArch = "Architecture",
    .labelCpuName = "Modèle",
    .labelCpuCores = "Cœurs",
    .labelCpuThreads = "Threads",
    .labelCpuClock = "Fréquence",
    .labelRamTotal = "RAM installée",
    .labelRamModules = "Modules",
    .labelGpuName = "Carte graphique",
    .labelGpuDriver = "Version du pilote",
    .labelBoard = "Modèle de la carte mère",
    .labelBiosVersion = "Version du BIOS",
    .labelBiosDate = "Date du BIOS",
};
