#include "app/shell_strings/morvek_shell_strings.h"

// Turkish.
const MorvekShellStrings MorvekShellStringsTr{
    .switchToDark = "Koyu temaya geç",
    .switchToSystem = "Sistem teması",
    .switchToLight = "Açık temaya geç",
    .languageTooltip = "Arayüz dili",
    .about = "Hakkında",
    .freeToUse = "Bu araç ücretsizdir — kullanın ve paylaşın.",
    .tagline = "PC'niz için araçlar",
    .moreOptions = "Diğer seçenekler",
    .viewLicenses = "Lisansları görüntüle",
    .close = "Kapat",
    .licenses = "Lisanslar",
    .back = "Geri",
    // Links
    .linkNotOpened = "Bağlantı tarayıcıda açılamadı",
    // Screen readers
    .stateOpen = "açık",
    .stateClosed = "kapalı",
    .opensMenu = "Bir menü açar",
    .feedbackBeforeHost = "",
    .feedbackAfterHost = " üzerinden geri bildirim",
    .settingsNotSaved = "Ayarlar kaydedilemiyor",
};
