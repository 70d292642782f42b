#include "device_tree_vendors_txt.h"
#include "logic/collectors/firmware_date.h"
#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/proc_text.h"

namespace {

// Device-tree strings end in NUL; a list ("compatible") is several of them back to back.
std::string firstString(std::string_view text) {
    return std::string(trimmed(text.substr(0, text.find('\0'))));
}

std::string deviceTreeFile(const SystemFiles& files, std::string_view name) {
    std::string text = files.read("/proc/device-tree/" + std::string(name));
    if (text.empty())
        text = files.read("/sys/firmware/devicetree/base/" + std::string(name));
    return text;
}

// "raspberrypi,4-model-b" is made by "Raspberry Pi Ltd"; an unknown prefix is shown as it is.
std::string deviceTreeMaker(std::string_view compatible) {
    const std::size_t comma = compatible.find(',');
    if (comma == std::string_view::npos)
        return {};
    const std::string_view prefix = compatible.substr(0, comma);
    std::string maker(prefix);
    forEachLine(deviceTreeVendorsTxt, [&](std::string_view line) {
        if (line.starts_with(prefix) && line.size() > prefix.size() && line[prefix.size()] == ' ')
            maker = std::string(trimmed(line.substr(prefix.size())));
    });
    return maker;
}

} // namespace

BoardFacts readBoard(const SystemFiles& files) {
    const std::string dmi = "/sys/class/dmi/id/";
    BoardFacts board{
        .manufacturer = files.attribute(dmi + "board_vendor"),
        .product = files.attribute(dmi + "board_name"),
        .biosVersion = files.attribute(dmi + "bios_version"),
        .biosDate = yearFirstFirmwareDate(files.attribute(dmi + "bios_date")),
    };
    // Boards without DMI (most Arm and RISC-V boards) describe themselves in the device tree.
    if (board.manufacturer.empty() && board.product.empty()) {
        board.product = collapsedSpaces(firstString(deviceTreeFile(files, "model")));
        board.manufacturer = deviceTreeMaker(firstString(deviceTreeFile(files, "compatible")));
    }
    return board;
}
