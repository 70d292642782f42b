#include "l10n/app_strings.h"

// Chinese.
const AppStrings AppStringsZh{
    .loading = "正在读取系统信息…",
    .failedTitle = "无法读取电脑配置",
    .retry = "重试",
    .copyAll = "全部复制",
    // Accessibility
    .resultsName = "电脑配置",
    .copied = "已复制到剪贴板",
    .freeWord = "可用",
    .sectionSystem = "系统",
    .sectionCpu = "处理器",
    .sectionMemory = "内存",
    .sectionGraphics = "显卡",
    .sectionStorage = "存储",
    .sectionBoard = "主板",
    .sectionBios = "BIOS",
    .labelOsName = "操作系统",
    .labelOsBuild = "内部版本",
    .labelArch = "架构",
    .labelCpuName = "型号",
    .labelCpuCores = "核心",
    .labelCpuThreads = "线程",
    .labelCpuClock = "主频",
    .labelRamTotal = "已安装内存",
    .labelRamModules = "内存条",
    .labelGpuName = "显卡型号",
    .labelGpuDriver = "驱动版本",
    .labelBoard = "主板型号",
    .labelBiosVersion = "BIOS 版本",
    .labelBiosDate = "BIOS 日期",
};
