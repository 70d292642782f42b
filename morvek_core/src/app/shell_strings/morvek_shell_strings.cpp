#include "app/shell_strings/morvek_shell_strings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// One language's texts as compile-time constants; the feedback label is split around the host,
// since several languages put the host first or in the middle.
struct ShellTexts {
    MorvekLocale locale;
    QStringView switchToDark;
    QStringView switchToSystem;
    QStringView switchToLight;
    QStringView languageTooltip;
    QStringView about;
    QStringView freeToUse;
    QStringView tagline;
    QStringView feedbackBeforeHost;
    QStringView feedbackAfterHost;
};

constexpr ShellTexts _english{
    MorvekLocale::en,
    u"Switch to dark",
    u"Switch to system",
    u"Switch to light",
    u"Interface language",
    u"About",
    u"This utility is free to use and share.",
    u"utilities for your PC",
    u"Feedback on ",
    u"",
};

constexpr std::array _sets{
    _english,
    ShellTexts{MorvekLocale::ru, u"Включить тёмную тему", u"Системная тема",
               u"Включить светлую тему", u"Язык интерфейса", u"О программе",
               u"Эта утилита бесплатна — пользуйтесь и делитесь.", u"утилиты для ПК",
               u"Обратная связь на ", u""},
    ShellTexts{MorvekLocale::id, u"Beralih ke tema gelap", u"Tema sistem",
               u"Beralih ke tema terang", u"Bahasa antarmuka", u"Tentang",
               u"Alat ini gratis — gunakan dan bagikan.", u"alat untuk PC Anda", u"Masukan di ",
               u""},
    ShellTexts{MorvekLocale::cs, u"Přepnout na tmavé téma", u"Systémové téma",
               u"Přepnout na světlé téma", u"Jazyk rozhraní", u"O aplikaci",
               u"Tento nástroj je zdarma — používejte a sdílejte.", u"nástroje pro váš PC",
               u"Zpětná vazba na ", u""},
    ShellTexts{MorvekLocale::de, u"Zum dunklen Design wechseln", u"Systemdesign",
               u"Zum hellen Design wechseln", u"Sprache der Oberfläche", u"Über",
               u"Dieses Werkzeug ist kostenlos — nutzen und weitergeben.",
               u"Werkzeuge für Ihren PC", u"Feedback auf ", u""},
    ShellTexts{MorvekLocale::es, u"Cambiar a tema oscuro", u"Tema del sistema",
               u"Cambiar a tema claro", u"Idioma de la interfaz", u"Acerca de",
               u"Esta utilidad es gratuita: úsala y compártela.", u"utilidades para tu PC",
               u"Comentarios en ", u""},
    ShellTexts{MorvekLocale::fr, u"Passer au thème sombre", u"Thème du système",
               u"Passer au thème clair", u"Langue de l'interface", u"À propos",
               u"Cet utilitaire est gratuit — utilisez-le et partagez-le.",
               u"utilitaires pour votre PC", u"Votre avis sur ", u""},
    ShellTexts{MorvekLocale::it, u"Passa al tema scuro", u"Tema di sistema",
               u"Passa al tema chiaro", u"Lingua dell'interfaccia", u"Informazioni",
               u"Questa utility è gratuita: usala e condividila.", u"utility per il tuo PC",
               u"Feedback su ", u""},
    ShellTexts{MorvekLocale::nl, u"Naar donker thema", u"Systeemthema", u"Naar licht thema",
               u"Taal van de interface", u"Over",
               u"Dit hulpmiddel is gratis — gebruik en deel het.", u"hulpmiddelen voor je pc",
               u"Feedback op ", u""},
    ShellTexts{MorvekLocale::pl, u"Przełącz na ciemny motyw", u"Motyw systemowy",
               u"Przełącz na jasny motyw", u"Język interfejsu", u"O programie",
               u"To narzędzie jest bezpłatne — korzystaj i udostępniaj.",
               u"narzędzia dla Twojego komputera", u"Opinie na ", u""},
    ShellTexts{MorvekLocale::pt, u"Mudar para o tema escuro", u"Tema do sistema",
               u"Mudar para o tema claro", u"Idioma da interface", u"Sobre",
               u"Este utilitário é gratuito — use e compartilhe.", u"utilitários para o seu PC",
               u"Comentários em ", u""},
    ShellTexts{MorvekLocale::sv, u"Byt till mörkt tema", u"Systemtema", u"Byt till ljust tema",
               u"Gränssnittsspråk", u"Om", u"Det här verktyget är gratis — använd och dela det.",
               u"verktyg för din dator", u"Återkoppling på ", u""},
    ShellTexts{MorvekLocale::tr, u"Koyu temaya geç", u"Sistem teması", u"Açık temaya geç",
               u"Arayüz dili", u"Hakkında", u"Bu araç ücretsizdir — kullanın ve paylaşın.",
               u"PC'niz için araçlar", u"", u" üzerinden geri bildirim"},
    ShellTexts{MorvekLocale::zh, u"切换到深色主题", u"跟随系统主题", u"切换到浅色主题", u"界面语言",
               u"关于", u"本工具免费使用，欢迎分享。", u"为你的电脑提供的工具", u"在 ", u" 上反馈"},
    ShellTexts{MorvekLocale::ja, u"ダークテーマに切り替え", u"システムテーマ",
               u"ライトテーマに切り替え", u"インターフェース言語", u"このアプリについて",
               u"このツールは無料です。ぜひ使って共有してください。", u"PCのためのツール", u"",
               u" でフィードバック"},
    ShellTexts{MorvekLocale::ko, u"어두운 테마로 전환", u"시스템 테마", u"밝은 테마로 전환",
               u"인터페이스 언어", u"정보", u"이 도구는 무료입니다 — 사용하고 공유하세요.",
               u"PC를 위한 도구", u"", u"에서 피드백"},
};

