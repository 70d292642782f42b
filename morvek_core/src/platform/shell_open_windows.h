#pragma once

// Free of Qt on purpose: built and tested on its own in the cross build.

#include <optional>
#include <string>

namespace windows_shell {

// Asks the shell to open `url` with its "open" verb, synchronously. Nothing when the shell took
// it, otherwise the error text (UTF-8): "ShellExecuteW failed for "<url>" (code <result>)" when
// the shell returned 32 or less, "not a web address: "<url>"" when `url` holds a NUL.
std::optional<std::string> openWithShell(const std::wstring& url);

} // namespace windows_shell
