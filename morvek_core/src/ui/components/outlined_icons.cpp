/*
 * Reads one SVG from the :/morvek/icons resources and gives QML the d attribute of the first path
 * element it reaches.
 */
#include "outlined_icons.h"

#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

QString OutlinedIcons::path(const QString& name) const {
    QFile file(u":/morvek/icons/"_s + name + u".svg"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader svg(&file);
    while (svg.readNextStartElement()) {
        if (svg.name() == u"path"_s)
            return svg.attributes().value(u"d"_s).toString();
        // Only the svg root is entered. Any other element is skipped whole, so a path nested
        // inside a group is never reached and the result is empty.
        if (svg.name() != u"svg"_s)
            svg.skipCurrentElement();
    }
    return {};
}
