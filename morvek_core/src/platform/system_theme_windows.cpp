#include "platform/system_library_windows.h"
#include "platform/system_theme.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <cwchar>
#include <functional>
#include <utility>
#include <windows.h>

// The registry read knows nothing of Qt, so that it can be built and exercised on its own.
namespace windows_theme {

namespace {

using RegGetValueWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);

} // namespace

// Whether the user chose dark for applications: the REG_DWORD "AppsUseLightTheme" under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize is 0. Any other
// number, a missing value (Windows before 10 has none), another type or a failed read is light.
bool appsUseDarkTheme() {
    // Loaded afresh on every read; nothing outlives the call. RegGetValueW opens and closes the
    // key itself, so no key handle is left to release either.
    const SystemLibrary advapi32(L"advapi32.dll");
    const auto regGetValue = advapi32.find<RegGetValueWFunction>("RegGetValueW");
    if (!regGetValue)
        return false;
    DWORD value = 1;
    DWORD size = sizeof(value);
    const LONG status = regGetValue(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    return status == ERROR_SUCCESS && value == 0;
}

} // namespace windows_theme

namespace {

using namespace Qt::StringLiterals;

// Calls `changed` when Windows announces a new colour set: WM_SETTINGCHANGE with the text
// "ImmersiveColorSet", which every top-level window receives. Qt removes the filter from the
// application when it is destroyed.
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
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"ImmersiveColorSet") == 0)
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
    // A registry read takes microseconds: no need to answer later.
    setDark(windows_theme::appsUseDarkTheme());
    new ColorSetFilter([this] { setDark(windows_theme::appsUseDarkTheme()); }, this);
}
