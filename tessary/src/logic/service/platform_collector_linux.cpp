#include "logic/service/collector.h"

CollectorDescriptor platformCollector() {
    return linuxCollector();
}
