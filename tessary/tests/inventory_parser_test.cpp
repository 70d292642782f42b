#include "logic/parser/inventory_parser.h"
#include "qt_printers.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One line per row, "section code=value" or "section [label]=value (free)", for whole-inventory
// comparisons with readable failures.
std::vector<std::string> describe(const Tessary& inventory) {
    std::vector<std::string> lines;
    for (const SpecSection& section : inventory.sections()) {
        const std::string kind = sectionKindName(section.kind).toStdString();
        for (const SpecRow& row : section.rows) {
            std::string line = kind + " ";
            line += row.code ? row.code->toStdString() : "[" + row.label->toStdString() + "]";
            line += "=" + row.value.toStdString();
            if (row.free)
                line += " (" + row.free->toStdString() + ")";
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> parsed(const QString& json) {
    return describe(parseSpecsJson(json));
}

QString fixture(const char* name) {
    QFile file(QStringLiteral(TESSARY_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

using Lines = std::vector<std::string>;

TEST(ParseSpecsJson, ReadsACompleteCollectorOutputInDisplayOrder) {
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
    EXPECT_TRUE(parseSpecsJson(u"{}").sections().empty());
    EXPECT_TRUE(parseSpecsJson(u"\uFEFF {}\n").sections().empty());
    const auto blank = uR"({"os":{"caption":"","build":"","arch":""},
             "cpu":{"name":"  ","cores":0,"threads":0,"clock":0},
             "ram":{"total":0,"modules":[]},"gpu":{"name":"","driver":""},
             "board":{"manufacturer":"","product":""},"bios":{"version":"","date":""},
             "disks":[],"volumes":[]})"_s;
    EXPECT_TRUE(parseSpecsJson(blank).sections().empty());
}

TEST(ParseSpecsJson, ReadsIntegersFromNumbersAndTexts) {
    const struct {
        const char16_t* cores;
        const char* expected; // the row value, or nullptr for no row
    } cases[] = {
        {u"8", "8"},
        {u"\" 8 \"", "8"},
        {u"\"\\u00A08\\u3000\"", "8"},
        {u"\"+8\"", "8"},
        {u"\"0x10\"", "16"},
        {u"\"0XfF\"", "255"},
        {u"\"-0x10\"", nullptr},
        {u"\"9223372036854775807\"", "9223372036854775807"},
        {u"9223372036854775807", "9223372036854775807"},
        {u"\"9223372036854775808\"", nullptr}, // beyond 64 bits
        {u"9223372036854775808", nullptr},
        {u"18446744073709551616", nullptr},
        {u"8.0", nullptr}, // fractions never count
        {u"\"8.0\"", nullptr},
        {u"8e0", nullptr},
        {u"\"1_000\"", nullptr},
        {u"\"0x\"", nullptr},
        {u"\"\"", nullptr},
        {u"true", nullptr},
        {u"null", nullptr},
        {u"[8]", nullptr},
        {u"{}", nullptr},
        {u"0", nullptr},
        {u"-4", nullptr},
        {u"\"\\uFF18\"", nullptr}, // a full-width digit is not a digit here
    };
    for (const auto& c : cases) {
        const QString json = uR"({"cpu":{"cores":%1}})"_s.arg(QStringView(c.cores));
        const Lines expected =
            c.expected ? Lines{std::string("cpu cpu_cores=") + c.expected} : Lines{};
        EXPECT_EQ(parsed(json), expected) << json.toStdString();
    }
}

TEST(ParseSpecsJson, ReadsTextsFromAnyScalarAndTrimsThem) {
    EXPECT_EQ(
        parsed(uR"({"os":{"caption":" \t Linux\u00A0 Mint \u0085","build":22631,"arch":true}})"_s),
        (Lines{"system os_name=Linux\u00A0 Mint", "system os_build=22631", "system arch=true"}));
    // Only the two names are collapsed; other texts keep their inner runs of white space.
    EXPECT_EQ(parsed(uR"({"cpu":{"name":"\u2003Intel(R)  Core(TM)\ti7 \uFEFF"},
                         "gpu":{"name":" Radeon \n\n RX ","driver":"1  2"},
                         "bios":{"version":"F  1"}})"_s),
              (Lines{"cpu cpu_name=Intel(R) Core(TM) i7", "graphics gpu_name=Radeon RX",
                     "graphics gpu_driver=1  2", "bios bios_version=F  1"}));
}

TEST(ParseSpecsJson, JoinsTheBoardFromItsNonEmptyParts) {
    EXPECT_EQ(parsed(uR"({"board":{"manufacturer":" Acme ","product":""}})"_s),
              (Lines{"board board=Acme"}));
    EXPECT_EQ(parsed(uR"({"board":{"product":"X570"}})"_s), (Lines{"board board=X570"}));
    EXPECT_EQ(parsed(uR"({"board":{"manufacturer":" ","product":null}})"_s), Lines{});
}

TEST(ParseSpecsJson, KeepsTheFirmwareVersionWithoutAReadableDate) {
    EXPECT_EQ(parsed(uR"({"bios":{"version":"1.2","date":"2023/5/15"}})"_s),
              (Lines{"bios bios_version=1.2"}));
    EXPECT_EQ(parsed(uR"({"bios":{"date":"20230515000000.000000+000"}})"_s),
              (Lines{"bios bios_date=2023-05-15"}));
}

TEST(ParseSpecsJson, SummarisesMemoryModules) {
    const struct {
        const char16_t* modules;
        const char* expected;
    } cases[] = {
        {uR"([{"size":8589934592,"speed":3200},{"size":8589934592,"speed":3200}])",
         "2 × 8.6 GB · 3200 MHz"},
        {uR"([{"size":8589934592,"speed":2933},{"size":17179869184,"speed":3200}])",
         "2 · 3200 MHz"},
        {uR"([{"size":4294967296,"speed":0}])", "1 × 4.3 GB"},
        {uR"([{"size":"0x100000000"},{"size":4294967296,"speed":"2400"}])",
         "2 × 4.3 GB · 2400 MHz"},
        // Modules without a size do not count, neither for the number nor for the sizes.
        {uR"([{"size":0,"speed":4800},7,null,{"size":2147483648,"speed":2133}])",
         "1 × 2.1 GB · 2133 MHz"},
        {uR"([{"size":0},{"speed":3200}])", nullptr},
        {uR"([])", nullptr},
        {uR"(null)", nullptr},
    };
    for (const auto& c : cases) {
        const QString json = uR"({"ram":{"modules":%1}})"_s.arg(QStringView(c.modules));
        const Lines expected =
            c.expected ? Lines{std::string("memory ram_modules=") + c.expected} : Lines{};
        EXPECT_EQ(parsed(json), expected) << json.toStdString();
    }
}

TEST(ParseSpecsJson, ListsDisksThenVolumesWhateverTheirSize) {
    EXPECT_EQ(parsed(uR"({"volumes":[{"letter":" C: ","size":0,"free":0},{"letter":""},{}],
                         "disks":[{"model":"  Disk \t A ","size":"500"},{"model":"","size":9},
                                  "x",{"model":"B"}]})"_s),
              (Lines{"storage [Disk A]=500 B", "storage [B]=0 B", "storage [C:]=0 B (0 B)"}));
}

TEST(ParseSpecsJson, TreatsSectionsOfTheWrongTypeAsEmpty) {
    EXPECT_EQ(parsed(uR"({"os":"Windows","cpu":[1],"ram":null,"gpu":7,"board":true,
                         "bios":{"version":"A1"},"extra":{"x":1}})"_s),
              (Lines{"bios bios_version=A1"}));
}

TEST(ParseSpecsJson, FailsOnAnythingButAnObjectAndOnListsOfTheWrongType) {
    for (const char16_t* root : {u"[]", u"\"{}\"", u"3", u"true", u"null"})
        EXPECT_THROW(parseSpecsJson(root), SpecsTypeError)
            << QString::fromUtf16(root).toStdString();
    const struct {
        const char16_t* json;
        const char* message;
    } cases[] = {
        {uR"({"disks":{}})", "\"disks\" is an object, not a list"},
        {uR"({"volumes":"C:"})", "\"volumes\" is a string, not a list"},
        {uR"({"ram":{"modules":4}})", "\"ram\".\"modules\" is a number, not a list"},
        {uR"({"disks":false})", "\"disks\" is a boolean, not a list"},
        {uR"(["disks"])", "the collector output is a list, not an object"},
    };
    for (const auto& c : cases) {
        try {
            parseSpecsJson(c.json);
            ADD_FAILURE() << "no error for " << QString::fromUtf16(c.json).toStdString();
        } catch (const SpecsTypeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ParseSpecsJson, ReportsSyntaxErrorsWithoutPositionOrExcerpt) {
    for (const char16_t* text : {u"", u"{", u"{\"os\":}", u"{\"a\":tru}", u"{} x", u"\uFFFD",
                                 u"{\"disks\":[{\"size\":2e308}]}"}) {
        try {
            parseSpecsJson(text);
            ADD_FAILURE() << "no error for " << QString::fromUtf16(text).toStdString();
        } catch (const SpecsSyntaxError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("syntax error") || message == "number overflow")
                << message;
            for (const char* leak : {"json.exception", "line", "column", "last read", "tru", "308"})
                EXPECT_EQ(message.find(leak), std::string::npos) << message;
        }
    }
}

} // namespace
