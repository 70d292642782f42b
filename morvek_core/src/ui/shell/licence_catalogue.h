#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The third-party components the program ships and their licences, as the build collected them:
// the licences page lists them and shows each text. The texts and their index (index.tsv) are put
// together at configure time by morvek_core/CMakeLists.txt (_morvek_assemble_licence_text) from
// the packages' copyright files in /usr/share/doc and /usr/share/common-licenses, and built into
// the resources under :/morvek/licenses.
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
