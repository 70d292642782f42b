#include "logic/service/run_folder.h"

#include <QDir>
#include <QRandomGenerator>

#include <optional>
#include <stdexcept>

// sddl.h builds on the types of windows.h.
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

namespace {

bool runsElevated() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool elevated =
        GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size) &&
        elevation.TokenIsElevated != 0;
    CloseHandle(token);
    return elevated;
}

std::runtime_error systemError(DWORD code) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    const QString reason = text != nullptr ? QString::fromWCharArray(text).trimmed()
                                           : QStringLiteral("error %1").arg(code);
    LocalFree(text);
    return std::runtime_error(reason.toStdString());
}

// Full control for the administrators group and the system, for the folder and all made inside
// it; protected, so that nothing is inherited from the temporary folder, where the user may write.
class AdministratorsOnly {
public:
    AdministratorsOnly() {
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
                L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)", SDDL_REVISION_1, &_descriptor, nullptr))
            throw systemError(GetLastError());
        _attributes.lpSecurityDescriptor = _descriptor;
    }
    ~AdministratorsOnly() { LocalFree(_descriptor); }
    AdministratorsOnly(const AdministratorsOnly&) = delete;
    AdministratorsOnly& operator=(const AdministratorsOnly&) = delete;

    SECURITY_ATTRIBUTES* attributes() { return &_attributes; }

private:
    PSECURITY_DESCRIPTOR _descriptor = nullptr;
    SECURITY_ATTRIBUTES _attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
};

QString randomPart() {
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof(letters) - 1))]);
    return part;
}

} // namespace

QString makeRunFolder(const QString& parent, const QString& prefix) {
    // The rights are given as the folder is made: set afterwards, they would leave a moment in
    // which the user's own processes could open it.
    std::optional<AdministratorsOnly> restricted;
    if (runsElevated())
        restricted.emplace();
    // Not elevated, the folder takes the temporary folder's rights: the user's own.
    SECURITY_ATTRIBUTES* attributes = restricted ? restricted->attributes() : nullptr;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = QDir(parent).filePath(prefix + randomPart());
        if (CreateDirectoryW(
                reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                attributes))
            return path;
        if (const DWORD error = GetLastError(); error != ERROR_ALREADY_EXISTS)
            throw systemError(error);
    }
    throw systemError(ERROR_ALREADY_EXISTS);
}
