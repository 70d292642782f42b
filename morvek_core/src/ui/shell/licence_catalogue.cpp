/*
 * Reads the tab-separated licence index from the :/morvek/licenses resources once, at
 * construction, and keeps its rows in order. QML gets the name and licence of every row through
 * entries(). The full text of a row is read from the resources only when text() asks for it.
 */
#include "licence_catalogue.h"

#include <QFile>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty string when the resource cannot be opened. A missing index then yields no
// entries, and a missing text yields an empty page.
QString resourceText(const QString& file) {
    QFile text(u":/morvek/licenses/"_s + file);
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}

} // namespace

// The index holds one line per component: name, licence and text file, separated by tabs.
LicenceCatalogue::LicenceCatalogue(QObject* parent)
    : QObject(parent) {
    const QString index = resourceText(u"index.tsv"_s);
    for (const QString& line : index.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        // A line with more or fewer than three fields is dropped, including one with a stray extra
        // tab.
        if (fields.size() == 3)
            _entries.push_back({fields[0], fields[1], fields[2]});
    }
}

QVariantList LicenceCatalogue::entries() const {
    QVariantList list;
    for (const Entry& entry : _entries)
        list.append(QVariantMap{{u"name"_s, entry.name}, {u"licence"_s, entry.licence}});
    return list;
}

QString LicenceCatalogue::text(int index) const {
    if (index < 0 || index >= int(_entries.size()))
        return {};
    return resourceText(_entries[size_t(index)].file);
}
