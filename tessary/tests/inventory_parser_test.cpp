/*
 * Pins what parseSpecsJson makes of collector output by flattening each parsed inventory into one
 * line per row and comparing whole lists. The cases cover the display order of sections and rows,
 * reading integers and texts, trimming and collapsing white space, control characters, joining the
 * board name, reading the firmware date, summarising memory modules, listing storage, sections of
 * the wrong type, and the errors thrown for non-objects, lists of the wrong type and bad syntax.
 * Error messages are checked to carry no position or excerpt of the input.
 */
#include "logic/parser/inventory_parser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One line per row, "section code=value" or "section [label]=value (free)", for whole-inventory
// comparisons with readable failures.
std::vector<std::string> describe(const Tessary& inventory) {
    std::vector<std::string> lines;
    for (const SpecSection& section : inventory.sections()) {
        const std::string kind(sectionKindName(section.kind));
        for (const SpecRow& row : section.rows) {
            std::string line = kind + " ";
            // A row without a code is taken to have a label, shown in brackets so it cannot be
            // mistaken for a code.
            line += row.code ? *row.code : "[" + *row.label + "]";
            line += "=" + row.value;
            // Only volumes carry a free value here, shown in parentheses after the size.
            if (row.free)
                line += " (" + *row.free + ")";
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> parsed(const std::string& json) {
    return describe(parseSpecsJson(json));
}

std::string fixture(const char* name) {
    // Read in binary mode so the bytes reach the parser unchanged; if the file cannot be opened,
    // the EXPECT records the failure and the text read is empty.
    std::ifstream file(std::string(TESSARY_TEST_DATA_DIR "/") + name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

using Lines = std::vector<std::string>;

TEST(ParseSpecsJson, ReadsACompleteCollectorOutputInDisplayOrder) {
    // Storage lists disks first, then volumes with their free space in parentheses; sizes use
    // decimal units, so 2.0 TB is about two million million bytes.
    EXPECT_EQ(describe(parseSpecsJson(fixture("windows_desktop.json"))),
              (Lines{
                  "system os_name=Microsoft Windows 11 Pro",
                  "system os_build=22631",
                  "system arch=64-bit",
                  "cpu cpu_name=AMD Ryzen 7 5800X 8-Core Processor",
                  "cpu cpu_cores=8",
                  "cpu cpu_threads=16",
                  "cpu cpu_clock=3801 MHz",
                  "memory ram_total=34.3 GB",
                  "memory ram_modules=2 × 17.2 GB · 3200 MHz",
                  "graphics gpu_name=NVIDIA GeForce RTX 3070",
                  "graphics gpu_driver=31.0.15.5222",
                  "board board=ASUSTeK COMPUTER INC. ROG STRIX B550-F GAMING",
                  "bios bios_version=2803",
                  "bios bios_date=2022-04-13",
                  "storage [Samsung SSD 980 PRO 1TB]=1.0 TB",
                  "storage [ST2000DM008-2FR102]=2.0 TB",
                  "storage [C:]=999.6 GB (411.9 GB)",
                  "storage [D:]=2.0 TB (1.2 TB)",
              }));
}

TEST(ParseSpecsJson, EmptyOrZeroMembersLeaveNoSections) {
    EXPECT_TRUE(parseSpecsJson("{}").sections().empty());
    // A leading byte order mark and surrounding white space are accepted.
    EXPECT_TRUE(parseSpecsJson("\uFEFF {}\n").sections().empty());
    // Empty texts, texts of white space only, zeros and empty lists give no rows, and a section
    // without rows is not listed at all.
    const auto blank = R"({"os":{"caption":"","build":"","arch":""},
             "cpu":{"name":"  ","cores":0,"threads":0,"clock":0},
             "ram":{"total":0,"modules":[]},"gpu":{"name":"","driver":""},
             "board":{"manufacturer":"","product":""},"bios":{"version":"","date":""},
             "disks":[],"volumes":[]})";
    EXPECT_TRUE(parseSpecsJson(blank).sections().empty());
}

TEST(ParseSpecsJson, ReadsIntegersFromNumbersAndTexts) {
    const struct {
        const char* cores;
        const char* expected; // the row value, or nullptr for no row
    } cases[] = {
        {"8", "8"},
        {"\" 8 \"", "8"},
        {"\"\\u00A08\\u3000\"", "8"},
        {"\"+8\"", "8"},
        {"\"0x10\"", "16"},
        {"\"0XfF\"", "255"},
        {"\"-0x10\"", nullptr},
        {"\"9223372036854775807\"", "9223372036854775807"},
        {"9223372036854775807", "9223372036854775807"},
        {"\"9223372036854775808\"", nullptr}, // beyond 64 bits
        {"9223372036854775808", nullptr},
        {"18446744073709551616", nullptr},
        {"8.0", nullptr}, // fractions never count
        {"\"8.0\"", nullptr},
        {"8e0", nullptr},
        {"\"1_000\"", nullptr},
        {"\"0x\"", nullptr},
        {"\"\"", nullptr},
        {"true", nullptr},
        {"null", nullptr},
        {"[8]", nullptr},
        {"{}", nullptr},
        {"0", nullptr},
        {"-4", nullptr},
        {"\"\\uFF18\"", nullptr}, // a full-width digit is not a digit here
    };
    for (const auto& c : cases) {
        // The value is pasted into the JSON as it stands, so the string cases carry their own
        // quotes and escapes.
        const std::string json = R"({"cpu":{"cores":)" + std::string(c.cores) + "}}";
        const Lines expected =
            c.expected ? Lines{std::string("cpu cpu_cores=") + c.expected} : Lines{};
        EXPECT_EQ(parsed(json), expected) << json;
    }
}

TEST(ParseSpecsJson, ReadsTextsFromAnyScalarAndTrimsThem) {
    // A number or boolean becomes its text, and trimming also takes tabs and U+0085 while a
    // no-break space inside the text stays.
    EXPECT_EQ(
        parsed(R"({"os":{"caption":" \t Linux\u00A0 Mint \u0085","build":22631,"arch":true}})"),
        (Lines{"system os_name=Linux\u00A0 Mint", "system os_build=22631", "system arch=true"}));
    // Only the two names are collapsed; other texts keep their inner runs of white space.
    EXPECT_EQ(parsed(R"({"cpu":{"name":"\u2003Intel(R)  Core(TM)\ti7 \uFEFF"},
                         "gpu":{"name":" Radeon \n\n RX ","driver":"1  2"},
                         "bios":{"version":"F  1"}})"),
              (Lines{"cpu cpu_name=Intel(R) Core(TM) i7", "graphics gpu_name=Radeon RX",
                     "graphics gpu_driver=1  2", "bios bios_version=F  1"}));
}

// What the cards, the clipboard, the reports and the metrics show alike: a control character is
// U+FFFD, except the white space inside a name, which is spacing.
TEST(ParseSpecsJson, ShowsControlCharactersAsReplacementCharacters) {
    // Outside names, escape, bell, the direction marks U+202E and U+2066, U+2028 and even a tab
    // each become U+FFFD; in the CPU name the tab and newline collapse into one space and the
    // trailing U+0085 is trimmed.
    EXPECT_EQ(parsed(R"({"os":{"caption":"A\u001b[2J\u0007B\u202eC\u2066D\u2028E\tF"},
                         "cpu":{"name":"Core\t\ni7\u0085"}})"),
              (Lines{"system os_name=A\uFFFD[2J\uFFFDB\uFFFDC\uFFFDD\uFFFDE\uFFFDF",
                     "cpu cpu_name=Core i7"}));
}

TEST(ParseSpecsJson, JoinsTheBoardFromItsNonEmptyParts) {
    // Parts are trimmed before they are joined, so an empty product leaves no trailing space.
    EXPECT_EQ(parsed(R"({"board":{"manufacturer":" Acme ","product":""}})"),
              (Lines{"board board=Acme"}));
    EXPECT_EQ(parsed(R"({"board":{"product":"X570"}})"), (Lines{"board board=X570"}));
    // A part of white space only or null counts as missing, so no board row is made.
    EXPECT_EQ(parsed(R"({"board":{"manufacturer":" ","product":null}})"), Lines{});
}

TEST(ParseSpecsJson, KeepsTheFirmwareVersionWithoutAReadableDate) {
    // A date with slashes is not read, so only the version row is made.
    EXPECT_EQ(parsed(R"({"bios":{"version":"1.2","date":"2023/5/15"}})"),
              (Lines{"bios bios_version=1.2"}));
    // In this 14-digit form, the first eight digits give the date.
    EXPECT_EQ(parsed(R"({"bios":{"date":"20230515000000.000000+000"}})"),
              (Lines{"bios bios_date=2023-05-15"}));
}

TEST(ParseSpecsJson, SummarisesMemoryModules) {
    const struct {
        const char* modules;
        const char* expected;
    } cases[] = {
        {R"([{"size":8589934592,"speed":3200},{"size":8589934592,"speed":3200}])",
         "2 × 8.6 GB · 3200 MHz"},
        {R"([{"size":8589934592,"speed":2933},{"size":17179869184,"speed":3200}])", "2 · 3200 MHz"},
        {R"([{"size":4294967296,"speed":0}])", "1 × 4.3 GB"},
        {R"([{"size":"0x100000000"},{"size":4294967296,"speed":"2400"}])", "2 × 4.3 GB · 2400 MHz"},
        // Modules without a size do not count, neither for the number nor for the sizes.
        {R"([{"size":0,"speed":4800},7,null,{"size":2147483648,"speed":2133}])",
         "1 × 2.1 GB · 2133 MHz"},
        {R"([{"size":0},{"speed":3200}])", nullptr},
        {R"([])", nullptr},
        {R"(null)", nullptr},
    };
    for (const auto& c : cases) {
        const std::string json = R"({"ram":{"modules":)" + std::string(c.modules) + "}}";
        const Lines expected =
            c.expected ? Lines{std::string("memory ram_modules=") + c.expected} : Lines{};
        EXPECT_EQ(parsed(json), expected) << json;
    }
}

TEST(ParseSpecsJson, ListsDisksThenVolumesWhateverTheirSize) {
    // Disks come before volumes, whatever order the JSON lists them in; a disk with an empty model
    // and the entry "x" are skipped, a missing size shows as 0 B, a volume with no letter is
    // skipped, and a zero-sized volume still shows, with its free space.
    EXPECT_EQ(parsed(R"({"volumes":[{"letter":" C: ","size":0,"free":0},{"letter":""},{}],
                         "disks":[{"model":"  Disk \t A ","size":"500"},{"model":"","size":9},
                                  "x",{"model":"B"}]})"),
              (Lines{"storage [Disk A]=500 B", "storage [B]=0 B", "storage [C:]=0 B (0 B)"}));
}

TEST(ParseSpecsJson, TreatsSectionsOfTheWrongTypeAsEmpty) {
    // Sections of the wrong type are read as empty instead of failing, and unknown members such as
    // "extra" are ignored.
    EXPECT_EQ(parsed(R"({"os":"Windows","cpu":[1],"ram":null,"gpu":7,"board":true,
                         "bios":{"version":"A1"},"extra":{"x":1}})"),
              (Lines{"bios bios_version=A1"}));
}

