/*
 * Reads the collector's JSON into machine facts, then formats those facts into the inventory's
 * sections. A decoding failure becomes a SpecsSyntaxError with the decoder's prefix and input
 * excerpt stripped, and a root or list of the wrong type becomes a SpecsTypeError. Everything else
 * is lenient: missing, null or mistyped members read as empty texts, zero numbers or empty
 * objects, so a partial output still yields what it holds. inventoryOf then adds a row only for a
 * known value and keeps only sections that have rows.
 */
#include "logic/parser/inventory_parser.h"

#include "logic/format/value_format.h"
#include "logic/format/visible_text.h"
#include "logic/models/row_codes.h"
#include "text/utf8.h"
#include "text/white_space.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using Json = nlohmann::json;

namespace {

// The decoder's message without its "[json.exception.parse_error.101] parse error at line 1,
// column 2: " prefix and the "; last read: '…'" excerpt of the input, always beginning "syntax
// error" (newer decoders say of an empty input only that it is empty).
std::string syntaxDescription(const Json::parse_error& error) {
    std::string text = error.what();
    // Only the first ": " is cut, the one ending the position; any later colon in the message
    // stays.
    if (const auto colon = text.find(": "); colon != std::string::npos)
        text.erase(0, colon + 2);
    if (const auto excerpt = text.find("; last read: '"); excerpt != std::string::npos) {
        // Without an expectation the excerpt is cut to the end: "syntax error while parsing value
        // - invalid literal; last read: 'tx'" becomes "syntax error while parsing value - invalid
        // literal". With "'; expected …" after it, the cut stops at the closing quote, so "…; last
        // read: 'x'; expected end of input" becomes "…; expected end of input".
        const auto expected = text.find("'; expected ", excerpt);
        text.erase(excerpt,
                   expected == std::string::npos ? std::string::npos : expected + 1 - excerpt);
    }
    // The empty-input message of newer decoders lacks these words, so they are put in front and
    // every description opens the same way.
    if (!text.starts_with("syntax error"))
        text.insert(0, "syntax error: ");
    return text;
}

// Used only for error texts: integer, unsigned and float values, and any other kind, all fall to
// the default and read as a number.
std::string typeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::null:
        return "null";
    default:
        return "a number";
    }
}

// Built once on first use; missing sections and non-object list elements are handed out by
// reference to it.
const Json& emptyObject() {
    static const Json empty = Json::object();
    return empty;
}

const Json* member(const Json& object, const char* name) {
    const auto it = object.find(name);
    // A null member counts as missing, so every reader treats "x": null exactly like an absent x.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// A member of the root that is an object; anything else reads as an empty object.
const Json& sectionObject(const Json& root, const char* name) {
    const Json* section = member(root, name);
    return section && section->is_object() ? *section : emptyObject();
}

// The value's ordinary text form, trimmed; empty for a missing or null member. Lists and objects
// are never written where a text belongs and read as empty.
std::string scalarText(const Json& object, const char* name) {
    const Json* value = member(object, name);
    if (!value)
        return {};
    // Numbers come back in their JSON text form through dump(), so a build written as the number
    // 19045 reads "19045".
    switch (value->type()) {
    case Json::value_t::string:
        return trimmedText(value->get_ref<const std::string&>());
    case Json::value_t::boolean:
        return value->get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return value->dump();
    default:
        return {};
    }
}

// Only bases 10 and 16 are handled; -1 for any other character makes parseInteger give nothing.
int digitValue(char c, int base) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A signed 64-bit integer: optional sign, then decimal digits or 0x and hexadecimal digits.
// Fractions, exponents and out-of-range numbers give nothing.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    // The text is trimmed first, so " 42 " reads as 42, and a sign may precede "0x": "-0x10" gives
    // -16.
    const std::string trimmed = trimmedText(text);
    std::string_view digits = trimmed;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int base = 10;
    // The size test needs a digit after the prefix: "0x" alone stays base 10 and then fails on the
    // x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    if (digits.empty())
        return std::nullopt;
    // The negative limit is one larger because -9223372036854775808 has no positive counterpart.
    const std::uint64_t limit =
        std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        const int digit = digitValue(c, base);
        // Checked before multiplying: magnitude·base+digit ≤ limit holds exactly when magnitude ≤
        // (limit−digit)/base in integer division. "9223372036854775808" fails at its last digit
        // (580 > 579 in the final digits), while "-9223372036854775808" passes (580 ≤ 580).
        if (digit < 0 || magnitude > (limit - std::uint64_t(digit)) / std::uint64_t(base))
            return std::nullopt;
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(digit);
    }
    // Negating in unsigned arithmetic wraps, so a magnitude of 2^63 becomes the lowest int64
    // without signed overflow.
    return negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

