#pragma once

#include "logic/models/machine_facts.h"
#include "logic/models/tessary.h"

#include <stdexcept>
#include <string_view>

// The collector output is not JSON (an empty text included). The text is the decoder's own
// description of the problem, without position or excerpt.
class SpecsSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The collector output is JSON, but of a shape that cannot be read leniently: the root is not an
// object, or a list member ("ram"."modules", "disks", "volumes") is neither null nor a list.
class SpecsTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the collector's JSON text (UTF-8) leniently: missing or mistyped members give empty texts
// and zero numbers; memory modules without a size, disks without a model and volumes without a
// name are left out. Throws SpecsSyntaxError or SpecsTypeError only.
MachineFacts readMachineFacts(std::string_view text);

// The inventory of `facts`: sections in the order system, cpu, memory, graphics, board, bios,
// storage, each with the rows worth showing (empty texts and non-positive numbers are dropped).
Tessary inventoryOf(const MachineFacts& facts);

// Turns the collector's JSON text (UTF-8) into the inventory: sections in the order system, cpu,
// memory, graphics, board, bios, storage, each with the rows worth showing (empty texts and
// non-positive numbers are dropped). Missing or mistyped members give a smaller inventory, not a
// failure. Throws SpecsSyntaxError or SpecsTypeError only.
Tessary parseSpecsJson(std::string_view text);
