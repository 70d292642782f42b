#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a section of the inventory is about. Texts are assigned by value, never by position: the
// display order (storage last) differs from this declaration order.
enum class SpecSectionKind { system, cpu, memory, graphics, storage, board, bios };

// The kind's name, e.g. "storage".
QString sectionKindName(SpecSectionKind kind);

using LabelFor = std::function<QString(const QString& code)>;

// One labelled value. Either `code` (a row code such as "cpu_name", labelled in the interface
// language) or `label` (a literal drive model or volume identifier) is present.
struct SpecRow {
    std::optional<QString> code;
    std::optional<QString> label;
    QString value;               // already formatted, never empty
    std::optional<QString> free; // a volume's formatted free space

    // The label as shown: the code's label, else the literal label, else empty.
    QString displayLabel(const LabelFor& labelFor) const;
    // The value as shown: with free space, "value · <freeWord> free".
    QString displayValue(QStringView freeWord) const;
};

struct SpecSection {
    SpecSectionKind kind;
    std::vector<SpecRow> rows; // never empty
};

// The inventory of one machine, as collected by one load. Immutable; copies share the sections.
class Tessary {
public:
    Tessary();
    explicit Tessary(std::vector<SpecSection> sections);

    const std::vector<SpecSection>& sections() const { return *_sections; }

private:
    std::shared_ptr<const std::vector<SpecSection>> _sections;
};
