#pragma once

#include "logic/collectors/linux_inventory.h"

#include <optional>
#include <string_view>

// The module in one SMBIOS structure when it is a memory device (type 17) with a module in it;
// nothing for an empty slot, another type or a structure too short to hold the size.
std::optional<MemoryModule> smbiosMemoryModule(std::string_view structure);
