/*
 * Gathers the Linux inventory from one SystemFiles view and writes it as collector JSON:
 * readLinuxInventory runs every reader on the same files, collectorJson maps the structs onto
 * fixed keys, and collectLinuxInventory chains the two for a root folder.
 */
#include "logic/collectors/linux_inventory.h"

#include <nlohmann/json.hpp>

// A braced list runs its initializers in the order written, so the readers run os first and
// volumes last; each takes only the files, and none reads another's result.
LinuxInventory readLinuxInventory(const SystemFiles& files) {
    return {
        .os = readOs(files),
        .cpu = readCpu(files),
        .memory = readMemory(files),
        .graphics = readGraphics(files),
        .board = readBoard(files),
        .disks = readDisks(files),
        .volumes = readVolumes(files),
    };
}

// ordered_json keeps insertion order, so keys always come out as os, cpu, ram, gpu, board, bios,
// disks, volumes, then lateVolumes; BoardFacts splits into board and bios, and a volume's mount
// point goes under "letter".
std::string collectorJson(const LinuxInventory& inventory) {
    using Json = nlohmann::ordered_json;
    // Each list starts as an explicit empty array, so a machine with no modules, disks or volumes
    // writes [] rather than null.
    Json modules = Json::array();
    for (const MemoryModule& module : inventory.memory.modules)
        modules.push_back({{"size", module.size}, {"speed", module.speed}});
    Json disks = Json::array();
    for (const Disk& disk : inventory.disks)
        disks.push_back({{"model", disk.model}, {"device", disk.device}, {"size", disk.size}});
    Json volumes = Json::array();
    for (const Volume& volume : inventory.volumes.sized)
        volumes.push_back({{"letter", volume.mountPoint},
                           {"device", volume.device},
                           {"size", volume.size},
                           {"free", volume.free}});

    Json json = {
        {"os",
         {{"caption", inventory.os.caption},
          {"build", inventory.os.build},
          {"arch", inventory.os.arch}}},
        {"cpu",
         {{"name", inventory.cpu.name},
          {"cores", inventory.cpu.cores},
          {"threads", inventory.cpu.threads},
          {"clock", inventory.cpu.clock}}},
        {"ram", {{"total", inventory.memory.total}, {"modules", modules}}},
        {"gpu", {{"name", inventory.graphics.name}, {"driver", inventory.graphics.driver}}},
        {"board",
         {{"manufacturer", inventory.board.manufacturer}, {"product", inventory.board.product}}},
        {"bios", {{"version", inventory.board.biosVersion}, {"date", inventory.board.biosDate}}},
        {"disks", disks},
        {"volumes", volumes},
    };
    // Said only when it happened: a volume left out because it did not tell its size in time,
    // not because it is gone.
    if (!inventory.volumes.late.empty())
        json["lateVolumes"] = inventory.volumes.late;
    // One stray byte from firmware must not make the whole output unreadable.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string collectLinuxInventory(const std::filesystem::path& root) {
    return collectorJson(readLinuxInventory(SystemFiles(root)));
}
