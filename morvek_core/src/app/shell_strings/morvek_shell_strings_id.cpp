#include "app/shell_strings/morvek_shell_strings.h"

// Indonesian.
const MorvekShellStrings MorvekShellStringsId{
    .switchToDark = "Beralih ke tema gelap",
    .switchToSystem = "Tema sistem",
    .switchToLight = "Beralih ke tema terang",
    .languageTooltip = "Bahasa antarmuka",
    .about = "Tentang",
    .freeToUse = "Alat ini gratis — gunakan dan bagikan.",
    .tagline = "alat untuk PC Anda",
    .moreOptions = "Opsi lainnya",
    .viewLicenses = "Lihat lisensi",
    .close = "Tutup",
    .licenses = "Lisensi",
    .back = "Kembali",
    // Links
    .linkNotOpened = "Tidak dapat membuka tautan di browser",
    // Screen readers
    .stateOpen = "terbuka",
    .stateClosed = "tertutup",
    .opensMenu = "Membuka menu",
    .feedbackBeforeHost = "Masukan di ",
    .feedbackAfterHost = "",
    .settingsNotSaved = "Pengaturan tidak dapat disimpan",
};
