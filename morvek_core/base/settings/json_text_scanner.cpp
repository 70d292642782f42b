/*
 * Checks that a whole text is one JSON object by recursive descent over a single cursor, and cuts
 * each top-level member's name and value out as views without building any value. _value picks the
 * kind of a value from its first character and goes through _container with the depth one higher,
 * while small readers consume strings, escapes, UTF-8 sequences, numbers and words. Any failure
 * returns at once, so members come back only when the whole text passed.
 */
#include "settings/json_text_scanner.h"

#include <cctype>
#include <cstddef>

namespace {

// Member values of the outer object are at depth 1, so a value may sit at depth 512 and one at 513
// fails.
constexpr int maximumDepth = 512;

class Scanner {
public:
    explicit Scanner(std::string_view text)
        : _text(text) {}

    std::optional<std::vector<JsonTextMember>> object() {
        std::vector<JsonTextMember> members;
        // The byte-order mark is skipped, but the views still point into the full text.
        if (_text.starts_with("\xEF\xBB\xBF"))
            _at = 3;
        _space();
        if (!_take('{'))
            return std::nullopt;
        _space();
        if (!_take('}')) {
            do {
                _space();
                const std::size_t nameStart = _at;
                if (!_string())
                    return std::nullopt;
                const std::string_view name = _text.substr(nameStart, _at - nameStart);
                _space();
                if (!_take(':'))
                    return std::nullopt;
                _space();
                const std::size_t valueStart = _at;
                if (!_value(1))
                    return std::nullopt;
                // Both views point into `text`, so the members are usable only while the caller's
                // text lives.
                members.push_back({name, _text.substr(valueStart, _at - valueStart)});
                _space();
            } while (_take(','));
            if (!_take('}'))
                return std::nullopt;
        }
        _space();
        // Anything but white space after the closing brace makes the text invalid, as in "{} x".
        if (_at != _text.size())
            return std::nullopt;
        return members;
    }

private:
    bool _value(int depth) {
        if (depth > maximumDepth)
            return false;
        switch (_peek()) {
        case '{':
            return _container('{', '}', depth, true);
        case '[':
            return _container('[', ']', depth, false);
        case '"':
            return _string();
        case 't':
            return _word("true");
        case 'f':
            return _word("false");
        case 'n':
            return _word("null");
        // Anything else, including the end of the text seen as '\0', goes to _number, which fails
        // without a digit.
        default:
            return _number();
        }
    }

    bool _container(char open, char close, int depth, bool named) {
        _take(open);
        _space();
        if (_take(close))
            return true;
        // A trailing comma fails, because after ',' the loop needs a value: in [1,] the ']' is
        // read as a number and refused.
        do {
            _space();
            if (named) {
                if (!_string())
                    return false;
                _space();
                if (!_take(':'))
                    return false;
                _space();
            }
            if (!_value(depth + 1))
                return false;
            _space();
        } while (_take(','));
        return _take(close);
    }

    bool _string() {
        if (!_take('"'))
            return false;
        while (_at < _text.size()) {
            const auto c = static_cast<unsigned char>(_text[_at]);
            if (c == '"') {
                ++_at;
                return true;
            }
            // Raw control characters below 0x20 must be escaped inside a JSON string.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (!_escape())
                    return false;
            } else if (c >= 0x80) {
                if (!_utf8Sequence())
                    return false;
            } else {
                ++_at;
            }
        }
        return false;
    }

    bool _escape() {
        ++_at; // the backslash
        const char c = _peek();
        ++_at;
        if (std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos && c != '\0')
            return true;
        if (c != 'u')
            return false;
        for (int i = 0; i < 4; ++i, ++_at)
            if (!std::isxdigit(static_cast<unsigned char>(_peek())))
                return false;
        return true;
    }

    // One UTF-8 encoded character of two to four bytes: no overlong forms, no surrogates, nothing
    // above U+10FFFF.
    bool _utf8Sequence() {
        const auto lead = static_cast<unsigned char>(_text[_at]);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 the second byte must be A0 or more, which refuses overlong forms; after ED
            // it must be at most 9F, which refuses the surrogates D800 to DFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 the second byte must be at least 90, which refuses overlong forms; after F4
            // it must be at most 8F, which caps the value at U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // If fewer bytes are left than the lead promises, it fails before any of them is read.
        if (_text.size() - _at < static_cast<std::size_t>(length))
            return false;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(_text[_at + i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                return false;
        }
        _at += static_cast<std::size_t>(length);
        return true;
    }

    bool _number() {
        _take('-');
        // A leading zero stands alone: in "01" the 0 is taken and the '1' is left to fail the
        // caller's next step.
        if (!_take('0')) {
            if (!_digits())
                return false;
        }
        if (_take('.') && !_digits())
            return false;
        if (_take('e') || _take('E')) {
            if (!_take('+'))
                _take('-');
            if (!_digits())
                return false;
        }
        return true;
    }

    bool _digits() {
        const std::size_t start = _at;
        while (_peek() >= '0' && _peek() <= '9')
            ++_at;
        return _at > start;
    }

    bool _word(std::string_view word) {
        if (_text.substr(_at, word.size()) != word)
            return false;
        _at += word.size();
        return true;
    }

    void _space() {
        while (_at < _text.size() &&
               std::string_view(" \t\n\r").find(_text[_at]) != std::string_view::npos)
            ++_at;
    }

    bool _take(char c) {
        // At the end _peek gives '\0', so the size check keeps a request for '\0' from succeeding
        // there.
        if (_peek() != c || _at >= _text.size())
            return false;
        ++_at;
        return true;
    }

    char _peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    std::string_view _text;
    std::size_t _at = 0;
};

} // namespace

std::optional<std::vector<JsonTextMember>> scanJsonObject(std::string_view text) {
    return Scanner(text).object();
}
