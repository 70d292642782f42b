// The Linux collector's readers of single formats, on the cases a machine may not show.
#include "logic/collectors/arm_cores.h"
#include "logic/collectors/firmware_date.h"
#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/mount_table.h"
#include "logic/collectors/os_release.h"
#include "logic/collectors/pci_ids.h"
#include "logic/collectors/smbios_memory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// The expected list keeps only one mount per device, at its shortest mount point: /dev/sda2 is
// mounted at /home/x, / and /var, and only / is kept. It drops tmpfs, devtmpfs, squashfs (on a
// loop device or a disk), fuse, fuse.sshfs, fuseblk, nbd, ublk and nfs4 mounts, and skips the line
// that has too few fields.
TEST(LinuxCollectorParts, PicksLocalBlockFileSystemsOnceAtTheirShortestMountPoint) {
    // /proc/self/mountinfo lines; the kernel escapes spaces and backslashes in octal.
    const std::string mountinfo =
        "29 1 8:2 /home /home/x rw - btrfs /dev/sda2 rw\n"
        "30 1 8:2 / / rw,relatime shared:1 - btrfs /dev/sda2 rw\n"
        "31 1 8:2 /var /var rw - btrfs /dev/sda2 rw\n"
        "32 1 0:5 / /dev rw - devtmpfs udev rw\n"
        "33 1 0:25 / /run rw - tmpfs tmpfs rw\n"
        "34 1 7:3 / /snap/core/1 ro - squashfs /dev/loop3 ro\n"
        "35 1 8:17 / /ro ro - squashfs /dev/sdb1 ro\n"
        "36 1 0:50 / /run/user/1000/doc rw - fuse /dev/fuse rw\n"
        "37 1 0:51 / /mnt/sshfs rw - fuse.sshfs user@host:/srv rw\n"
        "38 1 8:33 / /media/my\\040\\042disk\\042\\040\\134\\0402 rw - exfat /dev/sdc1 rw\n"
        // Served by a process, which may stop answering: an NTFS disk, network block devices.
        "42 1 8:49 / /media/ntfs rw - fuseblk /dev/sdd1 rw\n"
        "43 1 43:0 / /mnt/nbd rw - ext4 /dev/nbd0 rw\n"
        "44 1 259:0 / /mnt/ublk rw - xfs /dev/ublkb0 rw\n"
        "39 1 253:0 / /srv rw - ext4 /dev/mapper/vg-srv rw\n"
        "40 1 0:60 / /net rw - nfs4 server:/export rw\n"
        "41 1 8:4 / /mnt/caf\xe9 rw - vfat /dev/sda4 rw\n"
        "broken line without fields\n";
    // The mountinfo text goes straight to localMounts, so the test reads no file of this machine.
    const std::vector<LocalMount> mounts = localMounts(mountinfo);
    std::vector<std::pair<std::string, std::string>> found;
    for (const LocalMount& mount : mounts)
        found.emplace_back(mount.device, mount.mountPoint);
    // The exfat mount point is unescaped from octal (\040 space, \042 quote, \134 backslash), and
    // the raw byte \xe9 passes through unchanged, not re-encoded.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"/dev/sda2", "/"},
                         {"/dev/sdc1", "/media/my \"disk\" \\ 2"},
                         {"/dev/mapper/vg-srv", "/srv"},
                         {"/dev/sda4", "/mnt/caf\xe9"},
                     }));
}

// Only a volume whose size, and the way to it, the kernel keeps itself is asked without the
// child that guards against a hang.
TEST(LinuxCollectorParts, TellsWhichVolumesTheKernelAnswersForAlone) {
    // The second field of each line is the parent mount's ID, and a mount's way is followed
    // through these IDs. /run/media/stick reaches / through tmpfs /run; /mnt/nas/usb reaches nfs4
    // mount 45, and /media/backup reaches autofs mount 33. The tmpfs, autofs and nfs4 mounts
    // themselves are left out of the result.
    const std::string mountinfo =
        // Stands on the NFS share listed after it: the way crosses a server.
        "40 45 8:33 / /mnt/nas/usb rw - xfs /dev/sdc1 rw\n"
        "30 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
        "31 30 0:25 / /run rw - tmpfs tmpfs rw\n"
        "32 31 8:3 / /run/media/stick rw - vfat /dev/sda3 rw\n"
        "33 30 0:40 / /media rw - autofs systemd-1 rw\n"
        "34 33 8:49 / /media/backup rw - ext4 /dev/sdd1 rw\n"
        // A cluster file system, whose size its other nodes have a say in.
        "35 30 8:65 / /srv/shared rw - ocfs2 /dev/sde1 rw\n"
        "45 30 0:60 / /mnt/nas rw - nfs4 server:/export rw\n"
        // Stands on a mount missing from the table: the root of another namespace's view.
        "46 99 8:81 / /chroot/home rw - btrfs /dev/sdf1 rw\n";
    // Each pair is a mount point and whether the kernel alone answers for its size.
    std::vector<std::pair<std::string, bool>> found;
    for (const LocalMount& mount : localMounts(mountinfo))
        found.emplace_back(mount.mountPoint, mount.keptByKernel);
    // The order follows the input lines, so /mnt/nas/usb comes first even though its parent is
    // listed later. A parent ID that is missing from the table (99) counts as kept by the kernel,
    // while ocfs2 does not.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, bool>>{
                         {"/mnt/nas/usb", false},
                         {"/", true},
                         {"/run/media/stick", true},
                         {"/media/backup", false},
                         {"/srv/shared", false},
                         {"/chroot/home", true},
                     }));
}

