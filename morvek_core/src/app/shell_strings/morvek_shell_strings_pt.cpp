#include "app/shell_strings/morvek_shell_strings.h"

// Portuguese.
const MorvekShellStrings MorvekShellStringsPt{
    .switchToDark = "Mudar para o tema escuro",
    .switchToSystem = "Tema do sistema",
    .switchToLight = "Mudar para o tema claro",
    .languageTooltip = "Idioma da interface",
    .about = "Sobre",
    .freeToUse = "Este utilitário é gratuito — use e compartilhe.",
    .tagline = "utilitários para o seu PC",
    .moreOptions = "Mais opções",
    .viewLicenses = "Ver licenças",
    .close = "Fechar",
    .licenses = "Licenças",
    .back = "Voltar",
    // Links
    .linkNotOpened = "Não foi possível abrir o link no navegador",
    // Screen readers
    .stateOpen = "aberto",
    .stateClosed = "fechado",
    .opensMenu = "Abre um menu",
    .feedbackBeforeHost = "Comentários em ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Não é possível salvar as configurações",
};
