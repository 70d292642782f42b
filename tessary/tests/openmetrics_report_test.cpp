/*
 * Checks the OpenMetrics text made from collector output: readMachineFacts parses the JSON and
 * Report::openMetricsReport renders it. The helpers split the text into lines and drop those
 * starting with '#', so most checks compare sample lines only, while the first test also checks
 * HELP and TYPE lines and the closing "# EOF". The cases cover base-unit numbers, the textual
 * facts carried as labels of one info sample, unknown facts, twin disks and volumes, and the
 * escaping of label values.
 */
#include "logic/parser/inventory_parser.h"
#include "report/openmetrics_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// EXPECT is used because ASSERT cannot be used in a function that returns a value; a missing
// fixture gives empty text, and the test then fails on its content as well.
std::string fixture(const char* name) {
    std::ifstream file(std::string(TESSARY_TEST_DATA_DIR "/") + name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// getline gives no empty last element for text ending in '\n', so back() is the last real line,
// which the "# EOF" check relies on.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// The sample lines (no comments) of the metrics for a collector output.
std::vector<std::string> samples(const std::string& json) {
    std::vector<std::string> result;
    for (const std::string& line : lines(Report::openMetricsReport(readMachineFacts(json))))
        if (!line.starts_with('#'))
            result.push_back(line);
    return result;
}

TEST(OpenMetricsReport, GivesExactNumbersInBaseUnitsAndTheFactsAsLabels) {
    const std::string text =
        Report::openMetricsReport(readMachineFacts(fixture("windows_desktop.json")));
    EXPECT_EQ(
        samples(fixture("windows_desktop.json")),
        (std::vector<std::string>{
            "tessary_info{os=\"Microsoft Windows 11 Pro\",build=\"22631\",arch=\"64-bit\","
            "cpu=\"AMD Ryzen 7 5800X 8-Core Processor\",gpu=\"NVIDIA GeForce RTX 3070\","
            "gpu_driver=\"31.0.15.5222\",board=\"ASUSTeK COMPUTER INC. ROG STRIX B550-F "
            "GAMING\",bios_version=\"2803\",bios_date=\"2022-04-13\"} 1",
            "tessary_cpu_cores 8",
            "tessary_cpu_threads 16",
            "tessary_cpu_clock_hertz 3801000000",
            "tessary_memory_installed_bytes 34282405888",
            "tessary_disk_size_bytes{disk=\"Samsung SSD 980 PRO 1TB\",device=\"PhysicalDrive0\","
            "index=\"0\"} 1000202273280",
            "tessary_disk_size_bytes{disk=\"ST2000DM008-2FR102\",device=\"PhysicalDrive1\","
            "index=\"1\"} 2000396321280",
            "tessary_volume_size_bytes{volume=\"C:\",device=\"\"} 999564120064",
            "tessary_volume_size_bytes{volume=\"D:\",device=\"\"} 2000381014016",
            "tessary_volume_free_bytes{volume=\"C:\",device=\"\"} 411948040192",
            "tessary_volume_free_bytes{volume=\"D:\",device=\"\"} 1205418745856",
        }));
    // Every family is typed and described once, before its samples; the exposition ends in EOF.
    const auto all = lines(text);
    for (const char* family :
         {"tessary_info", "tessary_cpu_clock_hertz", "tessary_volume_free_bytes"}) {
        // For each family the TYPE line must exist, the line just before it must be that family's
        // HELP, and the line just after it must be one of its samples.
        const auto type =
            std::find(all.begin(), all.end(), std::string("# TYPE ") + family + " gauge");
        ASSERT_NE(type, all.end()) << family;
        ASSERT_TRUE(type != all.begin() && (type - 1)->starts_with(std::string("# HELP ") + family))
            << family;
        EXPECT_TRUE((type + 1)->starts_with(family)) << family;
    }
    EXPECT_EQ(all.back(), "# EOF");
}

TEST(OpenMetricsReport, UnknownFactsGiveNoSamplesAndNoTwoSeriesRepeatTheirLabels) {
    // An empty object still gives the info sample, with every label empty and the value 1; every
    // numeric family is left out.
    EXPECT_EQ(samples("{}"), (std::vector<std::string>{
                                 "tessary_info{os=\"\",build=\"\",arch=\"\",cpu=\"\",gpu=\"\","
                                 "gpu_driver=\"\",board=\"\",bios_version=\"\",bios_date="
                                 "\"\"} 1"}));
    // A clock beyond what hertz can hold in 64 bits is not reported rather than wrapped.
    EXPECT_EQ(samples(R"({"cpu":{"clock":9223372036854775807}})").size(), 1u);

    // Two disks of one model, one of them named by no device (a file saved before disks had one);
    // two file systems mounted on one point, the second over the first.
    const auto twins = samples(R"({"disks":[{"model":"SSD","device":"sda","size":5},
                                            {"model":"SSD","size":7}],
                                   "volumes":[{"letter":"/tmp","device":"/dev/sdb1","size":9,"free":0},
                                              {"letter":"/tmp","device":"/dev/sdc1","size":8,"free":2}]})");
    // The first sample is the info line, which is skipped here. The index label keeps two disks
    // with one model apart even when one has no device, and the device label keeps two volumes on
    // one mount point apart.
    EXPECT_EQ(std::vector<std::string>(twins.begin() + 1, twins.end()),
              (std::vector<std::string>{
                  "tessary_disk_size_bytes{disk=\"SSD\",device=\"sda\",index=\"0\"} 5",
                  "tessary_disk_size_bytes{disk=\"SSD\",device=\"\",index=\"1\"} 7",
                  "tessary_volume_size_bytes{volume=\"/tmp\",device=\"/dev/sdb1\"} 9",
                  "tessary_volume_size_bytes{volume=\"/tmp\",device=\"/dev/sdc1\"} 8",
                  // A full volume is a fact worth alerting on, not an unknown.
                  "tessary_volume_free_bytes{volume=\"/tmp\",device=\"/dev/sdb1\"} 0",
                  "tessary_volume_free_bytes{volume=\"/tmp\",device=\"/dev/sdc1\"} 2",
              }));
}

TEST(OpenMetricsReport, LabelValuesAreEscapedAndCannotForgeLines) {
    // Backslash and double quote are escaped with a backslash. Line breaks, carriage returns, ESC,
    // NEL, DEL, bidi controls and Unicode line and paragraph separators each become U+FFFD, so a
    // value cannot start a new line. Other non-ASCII text passes through unchanged.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {R"(C:\Windows)", R"(C:\\Windows)"},
        {R"(15" "Pro")", R"(15\" \"Pro\")"},
        {"one\nmetric_forged 1", "one\uFFFDmetric_forged 1"},
        {"\x1b[2Jcleared\r", "\uFFFD[2Jcleared\uFFFD"},
        {"\u0085next\x7f", "\uFFFDnext\uFFFD"},
        {"\u202Eevil\u2066x\u2069\u2028y\u2029", "\uFFFDevil\uFFFDx\uFFFD\uFFFDy\uFFFD"},
        {"Ryzen™ 処理装置", "Ryzen™ 処理装置"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Report::_metricLabelValue(c.text), c.escaped) << c.text;
}

} // namespace
