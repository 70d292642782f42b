#pragma once

#include <optional>
#include <string_view>
#include <vector>

// One member of a JSON object as text: its quoted name and its value, each exactly as written.
struct JsonTextMember {
    std::string_view name;
    std::string_view value;
};

// The members of `text` when the whole text is one JSON object by the JSON grammar, in valid
// UTF-8, after an optional byte-order mark; nothing otherwise. Only the grammar is checked: a
// number of any size and a string with any \u escape, paired or not, are valid. Nesting deeper
// than 512 levels counts as invalid, so that a hostile file cannot exhaust the stack of this
// scanner or of a JSON writer.
std::optional<std::vector<JsonTextMember>> scanJsonObject(std::string_view text);
