#include "logic/collectors/pci_ids.h"

#include "logic/collectors/proc_text.h"

namespace {

// The name on the first line of `text` that starts with `number` and two spaces, and where that
// line ends; a vendor's line starts at a line start, a device's line with one tab more.
struct Line {
    std::string_view name;
    std::size_t end = 0;
};

Line findLine(std::string_view text, std::string_view lineStart) {
    const std::size_t hit = text.find(lineStart);
    if (hit == std::string_view::npos)
        return {};
    const std::size_t nameStart = hit + lineStart.size();
    const std::size_t end = std::min(text.find('\n', nameStart), text.size());
    return {trimmed(text.substr(nameStart, end - nameStart)), end};
}

// What a vendor's or device's line starts with: `lineBreak` (with the device's tab), the number
// and two spaces. Appended into one string: `"literal" + std::string` inlined at -O3 makes GCC 12
// warn of overlapping copies (-Wrestrict) that cannot happen.
std::string lineStartOf(std::string_view lineBreak, std::string_view number) {
    std::string start;
    start.reserve(lineBreak.size() + number.size() + 2);
    start.append(lineBreak).append(number).append("  ");
    return start;
}

// A vendor's devices run up to the next line that starts with neither a tab nor a comment.
std::string_view vendorBlock(std::string_view list) {
    for (std::size_t at = list.find('\n'); at != std::string_view::npos;
         at = list.find('\n', at + 1))
        if (at + 1 < list.size() && list[at + 1] != '\t' && list[at + 1] != '#' &&
            list[at + 1] != '\n')
            return list.substr(0, at + 1);
    return list;
}

} // namespace

std::string pciDeviceName(std::string_view list, std::string_view vendor, std::string_view device) {
    const std::string fallback = "PCI " + std::string(vendor) + ":" + std::string(device);
    if (vendor.size() != 4 || device.size() != 4)
        return {};
    // The list starts with comments, so every vendor line follows a line end.
    const Line vendorLine = findLine(list, lineStartOf("\n", vendor));
    if (vendorLine.name.empty())
        return fallback;
    const std::string_view devices = vendorBlock(list.substr(vendorLine.end));
    const Line deviceLine = findLine(devices, lineStartOf("\n\t", device));
    if (deviceLine.name.empty())
        return std::string(vendorLine.name) + " (device " + std::string(device) + ")";
    return std::string(vendorLine.name) + " " + std::string(deviceLine.name);
}
