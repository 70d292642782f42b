#include "l10n/app_strings.h"

// Portuguese.
const AppStrings AppStringsPt{
    .loading = "Lendo as informações do sistema…",
    .failedTitle = "Não foi possível ler as especificações do PC",
    .retry = "Tentar novamente",
    .copyAll = "Copiar tudo",
    // Accessibility
    .resultsName = "Especificações do PC",
    .copied = "Copiado para a área de transferência",
    .freeWord = "livres",
    .sectionSystem = "Sistema",
    .sectionCpu = "Processador",
    .sectionMemory = "Memória",
    .sectionGraphics = "Gráficos",
    .sectionStorage = "Armazenamento",
    .sectionBoard = "Placa-mãe",
    .sectionBios = "BIOS",
    .labelOsName = "Sistema operacional",
    .labelOsBuild = "Compilação",
    .labelArch = "Arquitetura",
    .labelCpuName = "Modelo",
    .labelCpuCores = "Núcleos",
    .labelCpuThreads = "Threads",
    .labelCpuClock = "Frequência",
    .labelRamTotal = "RAM instalada",
    .labelRamModules = "Módulos",
    .labelGpuName = "Placa de vídeo",
    .labelGpuDriver = "Versão do driver",
    .labelBoard = "Modelo da placa-mãe",
    .labelBiosVersion = "Versão da BIOS",
    .labelBiosDate = "Data da BIOS",
};
