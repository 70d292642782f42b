#include "l10n/app_strings.h"

// Japanese.
const AppStrings AppStringsJa{
    .loading = "システム情報を読み取っています…",
    .failedTitle = "PC のスペックを読み取れませんでした",
    .retry = "再試行",
    .copyAll = "すべてコピー",
    // Accessibility
    .resultsName = "PC のスペック",
    .copied = "クリップボードにコピーしました",
    .freeWord = "空き",
    .sectionSystem = "システム",
    .sectionCpu = "プロセッサー",
    .sectionMemory = "メモリ",
    .sectionGraphics = "グラフィックス",
    .sectionStorage = "ストレージ",
    .sectionBoard = "マザーボード",
    .sectionBios = "BIOS",
    .labelOsName = "オペレーティング システム",
    .labelOsBuild = "ビルド",
    .labelArch = "アーキテクチャ",
    .labelCpuName = "モデル",
    .labelCpuCores = "コア",
    .labelCpuThreads = "スレッド",
    .labelCpuClock = "クロック",
    .labelRamTotal = "実装 RAM",
    .labelRamModules = "モジュール",
    .labelGpuName = "アダプター",
    .labelGpuDriver = "ドライバーのバージョン",
    .labelBoard = "マザーボードのモデル",
    .labelBiosVersion = "BIOS バージョン",
    .labelBiosDate = "BIOS 日付",
};
