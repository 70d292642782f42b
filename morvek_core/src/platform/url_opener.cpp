/*
 * Checks the address, then hands it to the platform handler, all before returning, so the future
 * it gives back has already finished.
 */
#include "platform/url_opener.h"

#include "platform/url_opener_platform.h"

#include <QPromise>

#include <exception>

using namespace Qt::StringLiterals;

QFuture<void> openUrl(const QString& url) {
    QPromise<void> promise;
    promise.start();
    try {
        if (!isOpenableWebAddress(url))
            throw OpenUrlError((u"not a web address: \""_s + url + u'"').toStdString());
        if (const auto error = openWithSystemHandler(url))
            throw OpenUrlError(error->toStdString());
    } catch (...) {
        // Any exception, not only OpenUrlError, fails the future instead of reaching the caller.
        promise.setException(std::current_exception());
    }
    promise.finish();
    return promise.future();
}
