#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The failure of an inventory collection. Its text is the message alone, a lower-case English
// sentence, so that it can be shown to the user as it stands.
class TessaryException : public std::exception {
public:
    explicit TessaryException(QString message)
        : _message(std::move(message))
        , _utf8(_message.toUtf8()) {}

    const QString& message() const { return _message; }
    const char* what() const noexcept override { return _utf8.constData(); }

private:
    QString _message;
    QByteArray _utf8;
};
