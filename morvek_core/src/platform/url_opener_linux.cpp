/*
 * On Linux, Qt's desktop services open the address after reparsing it strictly; a refusal yields
 * quoted error text.
 */
#include "platform/url_opener_platform.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

std::optional<QString> openWithSystemHandler(const QString& url) {
    if (QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode)))
        return std::nullopt;
    return u"could not open \""_s + url + u'"';
}