// Integer reading; nothing counts as 0 wherever a number is compared or formatted.
std::int64_t readInteger(const Json& object, const char* name) {
    const Json* value = member(object, name);
    if (!value)
        return 0;
    // Unsigned values above the int64 range read as 0, like missing ones; a float such as 3.5
    // matches neither integer kind and also reads as 0.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= std::uint64_t(std::numeric_limits<std::int64_t>::max())
                   ? std::int64_t(number)
                   : 0;
    }
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    // Counts written as strings, such as "16" or "0x10", go through parseInteger; an unreadable
    // string reads as 0.
    if (value->is_string())
        return parseInteger(value->get_ref<const std::string&>()).value_or(0);
    return 0;
}

// The elements of a list member, each an object (other elements read as empty objects).
std::vector<const Json*> readList(const Json& object, const char* name, const char* path) {
    const Json* value = member(object, name);
    if (!value)
        return {};
    // A missing or null list gives no elements, but any other non-list is a shape error naming
    // `path`, e.g. "\"disks\" is a string, not a list".
    if (!value->is_array())
        throw SpecsTypeError(std::string(path) + " is " + typeName(*value) + ", not a list");
    std::vector<const Json*> elements;
    elements.reserve(value->size());
    for (const Json& element : *value)
        elements.push_back(element.is_object() ? &element : &emptyObject());
    return elements;
}

std::string _collapse(std::string_view text) {
    std::string collapsed;
    collapsed.reserve(text.size());
    bool inRun = false;
    // The text is walked by code point so a multi-byte character is copied whole; a white-space
    // run becomes one space only when something follows it, and trimming drops a leading one, so
    // "\tIntel\n  Core " gives "Intel Core".
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = codePointAt(text, at);
        if (isWhiteSpace(c.value)) {
            inRun = true;
        } else {
            if (inRun)
                collapsed += ' ';
            inRun = false;
            collapsed += text.substr(at, c.size);
        }
        at += c.size;
    }
    return trimmedText(collapsed);
}

// A member's text as every way out of the program shows it: cards, clipboard, reports, metrics
// (see visibleText()).
std::string readText(const Json& object, const char* name) {
    return visibleText(scalarText(object, name));
}

// A name, its runs of white space made one space before any control character is shown: a tab
// or a line break inside a name is spacing.
std::string readName(const Json& object, const char* name) {
    return visibleText(_collapse(scalarText(object, name)));
}

// "n × size · speed MHz": the size only when every module has the same one, the highest speed.
std::string _modulesText(const std::vector<MachineFacts::MemoryModule>& modules) {
    // Callers must pass at least one module, since front() is read; inventoryOf calls this only
    // when the list is not empty.
    const std::int64_t firstSize = modules.front().bytes;
    const bool sameSize = std::all_of(modules.begin(), modules.end(), [&](const auto& module) {
        return module.bytes == firstSize;
    });
    std::int64_t fastest = 0;
    for (const auto& module : modules)
        fastest = std::max(fastest, module.megahertz);

    // Two 8 GiB modules at 3200 and 2666 MHz give "2 × " + formatBytes(8 GiB) + " · " +
    // formatMegahertz(3200); modules of differing sizes drop the size, and all speeds at 0 drop
    // the speed.
    std::string text = std::to_string(modules.size());
    if (sameSize)
        text += " \u00D7 " + formatBytes(firstSize);
    if (fastest > 0)
        text += " \u00B7 " + formatMegahertz(fastest);
    return text;
}

