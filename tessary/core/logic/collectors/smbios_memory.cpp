/*
 * Decodes one raw SMBIOS memory device structure into a MemoryModule, reading its little-endian
 * fields.
 */
#include "logic/collectors/smbios_memory.h"

namespace {

// Byte offset + count - 1 is most significant: bytes 00 04 read as 0x0400, 1024.
std::uint64_t little(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

} // namespace

std::optional<MemoryModule> smbiosMemoryModule(std::string_view structure) {
    if (structure.size() < 2)
        return std::nullopt;
    const std::size_t length = static_cast<unsigned char>(structure[1]);
    if (static_cast<unsigned char>(structure[0]) != 17 || length < 0x0e ||
        structure.size() < length)
        return std::nullopt;
    // A field past the declared length reads as 0, never as bytes that follow it.
    const auto field = [&](std::size_t offset, std::size_t count) -> std::uint64_t {
        return offset + count <= length ? little(structure, offset, count) : 0;
    };
    const std::uint64_t size = field(0x0c, 2);
    if (size == 0)
        return std::nullopt; // an empty slot
    MemoryModule module;
    constexpr std::uint64_t mib = 1024 * 1024;
    // Worked sizes: 0x2000 gives 8192 MiB; 0x8200 has bit 15 set and gives 0x200, 512 KiB; 0x7fff
    // defers to the extended size, counted in MiB.
    if (size == 0xffff)
        module.size = 0; // present, size unknown
    else if (size == 0x7fff)
        module.size = (field(0x1c, 4) & 0x7fffffff) * mib; // the extended size
    else if (size & 0x8000)
        module.size = (size & 0x7fff) * 1024; // KiB granularity
    else
        module.size = size * mib;
    // The rated speed, else the configured one; 0xffff points at the 32-bit extended fields.
    module.speed = field(0x15, 2);
    if (module.speed == 0xffff)
        module.speed = field(0x54, 4) & 0x7fffffff;
    // When the structure ends before 0x54, the 0xffff marker becomes 0 and the configured speed is
    // tried.
    if (module.speed == 0) {
        module.speed = field(0x20, 2);
        if (module.speed == 0xffff)
            module.speed = field(0x58, 4) & 0x7fffffff;
    }
    return module;
}
