#include "platform/apps_theme_windows.h"
#include "platform/system_theme.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <cwchar>
#include <functional>
#include <utility>
#include <windows.h>

namespace {

using namespace Qt::StringLiterals;

// Calls `changed` when Windows announces a new colour set (WM_SETTINGCHANGE with the text
// "ImmersiveColorSet") or a change of high contrast (WM_SETTINGCHANGE for SPI_SETHIGHCONTRAST),
// which every top-level window receives. Qt removes the filter from the application when it is
// destroyed.
class ColorSetFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    ColorSetFilter(std::function<void()> changed, QObject* parent)
        : QObject(parent)
        , _changed(std::move(changed)) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG"_ba && eventType != "windows_dispatcher_MSG"_ba)
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE &&
            (msg->wParam == SPI_SETHIGHCONTRAST ||
             (msg->lParam != 0 && std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam),
                                              L"ImmersiveColorSet") == 0)))
            _changed();
        // Qt and the application's own windows still need the message.
        return false;
    }

private:
    std::function<void()> _changed;
};

} // namespace

SystemTheme::SystemTheme(QObject* parent)
    : SystemTheme(Unconnected{}, parent) {
    // A registry read and a system query take microseconds: no need to answer later.
    const auto read = [this] {
        setDark(windows_theme::appsUseDarkTheme());
        setHighContrast(windows_theme::highContrastOn());
    };
    read();
    new ColorSetFilter(read, this);
}
