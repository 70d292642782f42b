#pragma once

#include <QFuture>
#include <QString>
#include <QUrl>

#include <stdexcept>

// The error a failed openUrl carries; what() is the message (UTF-8).
class OpenUrlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether openUrl hands `url` on: an absolute http or https address with a host, in strict
// syntax. Anything else (a file path, "file:", a custom protocol, a program name) could make the
// system run something instead of showing a page.
inline bool isOpenableWebAddress(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    return parsed.isValid() && (scheme == u"https" || scheme == u"http") &&
           !parsed.host().isEmpty();
}

// Hands the web address `url`, unchanged, to the system to show with the user's default handler
// (the browser). The work is done before this returns; the future then is already finished, or
// failed with an OpenUrlError: when `url` is not a web address (isOpenableWebAddress), or when
// the system did not take it.
QFuture<void> openUrl(const QString& url);