class SectionBuilder {
public:
    explicit SectionBuilder(SpecSectionKind kind)
        : _section{kind, {}} {}

    // An empty value adds no row, which keeps SpecRow's value non-empty; addCount likewise skips
    // zero and negative counts.
    void addCoded(const char* code, const std::string& value) {
        if (!value.empty())
            _section.rows.push_back({code, std::nullopt, value, std::nullopt});
    }
    void addCount(const char* code, std::int64_t count) {
        if (count > 0)
            addCoded(code, std::to_string(count));
    }
    // Adds unconditionally; the callers pass only disks with a model and volumes with a name.
    void addLabelled(std::string label, std::string value,
                     std::optional<std::string> free = std::nullopt) {
        _section.rows.push_back(
            {std::nullopt, std::move(label), std::move(value), std::move(free)});
    }

    // A builder without rows leaves no section, which keeps SpecSection's rows non-empty; the
    // section is moved out, so the builder is not used again.
    void finishInto(std::vector<SpecSection>& sections) {
        if (!_section.rows.empty())
            sections.push_back(std::move(_section));
    }

private:
    SpecSection _section;
};

// Both decoder errors become SpecsSyntaxError, which readCollectorFacts turns into an
// unreadable-output failure.
Json decode(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw SpecsSyntaxError(syntaxDescription(error));
    } catch (const Json::out_of_range&) {
        // A number beyond the range of a double, such as 2e308; its text is not repeated.
        throw SpecsSyntaxError("number overflow");
    }
}

} // namespace

MachineFacts readMachineFacts(std::string_view text) {
    const Json root = decode(text);
    // Only a non-object root is a shape error; inside it, a section that is missing or not an
    // object reads as empty.
    if (!root.is_object())
        throw SpecsTypeError("the collector output is " + typeName(root) + ", not an object");

    MachineFacts facts;
    const Json& os = sectionObject(root, "os");
    facts.osName = readText(os, "caption");
    facts.osBuild = readText(os, "build");
    facts.arch = readText(os, "arch");

    const Json& cpu = sectionObject(root, "cpu");
    facts.cpuName = readName(cpu, "name");
    facts.cpuCores = readInteger(cpu, "cores");
    facts.cpuThreads = readInteger(cpu, "threads");
    facts.cpuMegahertz = readInteger(cpu, "clock");

    const Json& ram = sectionObject(root, "ram");
    facts.memoryBytes = readInteger(ram, "total");
    // Modules without a positive size are skipped; a kept module's missing speed is 0.
    for (const Json* module : readList(ram, "modules", "\"ram\".\"modules\"")) {
        if (const std::int64_t bytes = readInteger(*module, "size"); bytes > 0)
            facts.memoryModules.push_back({bytes, readInteger(*module, "speed")});
    }

    const Json& gpu = sectionObject(root, "gpu");
    facts.gpuName = readName(gpu, "name");
    facts.gpuDriver = readText(gpu, "driver");

    const Json& board = sectionObject(root, "board");
    facts.boardMaker = readText(board, "manufacturer");
    facts.boardProduct = readText(board, "product");

    const Json& bios = sectionObject(root, "bios");
    facts.biosVersion = readText(bios, "version");
    facts.biosDate = readText(bios, "date");

    // Disks without a model and volumes without a name are dropped whole, even when their size is
    // known.
    for (const Json* disk : readList(root, "disks", "\"disks\"")) {
        if (std::string model = readName(*disk, "model"); !model.empty())
            facts.disks.push_back(
                {std::move(model), readText(*disk, "device"), readInteger(*disk, "size")});
    }
    for (const Json* volume : readList(root, "volumes", "\"volumes\"")) {
        if (std::string name = readText(*volume, "letter"); !name.empty())
            facts.volumes.push_back({std::move(name), readText(*volume, "device"),
                                     readInteger(*volume, "size"), readInteger(*volume, "free")});
    }
    // Unlike the other lists this one holds strings: non-strings and blank names are skipped, and
    // kept names are trimmed and made visible.
    if (const Json* late = member(root, "lateVolumes")) {
        if (!late->is_array())
            throw SpecsTypeError("\"lateVolumes\" is " + typeName(*late) + ", not a list");
        for (const Json& name : *late)
            if (name.is_string() && !trimmedText(name.get_ref<const std::string&>()).empty())
                facts.lateVolumes.push_back(
                    visibleText(trimmedText(name.get_ref<const std::string&>())));
    }
    return facts;
}

