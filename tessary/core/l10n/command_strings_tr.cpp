#include "l10n/command_strings.h"

// Turkish.
const CommandStrings CommandStringsTr{
    .usage = "Kullanım:",
    .optionsWord = "seçenekler",
    .summary = "Bu PC'nin özelliklerini okunaklı biçimde yazdırır: işletim sistemi, işlemci, "
               "bellek, grafik, anakart, BIOS ve depolama.",
    .optionsTitle = "Seçenekler:",
    .helpOption = "Bu yardımı gösterir.",
    .versionOption = "Sürüm bilgisini gösterir.",
    .localeOption = "Raporun dili; şunlardan biri: {codes}.",
    .inputOption = "Toplayıcıyı çalıştırmak yerine kaydedilmiş bir toplayıcı çıktısını okur "
                   "(standart girdi için \"-\").",
    .formatOption = "Raporun biçimi; şunlardan biri: {forms} (belirtilmezse text).",
    .jsonOption = "--format json ile aynı: raporu değil, okunan toplayıcı çıktısını verir.",
    .changesOption = "Bu PC'de son bakıştan bu yana nelerin değiştiğini yazdırır (bu komutla ya da "
                     "uygulamayla).",
    .compareOption = "Bağımsız değişken olarak verilen iki kaydedilmiş toplayıcı çıktısı "
                     "arasındaki farkları yazdırır: --compare A.json B.json.",
    .outputOption = "Raporu bu dosyaya yazar (standart çıktı için \"-\"); dosyayı ancak rapor "
                    "tamamlandığında bütünüyle değiştirir.",
    .printFailed = "Rapor yazılamadı",
    .windowSummary = "Bu PC'nin özelliklerini okunaklı biçimde gösteren bir pencere açar: işletim "
                     "sistemi, işlemci, bellek, grafik, anakart, BIOS ve depolama. Ekran yoksa "
                     "tessary-report aynısını yazdırır.",
    .windowNeedsDisplay =
        "Pencerenin bir ekrana ihtiyacı var; ekran yoksa tessary-report aynısını yazdırır.",
};
