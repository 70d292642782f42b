#pragma once

#include "logic/models/machine_facts.h"
#include "logic/models/tessary.h"

#include <string>
#include <string_view>

// The text (UTF-8) of collector output bytes: a leading UTF-8 byte-order mark is dropped,
// malformed UTF-8 becomes U+FFFD. Never fails.
std::string decodeCollectorOutput(std::string_view bytes);

// The inventory of collector output text; a text that is not JSON fails as a TessaryException
// "unreadable collector output: …", a wrong shape with its own SpecsTypeError.
Tessary parseCollectorOutput(std::string_view text);

// parseCollectorOutput(), for an output that must describe the machine: one without a single row
// fails as a TessaryException "the collector found nothing on this PC" (nothingFound).
Tessary parseFoundInventory(std::string_view text);

// The facts of collector output text, failing as parseCollectorOutput() does.
MachineFacts readCollectorFacts(std::string_view text);
