#include "l10n/app_strings.h"

// Russian.
const AppStrings AppStringsRu{
    .loading = "Читаем сведения о системе…",
    .failedTitle = "Не удалось прочитать характеристики ПК",
    .retry = "Попробовать ещё раз",
    .copyAll = "Скопировать всё",
    // Accessibility
    .resultsName = "Характеристики ПК",
    .copied = "Скопировано в буфер обмена",
    .freeWord = "свободно",
    .sectionSystem = "Система",
    .sectionCpu = "Процессор",
    .sectionMemory = "Память",
    .sectionGraphics = "Графика",
    .sectionStorage = "Накопители",
    .sectionBoard = "Материнская плата",
    .sectionBios = "BIOS",
    .labelOsName = "Операционная система",
    .labelOsBuild = "Сборка",
    .labelArch = "Разрядность",
    .labelCpuName = "Модель",
    .labelCpuCores = "Ядра",
    .labelCpuThreads = "Потоки",
    .labelCpuClock = "Тактовая частота",
    .labelRamTotal = "Установлено ОЗУ",
    .labelRamModules = "Модули",
    .labelGpuName = "Адаптер",
    .labelGpuDriver = "Версия драйвера",
    .labelBoard = "Модель",
    .labelBiosVersion = "Версия BIOS",
    .labelBiosDate = "Дата BIOS",
};
