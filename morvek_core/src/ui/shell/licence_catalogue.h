#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The third-party components the program ships and their licences, as the build collected them:
// the licences page lists them and shows each text.
class LicenceCatalogue : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Licences)
    QML_SINGLETON

    // { name, licence } per component, in the order the build listed them.
    Q_PROPERTY(QVariantList entries READ entries CONSTANT FINAL)

public:
    explicit LicenceCatalogue(QObject* parent = nullptr);

    QVariantList entries() const;

    // The full licence text of entry `index`, or empty for an index that is not one.
    Q_INVOKABLE QString text(int index) const;

private:
    struct Entry {
        QString name;
        QString licence;
        QString file;
    };
    std::vector<Entry> _entries;
};
