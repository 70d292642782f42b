#include "l10n/app_strings.h"

// Turkish.
const AppStrings AppStringsTr{
    .loading = "Sistem bilgileri okunuyor…",
    .failedTitle = "PC özellikleri okunamadı",
    .retry = "Yeniden dene",
    .copyAll = "Tümünü kopyala",
    // Accessibility
    .resultsName = "PC özellikleri",
    .copied = "Panoya kopyalandı",
    .freeWord = "boş",
    .sectionSystem = "Sistem",
    .sectionCpu = "İşlemci",
    .sectionMemory = "Bellek",
    .sectionGraphics = "Grafik",
    .sectionStorage = "Depolama",
    .sectionBoard = "Anak kart",
    .sectionBios = "BIOS",
    .labelOsName = "İşletim sistemi",
    .labelOsBuild = "Derleme",
    .labelArch = "Mimari",
    .labelCpuName = "Model",
    .labelCpuCores = "Çekirdek",
    .labelCpuThreads = "İş parçacığı",
    .labelCpuClock = "Saat hızı",
    .labelRamTotal = "Yüklü RAM",
    .labelRamModules = "Modül",
    .labelGpuName = "Ekran kartı",
    .labelGpuDriver = "Sürücü sürümü",
    .labelBoard = "Anak kart modeli",
    .labelBiosVersion = "BIOS sürümü",
    .labelBiosDate = "BIOS tarihi",
};
