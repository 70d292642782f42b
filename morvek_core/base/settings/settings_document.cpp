#include "settings/settings_document.h"

#include "settings/json_text_scanner.h"

#include <algorithm>
#include <utility>

namespace {

using Value = SettingsDocument::Value;

// Text that is not valid UTF-8 cannot get into the document, but should it ever, a replacement
// character is better than a write that throws.
std::string dump(const Value& value, int indent) {
    return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

std::optional<Value> parsed(std::string_view text) {
    Value value = Value::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

// Lines after the first of a member's value move in by one level, under the member's name.
std::string nested(const std::string& text) {
    std::string shifted;
    for (const char c : text) {
        shifted += c;
        if (c == '\n')
            shifted += "  ";
    }
    return shifted;
}

} // namespace

std::optional<SettingsDocument> SettingsDocument::parse(std::string_view text) {
    // The grammar first: it also bounds the nesting, which the JSON library's writer would follow
    // into a stack overflow.
    const std::optional<std::vector<JsonTextMember>> members = scanJsonObject(text);
    if (!members)
        return std::nullopt;
    SettingsDocument document;
    for (const JsonTextMember& member : *members) {
        const std::optional<Value> name = parsed(member.name);
        document._add({name ? std::optional(name->get<std::string>()) : std::nullopt,
                       std::string(member.name), std::string(member.value)});
    }
    return document;
}

std::optional<std::string> SettingsDocument::text(const std::string& key) const {
    const auto member = std::ranges::find(_members, std::optional(key), &Member::key);
    if (member == _members.end())
        return std::nullopt;
    const std::optional<Value> value = parsed(member->value);
    if (!value || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

void SettingsDocument::set(const std::string& key, Value value) {
    _add({key, dump(Value(key), -1), nested(dump(value, 2))});
}

std::string SettingsDocument::serialise() const {
    if (_members.empty())
        return "{}";
    std::string text = "{";
    for (const Member& member : _members) {
        text += text.size() == 1 ? "\n  " : ",\n  ";
        text += member.name + ": " + member.value;
    }
    return text + "\n}";
}

void SettingsDocument::_add(Member member) {
    const auto same =
        member.key ? std::ranges::find(_members, member.key, &Member::key) : _members.end();
    if (same == _members.end()) {
        _members.push_back(std::move(member));
        return;
    }
    same->value = std::move(member.value);
}
