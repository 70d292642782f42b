#include "top_level_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QScreen>

#include <optional>
#include <utility>

namespace {

// The view is the top-level window itself.
class ViewFrame final : public QObject, public TopLevelFrame {
public:
    ViewFrame(QQuickWindow* view, const engine::ScreenRetrieverInterface* screens)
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
        if (options.placement) {
            window.setGeometry(options.placement->normal);
            _normal = options.placement->normal;
            _maximizeOnShow = options.placement->maximized;
        } else {
            window.resize(options.size);
        }
        if (!options.placement && options.centre && _screens) {
            const QRect area = _screens->workAreaAt(pointOnOpeningScreen());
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
        if (!_closed) {
            if (std::exchange(_maximizeOnShow, false))
                _view->showMaximized();
            else
                _view->show();
        }
        return true;
    }

    bool focus() override {
        if (!_view)
            return false;
        _view->requestActivate();
        return true;
    }

    std::optional<engine::WindowPlacement> placement() const override {
        if (!_view)
            return std::nullopt;
        const Qt::WindowStates states = _view->windowStates();
        const bool maximized = states & (Qt::WindowMaximized | Qt::WindowFullScreen);
        // Minimised or maximised, the window keeps the place it had before.
        if (maximized || (states & Qt::WindowMinimized))
            return engine::WindowPlacement{_normal.isValid() ? _normal : _view->geometry(),
                                           maximized || _maximizeOnShow};
        return engine::WindowPlacement{_view->geometry(), false};
    }

    void watchPlacement(std::function<void()> changed) override {
        if (!_view)
            return;
        const auto moved = [this, changed] {
            if (_view && _view->windowStates() == Qt::WindowNoState && _view->isVisible())
                _normal = _view->geometry();
            changed();
        };
        for (const auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged,
                                  &QWindow::heightChanged})
            connect(_view, signal, this, moved);
        connect(_view, &QWindow::windowStateChanged, this, moved);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _view && event->type() == QEvent::Close)
            _closed = true;
        return false;
    }

private:
    // The window opens on the screen under the pointer. With one screen that is the one: asking
    // the display server where the pointer is would wait on it while it sets up the new window.
    QPoint pointOnOpeningScreen() const {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() == 1)
            return screens.front()->geometry().center();
        return _screens->cursorScreenPoint();
    }

    QPointer<QQuickWindow> _view;
    const engine::ScreenRetrieverInterface* _screens;
    bool _closed = false;
    // The area the window had when it was last neither maximised nor minimised.
    QRect _normal;
    // A placement that was maximised is shown so, over its normal area.
    bool _maximizeOnShow = false;
};

} // namespace

std::unique_ptr<TopLevelFrame> makeTopLevelFrame(QQuickWindow* view,
                                                 const engine::ScreenRetrieverInterface* screens,
                                                 engine::PluginRegistrar*) {
    if (!view)
        return nullptr;
    return std::make_unique<ViewFrame>(view, screens);
}
