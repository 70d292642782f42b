#include "app/shell_strings/morvek_shell_strings.h"

// Spanish.
const MorvekShellStrings MorvekShellStringsEs{
    .switchToDark = "Cambiar a tema oscuro",
    .switchToSystem = "Tema del sistema",
    .switchToLight = "Cambiar a tema claro",
    .languageTooltip = "Idioma de la interfaz",
    .about = "Acerca de",
    .freeToUse = "Esta utilidad es gratuita: úsala y compártela.",
    .tagline = "utilidades para tu PC",
    .moreOptions = "Más opciones",
    .viewLicenses = "Ver licencias",
    .close = "Cerrar",
    .licenses = "Licencias",
    .back = "Atrás",
    // Links
    .linkNotOpened = "No se pudo abrir el enlace en el navegador",
    // Screen readers
    .stateOpen = "abierto",
    .stateClosed = "cerrado",
    .opensMenu = "Abre un menú",
    .feedbackBeforeHost = "Comentarios en ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "No se pueden guardar los ajustes",
};
