#include "l10n/app_strings.h"

// Spanish.
const AppStrings AppStringsEs{
    .loading = "Leyendo la información del sistema…",
    .failedTitle = "No se pudieron leer las especificaciones del PC",
    .retry = "Reintentar",
    .copyAll = "Copiar todo",
    // Accessibility
    .resultsName = "Especificaciones del PC",
    .copied = "Copiado al portapapeles",
    .freeWord = "libres",
    .sectionSystem = "Sistema",
    .sectionCpu = "Procesador",
    .sectionMemory = "Memoria",
    .sectionGraphics = "Gráficos",
    .sectionStorage = "Almacenamiento",
    .sectionBoard = "Placa base",
    .sectionBios = "BIOS",
    .labelOsName = "Sistema operativo",
    .labelOsBuild = "Compilación",
    .labelArch = "Arquitectura",
    .labelCpuName = "Modelo",
    .labelCpuCores = "Núcleos",
    .labelCpuThreads = "Subprocesos",
    .labelCpuClock = "Frecuencia",
    .labelRamTotal = "RAM instalada",
    .labelRamModules = "Módulos",
    .labelGpuName = "Tarjeta gráfica",
    .labelGpuDriver = "Versión del controlador",
    .labelBoard = "Modelo de la placa base",
    .labelBiosVersion = "Versión de la BIOS",
    .labelBiosDate = "Fecha de la BIOS",
};
