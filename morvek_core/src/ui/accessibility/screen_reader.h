#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the views tell screen readers beyond what their items say: messages read out once.
class ScreenReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether `announce` reaches screen readers; without it, views stand in with a notification.
    Q_PROPERTY(bool announces READ announces CONSTANT FINAL)

public:
    using QObject::QObject;

    static bool announces();

    // Reads `message` out on behalf of `source`, after what is being read (polite) or at once
    // (assertive, for failures). False where this Qt cannot announce.
    Q_INVOKABLE bool announce(QQuickItem* source, const QString& message, bool assertive) const;
};
