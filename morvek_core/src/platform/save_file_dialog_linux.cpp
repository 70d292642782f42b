/*
 * Asks the desktop portal's FileChooser.SaveFile over D-Bus and turns its asynchronous answer into
 * a QFuture. chooseSaveFileWithPortal creates a PortalSaveRequest, takes its future and then calls
 * ask(). ask() subscribes to Response on the expected request object path before calling SaveFile,
 * and moves that subscription if the reply names another path. The Response slot settles the
 * promise with nullopt on cancel or with the completed choice, or fails it with
 * NoPlatformSaveDialog. Every ending finishes the promise and schedules the object's deletion.
 */
#include "platform/save_file_dialog_linux.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QPromise>
#include <QRandomGenerator>
#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// The portal's file type: a name and its patterns, each (0, glob) or (1, MIME type).
struct PortalPattern {
    uint kind = 0;
    QString pattern;
};
struct PortalFilter {
    QString name;
    QList<PortalPattern> patterns;
};

// Streams a pattern as a D-Bus (us) struct, in the field order the filter signature needs.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalPattern& pattern) {
    argument.beginStructure();
    argument << pattern.kind << pattern.pattern;
    argument.endStructure();
    return argument;
}

// Reads the fields back in the same order, which lets qdbus_cast in _chosenType decode the
// portal's current_filter.
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalPattern& pattern) {
    argument.beginStructure();
    argument >> pattern.kind >> pattern.pattern;
    argument.endStructure();
    return argument;
}

// A filter becomes (sa(us)), and the pattern list is nested through the operators above.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter) {
    argument.beginStructure();
    argument << filter.name << filter.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter) {
    argument.beginStructure();
    argument >> filter.name >> filter.patterns;
    argument.endStructure();
    return argument;
}

} // namespace

// These metatypes let QVariant::fromValue hold the filter types in the options map. The macro is
// placed at global scope because it specialises a template there.
Q_DECLARE_METATYPE(PortalPattern)
Q_DECLARE_METATYPE(PortalFilter)

namespace {

// Both the SaveFile call and the Response subscriptions address this service.
const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;

// The portal's answers to a SaveFile request.
enum PortalResponse : uint { chosen = 0, cancelled = 1 };

// Each type becomes one glob filter, so {"Text", "txt"} gives ("Text", [(0, "*.txt")]).
PortalFilter filterOf(const SaveFileType& type) {
    return {type.name, {{0, u"*."_s + type.extension}}};
}

// One SaveFile request: asks, waits for the portal's Response on the request's object and settles
// the promise once, then goes.
class PortalSaveRequest : public QObject {
    Q_OBJECT

public:
    PortalSaveRequest(const QDBusConnection& bus, SaveFileRequest request)
        : _bus(bus)
        , _request(std::move(request)) {
        // Started at once, so the future handed out before ask() already reports that it is
        // running.
        _promise.start();
    }

    QFuture<std::optional<SaveFileChoice>> future() { return _promise.future(); }

    // Any failure here settles the promise and schedules deletion, so the future must be taken
    // before this call.
    void ask() {
        if (!_bus.isConnected())
            return _noDialog(u"no session bus"_s);
        // The filter types must be registered before the options map is marshalled.
        qDBusRegisterMetaType<PortalPattern>();
        qDBusRegisterMetaType<QList<PortalPattern>>();
        qDBusRegisterMetaType<PortalFilter>();
        qDBusRegisterMetaType<QList<PortalFilter>>();

        // Listening on the request's object before asking: the answer may come before the reply
        // that names the object.
        const QString token =
            u"morvek_"_s + QString::number(QRandomGenerator::global()->generate());
        // The unique name ":1.42" becomes "1_42", which gives the path
        // .../request/1_42/morvek_<number>.
        QString sender = _bus.baseService().mid(1);
        sender.replace(u'.', u'_');
        _listen(portalPath + u"/request/"_s + sender + u'/' + token);

        QList<PortalFilter> filters;
        for (const SaveFileType& type : _request.types)
            filters << filterOf(type);
        // current_name carries the starting type's extension, so "notes" with txt gives
        // "notes.txt". current_filter is built the same way as that type's list entry.
        const QVariantMap options{
            {u"handle_token"_s, token},
            {u"modal"_s, true},
            {u"current_name"_s,
             withExtension(_request.suggestedName, startingType(_request).extension)},
            {u"filters"_s, QVariant::fromValue(filters)},
            {u"current_filter"_s, QVariant::fromValue(filterOf(startingType(_request)))},
        };
        // An X11 window is named to the portal by its id; elsewhere the dialog has no owner.
        const QString parent = _request.parentWindow != 0
                                   ? u"x11:"_s + QString::number(_request.parentWindow, 16)
                                   : QString();
        QDBusMessage call = QDBusMessage::createMethodCall(
            portalService, portalPath, u"org.freedesktop.portal.FileChooser"_s, u"SaveFile"_s);
        call << parent << _request.title << options;
        // Parented to this request, so the watcher is deleted with it.
        auto* watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    const QDBusMessage reply = finished->reply();
                    // An error reply, or a reply without an object path, means no portal handled
                    // the call.
                    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                        return _noDialog(reply.errorMessage());
                    // Portals before version 0.9 chose the object's name themselves.
                    const QString path =
                        qvariant_cast<QDBusObjectPath>(reply.arguments().first()).path();
                    // Only a differing path re-subscribes, so the same path is never connected
                    // twice.
                    if (path != _listening)
                        _listen(path);
                });
    }

