#include "window_manager.h"

#include "engine/plugin_registry.h"

#include <QEvent>
#include <QMetaObject>
#include <QPoint>
#include <QQuickWindow>
#include <QRect>

WindowManager::WindowManager(QQuickWindow* window, QObject* screens)
    : _window(window)
    , _screens(screens) {
    // A show that was asked for before the user closed the window must not bring it back.
    if (window)
        window->installEventFilter(this);
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _window && event->type() == QEvent::Close)
        _closed = true;
    return false;
}

bool WindowManager::ensureInitialized() const {
    return !_window.isNull();
}

bool WindowManager::waitUntilReadyToShow(QSizeF size, bool centre, QSizeF minimumSize,
                                         QColor background, bool skipTaskbar, QString title,
                                         QObject* receiver, QString ready) {
    if (!_window)
        return false;
    QQuickWindow& window = *_window;
    window.setFlags((window.flags() & ~Qt::FramelessWindowHint) |
                    (skipTaskbar ? Qt::Tool : Qt::Window));
    window.setWindowStates(Qt::WindowNoState);
    window.resize(size.toSize());
    if (centre && _screens) {
        QPoint pointer;
        QRect area;
        QMetaObject::invokeMethod(_screens, "cursorScreenPoint", Q_RETURN_ARG(QPoint, pointer));
        QMetaObject::invokeMethod(_screens, "workAreaAt", Q_RETURN_ARG(QRect, area),
                                  Q_ARG(QPoint, pointer));
        if (area.isValid()) {
            QRect frame(QPoint(), window.size());
            frame.moveCenter(area.center());
            window.setPosition(frame.topLeft());
        }
    }
    window.setMinimumSize(minimumSize.toSize());
    window.setColor(background);
    window.setTitle(title);
    if (receiver)
        QMetaObject::invokeMethod(receiver, ready.toUtf8().constData(), Qt::QueuedConnection);
    return true;
}

bool WindowManager::show() {
    if (!_window)
        return false;
    if (!_closed)
        _window->show();
    return true;
}

bool WindowManager::focus() {
    if (!_window)
        return false;
    _window->requestActivate();
    return true;
}

void windowManagerRegister(engine::PluginRegistrar* registrar) {
    QQuickWindow* window = engine::windowOf(registrar);
    QObject* screens = engine::publishedPlugin(registrar, QStringLiteral("screen_retriever"));
    engine::publish(registrar, new WindowManager(window, screens));
}
