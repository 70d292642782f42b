/*
 * Names the section kinds, shows a row's label and value, and builds an inventory whose section
 * and late-volume lists sit behind shared pointers to const, so copies share them and nothing can
 * change them.
 */
#include "logic/models/tessary.h"

#include <utility>

std::string_view sectionKindName(SpecSectionKind kind) {
    switch (kind) {
    case SpecSectionKind::system:
        return "system";
    case SpecSectionKind::cpu:
        return "cpu";
    case SpecSectionKind::memory:
        return "memory";
    case SpecSectionKind::graphics:
        return "graphics";
    case SpecSectionKind::storage:
        return "storage";
    case SpecSectionKind::board:
        return "board";
    case SpecSectionKind::bios:
        return "bios";
    }
    return {};
}

std::string SpecRow::displayLabel(const LabelFor& labelFor) const {
    if (code)
        return labelFor(*code);
    return label.value_or(std::string());
}

std::string SpecRow::displayValue(std::string_view freeWord) const {
    if (!free)
        return value;
    // The word comes before the amount: value "512 GB", freeWord "free" and free "100 GB" give
    // "512 GB · free 100 GB".
    return value + " \u00B7 " + std::string(freeWord) + ' ' + *free;
}

Tessary::Tessary()
    : Tessary(std::vector<SpecSection>{}) {}

Tessary::Tessary(std::vector<SpecSection> sections, std::vector<std::string> lateVolumes)
    : _sections(std::make_shared<const std::vector<SpecSection>>(std::move(sections)))
    , _lateVolumes(std::make_shared<const std::vector<std::string>>(std::move(lateVolumes))) {}