private Q_SLOTS:
    // Connected through the string-based SLOT macro, so this name and the (uint, QVariantMap)
    // parameters must stay as they are.
    void _response(uint response, const QVariantMap& results) {
        if (response == PortalResponse::cancelled)
            return _settle(std::nullopt);
        // Only the first URI is used. An empty list gives an invalid URL, which is not local and
        // so fails the request.
        const QStringList uris = results.value(u"uris"_s).toStringList();
        const QUrl url = uris.isEmpty() ? QUrl() : QUrl(uris.constFirst());
        // Any response other than 0 or 1 also fails with NoPlatformSaveDialog.
        if (response != PortalResponse::chosen || !url.isLocalFile())
            return _noDialog(u"the portal's file chooser gave no local file"_s);
        // The portal reports the type by filter name, and completeChoice then lets a typed
        // extension override it.
        _settle(completeChoice(url.toLocalFile(), _chosenType(results.value(u"current_filter"_s)),
                               _request.types));
    }

private:
    // Keeps at most one Response subscription by dropping the previous path's before adding the
    // new one.
    void _listen(const QString& path) {
        if (!_listening.isEmpty())
            _bus.disconnect(portalService, _listening, u"org.freedesktop.portal.Request"_s,
                            u"Response"_s, this, SLOT(_response(uint, QVariantMap)));
        _listening = path;
        _bus.connect(portalService, path, u"org.freedesktop.portal.Request"_s, u"Response"_s, this,
                     SLOT(_response(uint, QVariantMap)));
    }

    // The type whose name the portal reports as the chosen filter; the first when it says none.
    qsizetype _chosenType(const QVariant& filter) const {
        // A missing current_filter is an invalid QVariant, which cannot convert, so the first type
        // is used.
        if (!filter.canConvert<QDBusArgument>())
            return 0;
        // Matched by name alone: when two types share a name, the first one wins.
        const auto chosen = qdbus_cast<PortalFilter>(filter.value<QDBusArgument>());
        for (qsizetype i = 0; i < _request.types.size(); ++i) {
            if (_request.types[i].name == chosen.name)
                return i;
        }
        return 0;
    }

    void _noDialog(const QString& reason) {
        _promise.setException(std::make_exception_ptr(NoPlatformSaveDialog(reason.toStdString())));
        _finish();
    }

    void _settle(std::optional<SaveFileChoice> choice) {
        _promise.addResult(std::move(choice));
        _finish();
    }

    // Every ending reaches this method. The object has no parent and no other owner, so
    // deleteLater is what frees it.
    void _finish() {
        _promise.finish();
        deleteLater();
    }

    QDBusConnection _bus;
    SaveFileRequest _request;
    // The object path currently subscribed for Response, which stays empty until ask() runs.
    QString _listening;
    QPromise<std::optional<SaveFileChoice>> _promise;
};

} // namespace

QFuture<std::optional<SaveFileChoice>> chooseSaveFileWithPortal(const QDBusConnection& bus,
                                                                const SaveFileRequest& request) {
    auto* pending = new PortalSaveRequest(bus, request);
    QFuture<std::optional<SaveFileChoice>> future = pending->future();
    // The future is taken first because ask() may settle the promise and schedule deletion before
    // it returns.
    pending->ask();
    return future;
}

QFuture<std::optional<SaveFileChoice>> chooseSaveFile(const SaveFileRequest& request) {
    return chooseSaveFileWithPortal(QDBusConnection::sessionBus(), request);
}

#include "save_file_dialog_linux.moc"
