#include "logic/service/script_collector.h"

// On Windows, the platform collector runs the PowerShell script through ScriptCollector.
std::shared_ptr<const Collector> platformCollector() {
    return std::make_shared<const ScriptCollector>(windowsCollector());
}
