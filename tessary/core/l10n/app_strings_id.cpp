#include "l10n/app_strings.h"

// Indonesian.
const AppStrings AppStringsId{
    .loading = "Membaca informasi sistem…",
    .failedTitle = "Tidak dapat membaca spesifikasi PC",
    .retry = "Coba lagi",
    .copyAll = "Salin semua",
    // Accessibility
    .resultsName = "Spesifikasi PC",
    .copied = "Disalin ke papan klip",
    .freeWord = "tersedia",
    .sectionSystem = "Sistem",
    .sectionCpu = "Prosesor",
    .sectionMemory = "Memori",
    .sectionGraphics = "Grafik",
    .sectionStorage = "Penyimpanan",
    .sectionBoard = "Papan induk",
    .sectionBios = "BIOS",
    .labelOsName = "Sistem operasi",
    .labelOsBuild = "Build",
    .labelArch = "Arsitektur",
    .labelCpuName = "Model",
    .labelCpuCores = "Inti",
    .labelCpuThreads = "Thread",
    .labelCpuClock = "Kecepatan clock",
    .labelRamTotal = "RAM terpasang",
    .labelRamModules = "Modul",
    .labelGpuName = "Kartu grafis",
    .labelGpuDriver = "Versi driver",
    .labelBoard = "Model papan induk",
    .labelBiosVersion = "Versi BIOS",
    .labelBiosDate = "Tanggal BIOS",
};