// An SMBIOS memory device (type 17) of the given formatted length, with one string.
std::string memoryDevice(std::size_t length, std::uint32_t size, std::uint32_t speed,
                         std::uint32_t extendedSize = 0, std::uint32_t configuredSpeed = 0,
                         std::uint32_t extendedSpeed = 0) {
    // The buffer is zero-filled to the formatted length, so any field that is not written reads as
    // 0.
    std::string b(length, '\0');
    const auto put = [&](std::size_t offset, std::uint32_t value, std::size_t bytes) {
        // Values are written little-endian, and any byte past the formatted length is dropped.
        // With length 0x15 the speed at 0x15 is never written, and with 0x0c the size at 0x0c is
        // lost as well.
        for (std::size_t i = 0; i < bytes && offset + i < length; ++i)
            b[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    // Byte 0 is the structure type and byte 1 its formatted length; the string set follows the
    // formatted area.
    b[0] = 17;
    b[1] = static_cast<char>(length);
    put(0x0c, size, 2);
    put(0x15, speed, 2);
    put(0x1c, extendedSize, 4);
    put(0x20, configuredSpeed, 2);
    put(0x54, extendedSpeed, 4);
    // The length of 8 keeps the two embedded NULs: "DIMM 0" is six bytes, one NUL ends it and one
    // more ends the string set.
    return b + std::string("DIMM 0\0\0", 8);
}

// The cases show the decoding rules. If bit 0x8000 of the size is set, the size is in KiB (512
// gives 524288 bytes). A size of 0x7fff defers to the 32-bit extended size in MiB, and a speed of
// 0xffff to the extended speed. A speed of 0 falls back to the configured speed, and a size of
// 0xffff reports size 0 but still a module.
TEST(LinuxCollectorParts, DecodesPopulatedMemoryDevicesFromSmbios) {
    const std::uint64_t mib = 1024 * 1024;
    const struct {
        std::string structure;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> module; // size, speed
    } cases[] = {
        {memoryDevice(0x28, 8192, 3200), {{8192 * mib, 3200}}},                      // MiB
        {memoryDevice(0x28, 0, 0), std::nullopt},                                    // empty slot
        {memoryDevice(0x5c, 0x7fff, 0xffff, 65536, 0, 8000), {{65536 * mib, 8000}}}, // extended
        {memoryDevice(0x15, 0x8000 | 512, 0), {{512 * 1024, 0}}},     // KiB, no speed
        {memoryDevice(0x22, 4096, 0, 0, 2666), {{4096 * mib, 2666}}}, // configured
        {memoryDevice(0x22, 0xffff, 2400), {{0, 2400}}},              // size unknown
        {memoryDevice(0x0c, 4096, 0), std::nullopt},                  // too short
        {std::string("\x04\x30", 2), std::nullopt},                   // cut off
    };
    for (const auto& c : cases) {
        const auto module = smbiosMemoryModule(c.structure);
        // ASSERT stops the loop on a mismatch, so c.module is only dereferenced when it holds a
        // value.
        ASSERT_EQ(module.has_value(), c.module.has_value());
        if (module) {
            EXPECT_EQ(module->size, c.module->first);
            EXPECT_EQ(module->speed, c.module->second);
        }
    }
}

// MM/DD/YYYY becomes YYYY-MM-DD, and two-digit years map 23 to 2023 and 98 to 1998. A trailing
// time is dropped. Anything that does not match exactly, such as a one-digit month, a three-digit
// year or an empty string, is returned as it is.
TEST(LinuxCollectorParts, RewritesFirmwareDatesYearFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"04/01/2014", "2014-04-01"},        {"12/31/1999", "1999-12-31"},
        {"11/29/23 18:07:37", "2023-11-29"}, {"06/15/98", "1998-06-15"},
        {"2014-04-01", "2014-04-01"},        {"4/1/2014", "4/1/2014"},
        {"04/01/201", "04/01/201"},          {"", ""},
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(yearFirstFirmwareDate(raw), expected) << raw;
}

TEST(LinuxCollectorParts, ReadsOsReleaseValuesAsTheShellWould) {
    const std::pair<const char*, const char*> cases[] = {
        {R"x(PRETTY_NAME="Debian GNU/Linux 12 (bookworm)")x", "Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Fedora\nPRETTY_NAME=", "Fedora"},
        {"NAME=Fedora\nPRETTY_NAME='single \\ quoted'", R"(single \ quoted)"},
        {R"(PRETTY_NAME="say \"hi\" \\ \$HOME \`x\`")", R"(say "hi" \ $HOME `x`)"},
        {R"(PRETTY_NAME="keeps \n as it is")", R"(keeps \n as it is)"},
        {R"(PRETTY_NAME=Plain\ word)", "Plain word"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(osReleaseName(text), expected) << text;
}

// A known implementer with an unknown part gives the implementer's name and the part in hex. An
// unknown implementer (0x99) gives an empty name.
TEST(LinuxCollectorParts, NamesArmCoresFromTheTable) {
    const struct {
        std::uint64_t implementer;
        std::uint64_t part;
        const char* name;
    } cases[] = {
        {0x41, 0xd0b, "Cortex-A76"},     {0x41, 0xd0c, "Neoverse-N1"},
        {0x41, 0xd46, "Cortex-A510"},    {0x41, 0xc07, "Cortex-A7"},
        {0xc0, 0xac3, "Ampere-1"},       {0x41, 0xfff, "ARM 0xfff"},
        {0x51, 0x999, "Qualcomm 0x999"}, {0x99, 0x001, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(armCoreName(c.implementer, c.part), c.name) << c.part;
}

// In pci.ids a vendor sits at column 0, its devices under it after one tab, and subsystems after
// two tabs. A device ID counts only under its own vendor, so 2484 under 10df is not found for
// 10de. The vendor name is then kept with "(device 2484)", and an unknown vendor or an empty list
// gives "PCI vendor:device".
TEST(LinuxCollectorParts, NamesPciDevicesFromTheList) {
    const std::string list = "# comment\n"
                             "10de  NVIDIA Corporation\n"
                             "\t2191  TU116M [GeForce GTX 1660 Ti Mobile]\n"
                             "\t\t1028 0a1f  sub-device line\n"
                             "10df  Emulex Corporation\n"
                             "\t2484  Not an NVIDIA device\n"
                             "8086  Intel Corporation\n"
                             "\t9bc4  CometLake-H GT2 [UHD Graphics]\n";
    EXPECT_EQ(pciDeviceName(list, "10de", "2191"),
              "NVIDIA Corporation TU116M [GeForce GTX 1660 Ti Mobile]");
    EXPECT_EQ(pciDeviceName(list, "8086", "9bc4"),
              "Intel Corporation CometLake-H GT2 [UHD Graphics]");
    EXPECT_EQ(pciDeviceName(list, "10de", "2484"), "NVIDIA Corporation (device 2484)");
    EXPECT_EQ(pciDeviceName(list, "1234", "1111"), "PCI 1234:1111");
    EXPECT_EQ(pciDeviceName("", "10de", "2191"), "PCI 10de:2191");

    // The whole list as the pci.ids package installs it.
    std::ifstream installed("/usr/share/misc/pci.ids");
    // The check against the real list is skipped where no pci.ids file is installed.
    if (!installed)
        GTEST_SKIP() << "pci.ids is not installed";
    std::stringstream text;
    text << installed.rdbuf();
    EXPECT_EQ(pciDeviceName(text.str(), "10de", "2191"),
              "NVIDIA Corporation TU116M [GeForce GTX 1660 Ti Mobile]");
    EXPECT_EQ(pciDeviceName(text.str(), "1af4", "1050"), "Red Hat, Inc. Virtio 1.0 GPU");
}

// The JSON must stay on one line, even with control characters 1 to 0x1f and 0x7f, which read back
// unchanged. Valid multibyte UTF-8 is kept. A stray 0xFF byte, or a sequence cut off at the end,
// reads back as U+FFFD (EF BF BD).
TEST(LinuxCollectorParts, WritesStringsThatReadBackAndNeverBreakTheJson) {
    std::string controls;
    for (char c = 1; c < 0x20; ++c)
        controls += c;
    const std::pair<std::string, std::string> cases[] = {
        {"/media/my disk", "/media/my disk"},
        {R"(Board "Pro" \ C:\dir\)", R"(Board "Pro" \ C:\dir\)"},
        {controls + "\x7f", controls + "\x7f"},
        {"Donn\xC3\xA9"
         "es \xE2\x82\xAC \xF0\x9F\x98\x80",
         "Donn\xC3\xA9"
         "es \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"end\xC3", "end\xEF\xBF\xBD"},
    };
    for (const auto& [written, read] : cases) {
        LinuxInventory inventory;
        inventory.board.product = written;
        // The first member of the pushed volume is the one written out as "letter".
        inventory.volumes.sized.push_back({written, "/dev/sda1", 1, 0});
        const std::string text = collectorJson(inventory);
        EXPECT_EQ(text.find_first_of("\n\r"), std::string::npos) << text;
        const Json json = Json::parse(text);
        EXPECT_EQ(json.at("board").at("product"), read);
        EXPECT_EQ(json.at("volumes").at(0).at("letter"), read);
    }
}

} // namespace
