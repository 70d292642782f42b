/*
 * Turns collector output bytes into an inventory: decoding drops the byte-order mark, the parser
 * reads the facts, and its syntax errors are rethrown as collection failures the window can name.
 */
#include "logic/parser/collector_output.h"

#include "logic/models/tessary_exception.h"
#include "logic/parser/inventory_parser.h"
#include "text/utf8_decoding.h"

std::string decodeCollectorOutput(std::string_view bytes) {
    // The mark is three bytes; it is stripped before decoding so the JSON decoder never meets it.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return decodeUtf8Lenient(bytes);
}

MachineFacts readCollectorFacts(std::string_view text) {
    try {
        return readMachineFacts(text);
    } catch (const SpecsSyntaxError& error) {
        throw TessaryException(std::string("unreadable collector output: ") + error.what(),
                               CollectionFailure::unreadableOutput);
    }
}

Tessary parseCollectorOutput(std::string_view text) {
    return inventoryOf(readCollectorFacts(text));
}

Tessary parseFoundInventory(std::string_view text) {
    Tessary inventory = parseCollectorOutput(text);
    // Every query failed (a broken management service): an empty page would pass for success.
    if (inventory.sections().empty())
        throw TessaryException("the collector found nothing on this PC",
                               CollectionFailure::nothingFound);
    return inventory;
}
