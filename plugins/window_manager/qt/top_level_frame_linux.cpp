#include "top_level_frame.h"

#include <QEvent>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>

namespace {

// The view is the top-level window itself.
class ViewFrame final : public QObject, public TopLevelFrame {
public:
    ViewFrame(QQuickWindow* view, QObject* screens)
        : _view(view)
        , _screens(screens) {
        // A show that was asked for before the user closed the window must not bring it back.
        view->installEventFilter(this);
    }

    bool readyToShow(const engine::WindowOptions& options) override {
        if (!_view)
            return false;
        QQuickWindow& window = *_view;
        window.setFlags((window.flags() & ~Qt::FramelessWindowHint) |
                        (options.skipTaskbar ? Qt::Tool : Qt::Window));
        window.setWindowStates(Qt::WindowNoState);
        window.resize(options.size);
        if (options.centre && _screens) {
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
        window.setMinimumSize(options.minimumSize);
        window.setColor(options.background);
        window.setTitle(options.title);
        return true;
    }

    bool show() override {
        if (!_view)
            return false;
        if (!_closed)
            _view->show();
        return true;
    }

    bool focus() override {
        if (!_view)
            return false;
        _view->requestActivate();
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _view && event->type() == QEvent::Close)
            _closed = true;
        return false;
    }

private:
    QPointer<QQuickWindow> _view;
    QObject* _screens;
    bool _closed = false;
};

} // namespace

std::unique_ptr<TopLevelFrame> makeTopLevelFrame(QQuickWindow* view, QObject* screens,
                                                 engine::PluginRegistrar*) {
    if (!view)
        return nullptr;
    return std::make_unique<ViewFrame>(view, screens);
}
