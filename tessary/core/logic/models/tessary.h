#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a section of the inventory is about. Texts are assigned by value, never by position: the
// display order (storage last) differs from this declaration order.
enum class SpecSectionKind { system, cpu, memory, graphics, storage, board, bios };

// The kind's name, e.g. "storage".
std::string_view sectionKindName(SpecSectionKind kind);

using LabelFor = std::function<std::string(const std::string& code)>;

// One labelled value, its texts in UTF-8. Either `code` (a row code such as "cpu_name", labelled
// in the interface language) or `label` (a literal drive model or volume identifier) is present.
struct SpecRow {
    std::optional<std::string> code;
    std::optional<std::string> label;
    std::string value;               // already formatted, never empty
    std::optional<std::string> free; // a volume's formatted free space

    // The label as shown: the code's label, else the literal label, else empty.
    std::string displayLabel(const LabelFor& labelFor) const;
    // The value as shown: with free space, "value · <freeWord> free".
    std::string displayValue(std::string_view freeWord) const;

    bool operator==(const SpecRow&) const = default;
};

struct SpecSection {
    SpecSectionKind kind;
    std::vector<SpecRow> rows; // never empty

    bool operator==(const SpecSection&) const = default;
};

// The inventory of one machine, as collected by one load. Immutable; copies share the sections.
class Tessary {
public:
    Tessary();
    // `lateVolumes`: the volumes this load left out because they did not tell their size in time.
    explicit Tessary(std::vector<SpecSection> sections, std::vector<std::string> lateVolumes = {});

    const std::vector<SpecSection>& sections() const { return *_sections; }
    const std::vector<std::string>& lateVolumes() const { return *_lateVolumes; }

private:
    std::shared_ptr<const std::vector<SpecSection>> _sections;
    std::shared_ptr<const std::vector<std::string>> _lateVolumes;
};
