#include "services/settings/settings_directory.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QString join(const QString& left, const QString& right) {
    return left.endsWith(u'/') ? left + right : left + u'/' + right;
}

// The user's configuration folder by the XDG rules: a relative XDG_CONFIG_HOME is invalid and
// ignored.
QString configHome() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return join(QDir::homePath(), u".config"_s);
}

} // namespace

QString platformSettingsDirectory(const QString& dataDir, const QString& id) {
    const QString base = !dataDir.isEmpty() ? dataDir : join(configHome(), u"Morvek"_s);
    return join(base, id);
}
