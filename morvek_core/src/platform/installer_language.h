#pragma once

// Free of Qt on purpose: the Windows implementation is built and tested on its own.

#include <optional>
#include <string>
#include <string_view>

// The language that the installer recorded for the application `appId` (UTF-8), trimmed of
// white space but otherwise as stored, possibly empty; nothing when none was recorded or it could
// not be read. Read afresh on every call; never fails. On Windows this is the REG_SZ value
// "InstallerLanguage" under "Software\Morvek\<appId>", the current user's before the machine's;
// other systems have no installer that records one.
std::optional<std::string> readInstallerLanguage(std::string_view appId);
