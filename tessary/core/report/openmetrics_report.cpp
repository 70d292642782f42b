#include "report/openmetrics_report.h"

#include "logic/format/value_format.h"
#include "logic/format/visible_text.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Report {

namespace {

using Labels = std::vector<std::pair<std::string_view, std::string>>;

struct Sample {
    Labels labels;
    std::int64_t value;
};

// One family: its help and type lines and a line per sample; nothing when there is no sample.
void appendFamily(std::string& text, std::string_view name, std::string_view help,
                  const std::vector<Sample>& samples) {
    if (samples.empty())
        return;
    text.append("# HELP ").append(name).append(" ").append(help).append("\n");
    text.append("# TYPE ").append(name).append(" gauge\n");
    for (const Sample& sample : samples) {
        text.append(name);
        if (!sample.labels.empty()) {
            text += '{';
            for (std::size_t i = 0; i < sample.labels.size(); ++i) {
                if (i > 0)
                    text += ',';
                text.append(sample.labels[i].first)
                    .append("=\"")
                    .append(_metricLabelValue(sample.labels[i].second))
                    .append("\"");
            }
            text += '}';
        }
        text.append(" ").append(std::to_string(sample.value)).append("\n");
    }
}

// A positive count as a lone sample; unknown (0 or less) gives none.
std::vector<Sample> known(std::int64_t value) {
    if (value <= 0)
        return {};
    return {{{}, value}};
}

std::optional<std::int64_t> hertz(std::int64_t megahertz) {
    constexpr std::int64_t perMegahertz = 1'000'000;
    if (megahertz <= 0 || megahertz > std::numeric_limits<std::int64_t>::max() / perMegahertz)
        return std::nullopt;
    return megahertz * perMegahertz;
}

} // namespace

std::string _metricLabelValue(std::string_view text) {
    // A line break is shown as the report shows it, so only the two escapes are left to make.
    std::string escaped;
    for (const char c : visibleText(text)) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string openMetricsReport(const MachineFacts& facts) {
    std::string text;
    const std::vector<Sample> info{{{
                                        {"os", facts.osName},
                                        {"build", facts.osBuild},
                                        {"arch", facts.arch},
                                        {"cpu", facts.cpuName},
                                        {"gpu", facts.gpuName},
                                        {"gpu_driver", facts.gpuDriver},
                                        {"board", facts.board()},
                                        {"bios_version", facts.biosVersion},
                                        {"bios_date", formatBiosDate(facts.biosDate).value_or("")},
                                    },
                                    1}};
    appendFamily(text, "tessary_info",
                 "The machine's descriptive facts as labels (operating system, build, "
                 "architecture, processor, graphics, mainboard, firmware).",
                 info);
    appendFamily(text, "tessary_cpu_cores", "Physical processor cores.", known(facts.cpuCores));
    appendFamily(text, "tessary_cpu_threads", "Logical processors (hardware threads).",
                 known(facts.cpuThreads));
    appendFamily(text, "tessary_cpu_clock_hertz", "The processor's highest clock speed in hertz.",
                 known(hertz(facts.cpuMegahertz).value_or(0)));
    appendFamily(text, "tessary_memory_installed_bytes", "Installed memory in bytes.",
                 known(facts.memoryBytes));

    // The device name joins node_exporter's node_disk_* series; the position keeps two disks of
    // the same model apart where the input names no device.
    std::vector<Sample> disks;
    for (std::size_t i = 0; i < facts.disks.size(); ++i) {
        const MachineFacts::Disk& disk = facts.disks[i];
        disks.push_back(
            {{{"disk", disk.model}, {"device", disk.device}, {"index", std::to_string(i)}},
             disk.bytes});
    }
    appendFamily(text, "tessary_disk_size_bytes", "The size of each whole disk in bytes.", disks);

    std::vector<Sample> volumeSizes;
    std::vector<Sample> volumeFree;
    // Two file systems may be mounted on one point, one over the other: what is mounted keeps
    // their series apart (as node_exporter's node_filesystem_* name it).
    for (const MachineFacts::Volume& volume : facts.volumes) {
        const Labels labels{{"volume", volume.name}, {"device", volume.device}};
        volumeSizes.push_back({labels, volume.bytes});
        volumeFree.push_back({labels, volume.freeBytes});
    }
    appendFamily(text, "tessary_volume_size_bytes", "The size of each volume in bytes.",
                 volumeSizes);
    appendFamily(text, "tessary_volume_free_bytes",
                 "The space an ordinary user may still use on each volume, in bytes.", volumeFree);
    return text + "# EOF\n";
}

} // namespace Report
