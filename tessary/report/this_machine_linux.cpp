#include "logic/collectors/linux_inventory.h"
#include "this_machine.h"

// In this process and on this thread: the command has nothing else to do meanwhile.
std::string collectThisMachine() {
    return collectLinuxInventory("/");
}
