#pragma once

#include <string_view>

// Tessary's application id: its settings folder, registry key and tracking source.
inline constexpr std::string_view tessaryAppId = "tessary";
