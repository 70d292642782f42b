#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The Material icon font of every icon, from the program's resources.
class MorvekIconFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    using QObject::QObject;

    // Registers the font on the first call; start-up calls it before any view exists.
    static QString family();
};
