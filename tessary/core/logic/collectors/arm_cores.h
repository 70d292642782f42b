#pragma once

#include <cstdint>
#include <string>

// The name of an Arm core from its implementer and part numbers, as system tools name it
// ("Cortex-A72"); for a part the table does not know, the maker and the part number ("ARM 0xd99");
// empty when the maker is unknown too.
std::string armCoreName(std::uint64_t implementer, std::uint64_t part);
