#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QPromise>

#include <exception>

using namespace Qt::StringLiterals;

QFuture<void> openUrl(const QString& url) {
    QPromise<void> promise;
    promise.start();
    try {
        if (!isOpenableWebAddress(url))
            throw OpenUrlError((u"not a web address: \""_s + url + u'"').toStdString());
        if (!QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode)))
            throw OpenUrlError((u"could not open \""_s + url + u'"').toStdString());
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
    return promise.future();
}
