/*
 * On Windows, the shell opens the address as a wide string, and any error text it returns is
 * passed on.
 */
#include "platform/shell_open_windows.h"
#include "platform/url_opener_platform.h"

std::optional<QString> openWithSystemHandler(const QString& url) {
    const auto error = windows_shell::openWithShell(url.toStdWString());
    if (!error)
        return std::nullopt;
    return QString::fromStdString(*error);
}