TEST(ParseSpecsJson, FailsOnAnythingButAnObjectAndOnListsOfTheWrongType) {
    // Any top-level value other than an object is rejected with a type error.
    for (const char* root : {"[]", "\"{}\"", "3", "true", "null"})
        EXPECT_THROW(parseSpecsJson(root), SpecsTypeError) << root;
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"disks":{}})", "\"disks\" is an object, not a list"},
        {R"({"volumes":"C:"})", "\"volumes\" is a string, not a list"},
        {R"({"ram":{"modules":4}})", "\"ram\".\"modules\" is a number, not a list"},
        {R"({"disks":false})", "\"disks\" is a boolean, not a list"},
        {R"(["disks"])", "the collector output is a list, not an object"},
    };
    for (const auto& c : cases) {
        try {
            parseSpecsJson(c.json);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const SpecsTypeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ParseSpecsJson, ReportsSyntaxErrorsWithoutPositionOrExcerpt) {
    // Cases in turn: empty input, unclosed object, missing value, misspelled literal, text after
    // the object, a character that cannot start JSON, and a number beyond the range of a double,
    // which is reported as "number overflow".
    for (const char* text : {"", "{", "{\"os\":}", "{\"a\":tru}", "{} x", "\uFFFD",
                             "{\"disks\":[{\"size\":2e308}]}"}) {
        try {
            parseSpecsJson(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const SpecsSyntaxError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("syntax error") || message == "number overflow")
                << message;
            // No library prefix, position or piece of the input, such as "tru" or "308", may
            // appear in the message.
            for (const char* leak : {"json.exception", "line", "column", "last read", "tru", "308"})
                EXPECT_EQ(message.find(leak), std::string::npos) << message;
        }
    }
}

} // namespace
