#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The symbols drawn from the outlined icon set rather than the icon font: each is one SVG path on
// a 24 × 24 grid, shipped as a resource.
class OutlinedIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The path data of the outlined symbol `name` ("light_mode"), or empty when the set has none.
    Q_INVOKABLE QString path(const QString& name) const;
};
