#include "l10n/command_strings.h"

// Indonesian.
const CommandStrings CommandStringsId{
    .usage = "Penggunaan:",
    .optionsWord = "opsi",
    .summary = "Mencetak spesifikasi PC ini dengan mudah dibaca: sistem operasi, prosesor, memori, "
               "grafik, papan induk, BIOS, dan penyimpanan.",
    .optionsTitle = "Opsi:",
    .helpOption = "Menampilkan bantuan ini.",
    .versionOption = "Menampilkan informasi versi.",
    .localeOption = "Bahasa laporan, salah satu dari: {codes}.",
    .inputOption = "Membaca keluaran pengumpul yang tersimpan (\"-\" untuk masukan standar) "
                   "alih-alih menjalankan pengumpul.",
    .formatOption = "Bentuk laporan, salah satu dari: {forms} (text bila tidak diberikan).",
    .jsonOption = "Sama dengan --format json: keluaran pengumpul yang dibaca, bukan laporannya.",
    .changesOption = "Mencetak apa yang berubah pada PC ini sejak terakhir dilihat (oleh perintah "
                     "ini atau aplikasi).",
    .compareOption = "Mencetak perbedaan antara dua keluaran pengumpul yang tersimpan, yang "
                     "diberikan sebagai argumen: --compare A.json B.json.",
    .outputOption = "Menulis laporan ke berkas ini (\"-\" untuk keluaran standar) dan menggantinya "
                    "secara utuh hanya setelah laporan selesai.",
    .printFailed = "Tidak dapat menulis laporan",
    .windowSummary = "Membuka jendela yang menampilkan spesifikasi PC ini dengan mudah dibaca: "
                     "sistem operasi, prosesor, memori, grafik, papan induk, BIOS, dan "
                     "penyimpanan. Tanpa layar, tessary-report mencetak spesifikasi yang sama.",
    .windowNeedsDisplay =
        "Jendela memerlukan layar; tanpa layar, tessary-report mencetak spesifikasi yang sama.",
};
