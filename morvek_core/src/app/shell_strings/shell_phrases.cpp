/*
 * Builds the footer and notice texts by joining a language's fixed parts with values known only at
 * run time. The maker's host is found by cutting a URL down to the host part of its authority.
 */
#include "app/shell_strings/shell_phrases.h"

#include <algorithm>

namespace {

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

QString morvekFeedbackLabel(const MorvekShellStrings& strings, QStringView makerHost) {
    return QString::fromUtf8(strings.feedbackBeforeHost)
        .append(makerHost)
        .append(QString::fromUtf8(strings.feedbackAfterHost));
}

QString morvekSettingsNotice(const MorvekShellStrings& strings, QStringView reason) {
    return QString::fromUtf8(strings.settingsNotSaved).append(u": ").append(reason);
}
