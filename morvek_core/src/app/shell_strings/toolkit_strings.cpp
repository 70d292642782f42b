/*
 * Looks up one language's toolkit texts in a table that is built on the first call and kept for
 * the life of the program, so the returned reference never dangles.
 */
#include "app/shell_strings/toolkit_strings.h"

#include <array>

using namespace Qt::StringLiterals;

// Each row fills the six members of ToolkitStrings in declaration order, and row i serves the
// locale whose enum value is i. The array's length follows allMorvekLocales, so an extra row fails
// to compile, while a missing row would leave the last locale with empty strings.
const ToolkitStrings& toolkitStringsFor(MorvekLocale locale) {
    // In the order of MorvekLocale.
    static const std::array<ToolkitStrings, allMorvekLocales.size()> strings{{
        {u"More options"_s, u"View licenses"_s, u"Close"_s, u"Licenses"_s, u"Back"_s,
         u"Settings can't be saved"_s},
        {u"Другие параметры"_s, u"Лицензии"_s, u"Закрыть"_s, u"Лицензии"_s, u"Назад"_s,
         u"Настройки не удаётся сохранить"_s},
        {u"Opsi lainnya"_s, u"Lihat lisensi"_s, u"Tutup"_s, u"Lisensi"_s, u"Kembali"_s,
         u"Pengaturan tidak dapat disimpan"_s},
        {u"Další možnosti"_s, u"Zobrazit licence"_s, u"Zavřít"_s, u"Licence"_s, u"Zpět"_s,
         u"Nastavení nelze uložit"_s},
        {u"Weitere Optionen"_s, u"Lizenzen anzeigen"_s, u"Schließen"_s, u"Lizenzen"_s, u"Zurück"_s,
         u"Einstellungen können nicht gespeichert werden"_s},
        {u"Más opciones"_s, u"Ver licencias"_s, u"Cerrar"_s, u"Licencias"_s, u"Atrás"_s,
         u"No se pueden guardar los ajustes"_s},
        {u"Plus d’options"_s, u"Voir les licences"_s, u"Fermer"_s, u"Licences"_s, u"Retour"_s,
         u"Impossible d’enregistrer les paramètres"_s},
        {u"Altre opzioni"_s, u"Visualizza licenze"_s, u"Chiudi"_s, u"Licenze"_s, u"Indietro"_s,
         u"Impossibile salvare le impostazioni"_s},
        {u"Meer opties"_s, u"Licenties bekijken"_s, u"Sluiten"_s, u"Licenties"_s, u"Terug"_s,
         u"Instellingen kunnen niet worden opgeslagen"_s},
        {u"Więcej opcji"_s, u"Wyświetl licencje"_s, u"Zamknij"_s, u"Licencje"_s, u"Wstecz"_s,
         u"Nie można zapisać ustawień"_s},
        {u"Mais opções"_s, u"Ver licenças"_s, u"Fechar"_s, u"Licenças"_s, u"Voltar"_s,
         u"Não é possível salvar as configurações"_s},
        {u"Fler alternativ"_s, u"Visa licenser"_s, u"Stäng"_s, u"Licenser"_s, u"Tillbaka"_s,
         u"Inställningarna kan inte sparas"_s},
        {u"Diğer seçenekler"_s, u"Lisansları görüntüle"_s, u"Kapat"_s, u"Lisanslar"_s, u"Geri"_s,
         u"Ayarlar kaydedilemiyor"_s},
        {u"更多选项"_s, u"查看许可"_s, u"关闭"_s, u"许可"_s, u"返回"_s, u"无法保存设置"_s},
        {u"その他のオプション"_s, u"ライセンスを表示"_s, u"閉じる"_s, u"ライセンス"_s, u"戻る"_s,
         u"設定を保存できません"_s},
        {u"추가 옵션"_s, u"라이선스 보기"_s, u"닫기"_s, u"라이선스"_s, u"뒤로"_s,
         u"설정을 저장할 수 없습니다"_s},
    }};
    // A value past the end of the table, such as one cast from a stored number, falls back to row
    // 0 instead of being read out of bounds.
    const auto index = static_cast<std::size_t>(locale);
    return strings[index < strings.size() ? index : 0];
}