// Sections are pushed in the display order, storage last, whatever the enum's order; the storage
// rows list the disks first, then the volumes, each in the collector's order.
Tessary inventoryOf(const MachineFacts& facts) {
    std::vector<SpecSection> sections;

    SectionBuilder system(SpecSectionKind::system);
    system.addCoded(RowCode::osName, facts.osName);
    system.addCoded(RowCode::osBuild, facts.osBuild);
    system.addCoded(RowCode::arch, facts.arch);
    system.finishInto(sections);

    SectionBuilder cpu(SpecSectionKind::cpu);
    cpu.addCoded(RowCode::cpuName, facts.cpuName);
    cpu.addCount(RowCode::cpuCores, facts.cpuCores);
    cpu.addCount(RowCode::cpuThreads, facts.cpuThreads);
    // A clock of 0, or one unreadable, means unknown and gives no row.
    if (facts.cpuMegahertz > 0)
        cpu.addCoded(RowCode::cpuClock, formatMegahertz(facts.cpuMegahertz));
    cpu.finishInto(sections);

    SectionBuilder memory(SpecSectionKind::memory);
    if (facts.memoryBytes > 0)
        memory.addCoded(RowCode::ramTotal, formatBytes(facts.memoryBytes));
    if (!facts.memoryModules.empty())
        memory.addCoded(RowCode::ramModules, _modulesText(facts.memoryModules));
    memory.finishInto(sections);

    SectionBuilder graphics(SpecSectionKind::graphics);
    graphics.addCoded(RowCode::gpuName, facts.gpuName);
    graphics.addCoded(RowCode::gpuDriver, facts.gpuDriver);
    graphics.finishInto(sections);

    SectionBuilder board(SpecSectionKind::board);
    board.addCoded(RowCode::board, facts.board());
    board.finishInto(sections);

    SectionBuilder bios(SpecSectionKind::bios);
    bios.addCoded(RowCode::biosVersion, facts.biosVersion);
    // A date formatBiosDate cannot make into a text becomes an empty string, which addCoded skips,
    // so no date row appears.
    bios.addCoded(RowCode::biosDate, formatBiosDate(facts.biosDate).value_or(std::string()));
    bios.finishInto(sections);

    SectionBuilder storage(SpecSectionKind::storage);
    for (const MachineFacts::Disk& disk : facts.disks)
        storage.addLabelled(disk.model, formatBytes(disk.bytes));
    for (const MachineFacts::Volume& volume : facts.volumes)
        storage.addLabelled(volume.name, formatBytes(volume.bytes), formatBytes(volume.freeBytes));
    storage.finishInto(sections);

    return Tessary(std::move(sections), facts.lateVolumes);
}

// Same result as parseCollectorOutput, but without its translation: a SpecsSyntaxError leaves here
// as it is.
Tessary parseSpecsJson(std::string_view text) {
    return inventoryOf(readMachineFacts(text));
}
