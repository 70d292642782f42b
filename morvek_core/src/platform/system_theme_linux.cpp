#include "platform/system_theme_linux.h"

#include "platform/system_theme.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QVariant>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Both settings are uint32 in the portal's appearance namespace, and both mean "asked for" at 1:
// "color-scheme" 1 is "prefer dark" (0 no preference, 2 prefer light), "contrast" 1 is "higher
// contrast" (0 no preference). Anything that is not a uint32 reads as not asked for.
bool _isOne(QVariant value) {
    // Read wraps the value in one more variant than ReadOne and SettingChanged do.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value.metaType() == QMetaType::fromType<uint>() && value.toUInt() == 1;
}

// Asks the desktop portal for one appearance setting once and then listens for its changes,
// reporting every reading. Nothing is reported while nobody answers.
class PortalWatcher : public QObject {
    Q_OBJECT

public:
    PortalWatcher(const QDBusConnection& bus, const QString& key, std::function<void(bool)> report,
                  QObject* parent)
        : QObject(parent)
        , _bus(bus)
        , _key(key)
        , _report(std::move(report)) {
        if (!_bus.isConnected())
            return;
        // Listening before asking: a change made while the answer is on its way is not lost, and
        // the portal sends the two in the order it produced them. QtDBus looks the slot's
        // parameter types up by name, which Qt only knows once the type has been registered.
        qRegisterMetaType<QDBusVariant>();
        _bus.connect(_service(), _path(), _interface(), u"SettingChanged"_s, this,
                     SLOT(_settingChanged(QString, QString, QDBusVariant)));
        _read(u"ReadOne"_s);
    }

private Q_SLOTS:
    void _settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
        if (nameSpace == _nameSpace() && key == _key)
            _report(_isOne(QVariant::fromValue(value)));
    }

private:
    static QString _service() { return u"org.freedesktop.portal.Desktop"_s; }
    static QString _path() { return u"/org/freedesktop/portal/desktop"_s; }
    static QString _interface() { return u"org.freedesktop.portal.Settings"_s; }
    static QString _nameSpace() { return u"org.freedesktop.appearance"_s; }

    // Asynchronous, so that a slow or absent portal never holds up the caller's thread.
    void _read(const QString& method) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(_service(), _path(), _interface(), method);
        call << _nameSpace() << _key;
        auto* watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call), this);
        connect(
            watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    _report(_isOne(reply.arguments().constFirst()));
                    return;
                }
                // Portals older than version 2 only have Read.
                if (method == u"ReadOne" && finished->error().type() == QDBusError::UnknownMethod)
                    _read(u"Read"_s);
            });
    }

    QDBusConnection _bus;
    QString _key;
    std::function<void(bool)> _report;
};

// Follows both settings of `theme` on `bus`.
void watchPortal(const QDBusConnection& bus, SystemTheme* theme, std::function<void(bool)> setDark,
                 std::function<void(bool)> setHighContrast) {
    new PortalWatcher(bus, u"color-scheme"_s, std::move(setDark), theme);
    new PortalWatcher(bus, u"contrast"_s, std::move(setHighContrast), theme);
}

} // namespace

SystemTheme::SystemTheme(QObject* parent)
    : SystemTheme(Unconnected{}, parent) {
    watchPortal(
        QDBusConnection::sessionBus(), this, [this](bool dark) { setDark(dark); },
        [this](bool high) { setHighContrast(high); });
}

PortalSystemTheme::PortalSystemTheme(const QDBusConnection& bus, QObject* parent)
    : SystemTheme(Unconnected{}, parent) {
    watchPortal(
        bus, this, [this](bool dark) { setDark(dark); },
        [this](bool high) { setHighContrast(high); });
}

#include "system_theme_linux.moc"
