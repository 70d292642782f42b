#include "analytics/outbound_links.h"

#include "text/qt_text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool _isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Form-style query component: every byte of the UTF-8 form other than the unreserved characters
// is percent-escaped, and a space becomes "+".
QString _queryComponent(QStringView text) {
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString encoded;
    encoded.reserve(bytes.size());
    for (const char c : bytes) {
        if (_isUnreserved(c)) {
            encoded.append(QLatin1Char(c));
        } else if (c == ' ') {
            encoded.append(u'+');
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded.append(u'%').append(QChar(hex[byte >> 4])).append(QChar(hex[byte & 0xF]));
        }
    }
    return encoded;
}

} // namespace

QString morvekTrackedUrl(QStringView url, QStringView medium, const AppSpec& app) {
    QString tracked = url.toString();
    tracked.append(url.contains(u'?') ? u'&' : u'?')
        .append(u"utm_source="_s + _queryComponent(app.id))
        .append(u"&utm_medium="_s + _queryComponent(medium))
        .append(u"&utm_campaign="_s + _queryComponent(u"v"_s + app.version));
    return tracked;
}

QString morvekFeedbackUrl(MorvekLocale locale, const AppSpec& app) {
    QStringView base = app.makerUrl;
    while (base.endsWith(u'/'))
        base.chop(1);
    QString url = base.toString();
    // A value outside the sixteen languages has no code; it gets the English page, like every
    // other fallback of the interface language.
    const bool known = std::find(allMorvekLocales.begin(), allMorvekLocales.end(), locale) !=
                       allMorvekLocales.end();
    if (locale != MorvekLocale::en && known)
        url.append(u'/').append(toQString(localeCode(locale)));
    return url.append(u"/feedback/"_s);
}
