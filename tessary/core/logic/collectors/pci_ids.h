#pragma once

#include <string>
#include <string_view>

// The name of a PCI device from the PCI ID list (the text of pci.ids) and its four-digit
// lower-case vendor and device numbers: "NVIDIA Corporation GA104 [GeForce RTX 3060 Ti]", the
// vendor and "(device 2484)" when the list knows only the vendor, "PCI 10de:2484" otherwise.
std::string pciDeviceName(std::string_view list, std::string_view vendor, std::string_view device);
