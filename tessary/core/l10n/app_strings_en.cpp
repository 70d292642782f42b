#include "l10n/app_strings.h"

// English.
const AppStrings AppStringsEn{
    .loading = "Reading the system information…",
    .failedTitle = "Could not read the PC specifications",
    .retry = "Try again",
    .copyAll = "Copy all",
    // Accessibility
    .resultsName = "PC specifications",
    .copied = "Copied to the clipboard",
    .freeWord = "free",
    .sectionSystem = "System",
    .sectionCpu = "Processor",
    .sectionMemory = "Memory",
    .sectionGraphics = "Graphics",
    .sectionStorage = "Storage",
    .sectionBoard = "Motherboard",
    .sectionBios = "BIOS",
    .labelOsName = "Operating system",
    .labelOsBuild = "Build",
    .labelArch = "Architecture",
    .labelCpuName = "Model",
    .labelCpuCores = "Cores",
    .labelCpuThreads = "Threads",
    .labelCpuClock = "Clock speed",
    .labelRamTotal = "Installed RAM",
    .labelRamModules = "Modules",
    .labelGpuName = "Adapter",
    .labelGpuDriver = "Driver version",
    .labelBoard = "Model",
    .labelBiosVersion = "BIOS version",
    .labelBiosDate = "BIOS date",
};
