#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The members of a settings file in file order. Every member is kept as the text it had and
// written back byte for byte until the program sets it: a number such as
// 123456789012345678901234567890, 4.9e-400 or -0, a string with a lone surrogate escape such as
// "\ud800", or any layout, survives as it was, so that no member the program does not own is ever
// changed. A member the program sets is written in the file format: two-space indentation,
// non-ASCII characters as they are.
class SettingsDocument {
public:
    using Value = nlohmann::ordered_json;

    // The document of a settings file's text; nothing when the text is not valid UTF-8, not JSON,
    // or not a JSON object.
    static std::optional<SettingsDocument> parse(std::string_view text);

    // The value under `key` when it is a text.
    std::optional<std::string> text(const std::string& key) const;
    // Replaces the value under `key` where it stands, or appends the key.
    void set(const std::string& key, Value value);
    // The file's text.
    std::string serialise() const;

private:
    struct Member {
        std::optional<std::string> key; // absent when the name itself cannot be decoded
        std::string name;               // the name as JSON text, quoted
        std::string value;              // the value as JSON text
    };

    // Adds a member; a key seen before keeps its place and takes the new value, as a JSON
    // reader does with a repeated name.
    void _add(Member member);

    std::vector<Member> _members;
};