static_assert(_sets.size() == allMorvekLocales.size(), "one set per interface language");

bool _isAuthorityEnd(QChar c) {
    return c == u'/' || c == u'?' || c == u'#' || c == u'\\';
}

} // namespace

QString morvekMakerHost(QStringView makerUrl) {
    QStringView rest = makerUrl.trimmed();
    if (const qsizetype scheme = rest.indexOf(u"://"); scheme >= 0)
        rest = rest.sliced(scheme + 3);
    const auto authorityEnd = std::find_if(rest.begin(), rest.end(), _isAuthorityEnd);
    rest = rest.first(authorityEnd - rest.begin());
    if (const qsizetype user = rest.lastIndexOf(u'@'); user >= 0)
        rest = rest.sliced(user + 1);
    // A port follows the last colon, except inside the brackets of an IPv6 literal.
    if (const qsizetype port = rest.lastIndexOf(u':');
        port >= 0 && !rest.sliced(port).contains(u']'))
        rest = rest.first(port);
    return rest.toString();
}

MorvekShellStrings morvekShellStringsFor(MorvekLocale locale, QStringView makerHost) {
    const auto found = std::find_if(_sets.begin(), _sets.end(),
                                    [&](const ShellTexts& set) { return set.locale == locale; });
    const ShellTexts& texts = found != _sets.end() ? *found : _english;
    QString feedback;
    feedback.reserve(texts.feedbackBeforeHost.size() + makerHost.size() +
                     texts.feedbackAfterHost.size());
    feedback.append(texts.feedbackBeforeHost).append(makerHost).append(texts.feedbackAfterHost);
    return {
        texts.switchToDark.toString(),  texts.switchToSystem.toString(),
        texts.switchToLight.toString(), texts.languageTooltip.toString(),
        texts.about.toString(),         texts.freeToUse.toString(),
        texts.tagline.toString(),       std::move(feedback),
    };
}
