#include "l10n/command_strings.h"

// Portuguese.
const CommandStrings CommandStringsPt{
    .usage = "Uso:",
    .optionsWord = "opções",
    .summary = "Mostra de forma legível as especificações deste PC: sistema operacional, "
               "processador, memória, gráficos, placa-mãe, BIOS e armazenamento.",
    .optionsTitle = "Opções:",
    .helpOption = "Mostra esta ajuda.",
    .versionOption = "Mostra as informações da versão.",
    .localeOption = "O idioma do relatório, um de: {codes}.",
    .inputOption =
        "Lê uma saída salva do coletor (\"-\" para a entrada padrão) em vez de executar o coletor.",
    .formatOption = "A forma do relatório, uma de: {forms} (text se não for indicada).",
    .jsonOption = "O mesmo que --format json: a saída do coletor que foi lida, não o relatório.",
    .changesOption = "Mostra o que mudou neste PC desde a última consulta (por este comando ou "
                     "pelo aplicativo).",
    .compareOption = "Mostra as diferenças entre duas saídas salvas do coletor, dadas como "
                     "argumentos: --compare A.json B.json.",
    .outputOption = "Grava o relatório neste arquivo (\"-\" para a saída padrão) e o substitui por "
                    "inteiro somente quando o relatório estiver completo.",
    .printFailed = "Não foi possível gravar o relatório",
    .windowSummary = "Abre uma janela que mostra de forma legível as especificações deste PC: "
                     "sistema operacional, processador, memória, gráficos, placa-mãe, BIOS e "
                     "armazenamento. Sem tela, o tessary-report mostra o mesmo.",
    .windowNeedsDisplay = "A janela precisa de uma tela; sem ela, o tessary-report mostra o mesmo.",
};
