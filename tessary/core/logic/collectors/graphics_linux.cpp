/*
 * Finds the main display adapter on Linux and names it along with its driver. readGraphics prefers
 * a display-class PCI function, names it from pci.ids by its vendor and device numbers, and reads
 * its driver from the uevent file. Without such a function, it takes the first numbered DRM card
 * and names it from the uevent's PCI_ID or compatible string. The driver then gets the loaded
 * module's version appended when sysfs has one.
 */
#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/pci_ids.h"
#include "logic/collectors/proc_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace {

// Where Debian's pci.ids package and other distributions put the list.
constexpr std::array pciIdLists = {"/usr/share/misc/pci.ids", "/usr/share/hwdata/pci.ids"};

// "0x10DE" as pci.ids writes it: "10de"; empty unless it is four hexadecimal digits.
std::string pciNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    std::string number;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
        number += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "0x10DE" becomes "10de", while "10d" or "10de0" give an empty string, which makes pciName
    // return nothing.
    return number.size() == 4 ? number : std::string();
}

std::string pciName(const SystemFiles& files, const std::string& vendor,
                    const std::string& device) {
    if (vendor.empty() || device.empty())
        return {};
    // Only the first list with any text is searched; the "PCI vendor:device" fallback appears only
    // when neither list has text.
    for (const char* path : pciIdLists)
        if (const SystemFiles::MappedFile list = files.map(path); !list.text().empty())
            return pciDeviceName(list.text(), vendor, device);
    return "PCI " + vendor + ":" + device;
}

std::map<std::string, std::string, std::less<>> uevent(const SystemFiles& files,
                                                       const std::string& path) {
    std::map<std::string, std::string, std::less<>> values;
    forEachLine(files.read(path), [&](std::string_view line) {
        const std::size_t equals = line.find('=');
        // A line with no '=', or one that starts with '=', is skipped, and emplace keeps the first
        // value of a repeated key.
        if (equals != std::string_view::npos && equals > 0)
            values.emplace(line.substr(0, equals), line.substr(equals + 1));
    });
    return values;
}

std::string value(const std::map<std::string, std::string, std::less<>>& values,
                  std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

// The first display-class PCI function, the one the firmware booted from when it says so.
std::string displayAdapter(const SystemFiles& files) {
    std::string first;
    for (const std::string& name : files.entries("/sys/bus/pci/devices")) {
        const std::string device = "/sys/bus/pci/devices/" + name;
        // Class codes starting with 0x03 are the PCI display controllers.
        if (!files.attribute(device + "/class").starts_with("0x03"))
            continue;
        // A boot_vga of "1" wins at once; otherwise the first display function listed is kept.
        if (files.attribute(device + "/boot_vga") == "1")
            return device;
        if (first.empty())
            first = device;
    }
    return first;
}

// A driver module's version where it has one ("nvidia 535.183.06").
std::string withVersion(const SystemFiles& files, std::string driver) {
    if (driver.empty())
        return driver;
    std::string version = files.attribute("/sys/module/" + driver + "/version");
    if (version.empty()) {
        std::string module = driver;
        // Folders under /sys/module use underscores where a driver name may use dashes, so "a-b"
        // is looked up again as "a_b".
        std::replace(module.begin(), module.end(), '-', '_');
        version = files.attribute("/sys/module/" + module + "/version");
    }
    return version.empty() ? driver : driver + " " + version;
}

} // namespace

GraphicsFacts readGraphics(const SystemFiles& files) {
    GraphicsFacts graphics;
    if (const std::string adapter = displayAdapter(files); !adapter.empty()) {
        graphics.name = pciName(files, pciNumber(files.attribute(adapter + "/vendor")),
                                pciNumber(files.attribute(adapter + "/device")));
        graphics.driver = value(uevent(files, adapter + "/uevent"), "DRIVER");
        return {graphics.name, withVersion(files, graphics.driver)};
    }
    // Graphics inside a system on a chip has no PCI function, but still a DRM card.
    for (const std::string& card : files.entries("/sys/class/drm")) {
        // Only "card" followed by a number is taken, which skips connector entries such as
        // card0-HDMI-A-1.
        if (!card.starts_with("card") || !unsignedNumber(std::string_view(card).substr(4)))
            continue;
        const auto values = uevent(files, "/sys/class/drm/" + card + "/device/uevent");
        graphics.driver = value(values, "DRIVER");
        const std::string pciId = value(values, "PCI_ID");
        // A nine-character PCI_ID is "VVVV:DDDD", split around the colon at index 4.
        if (pciId.size() == 9)
            graphics.name =
                pciName(files, pciNumber(pciId.substr(0, 4)), pciNumber(pciId.substr(5)));
        // Without a PCI name, the first compatible string stands in, then the driver name, then
        // the card's own name.
        for (const char* fallback : {"OF_COMPATIBLE_0", "DRIVER"})
            if (graphics.name.empty())
                graphics.name = value(values, fallback);
        if (graphics.name.empty())
            graphics.name = card;
        // Only the first numbered card is used.
        return {graphics.name, withVersion(files, graphics.driver)};
    }
    return graphics;
}
