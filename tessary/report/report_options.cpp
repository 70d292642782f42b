#include "report_options.h"

#include "locale/morvek_locale.h"
#include "report/report_format.h"

#include <algorithm>
#include <string_view>

namespace {

enum class Takes { nothing, value };

struct OptionSpec {
    std::string_view shortName; // empty when there is none
    std::string_view longName;
    Takes takes;
    std::string_view valueName;
    std::string_view description;
};

const std::vector<OptionSpec>& optionSpecs() {
    static const std::string localeDescription =
        "The language of the report, one of: " + supportedLocaleCodes() + ".";
    static const std::string formatDescription =
        "The form of the report, one of: " + supportedFormatNames() + " (text unless given).";
    static const std::vector<OptionSpec> specs{
        {"h", "help", Takes::nothing, "", "Displays help on commandline options."},
        {"v", "version", Takes::nothing, "", "Displays version information."},
        {"", "locale", Takes::value, "code", localeDescription},
        {"", "input", Takes::value, "file",
         "Reads a saved collector output (\"-\" for standard input) instead of running the "
         "collector."},
        {"", "format", Takes::value, "form", formatDescription},
        {"", "json", Takes::nothing, "",
         "The same as --format json: the collector output that "
         "was read, not the report."},
        {"", "changes", Takes::nothing, "",
         "Prints what changed on this machine since the last look at it (by this command or the "
         "app)."},
        {"", "compare", Takes::nothing, "",
         "Prints what differs between two saved collector outputs, given as arguments: "
         "--compare A.json B.json."},
        {"", "output", Takes::value, "file",
         "Writes the report to this file (\"-\" for standard output), replacing it whole only "
         "once the report is complete."},
    };
    return specs;
}

const OptionSpec* findLong(std::string_view name) {
    for (const OptionSpec& spec : optionSpecs())
        if (spec.longName == name)
            return &spec;
    return nullptr;
}

const OptionSpec* findShort(char name) {
    for (const OptionSpec& spec : optionSpecs())
        if (spec.shortName.size() == 1 && spec.shortName[0] == name)
            return &spec;
    return nullptr;
}

void setFlag(ReportOptions& options, std::string_view name) {
    if (name == "help")
        options.help = true;
    else if (name == "version")
        options.version = true;
    else if (name == "changes")
        options.changes = true;
    else if (name == "compare")
        options.compare = true;
    else if (name == "json")
        options.format = std::string(reportFormatName(ReportFormat::json));
}

void setValue(ReportOptions& options, std::string_view name, std::string value) {
    if (name == "locale")
        options.locale = std::move(value);
    else if (name == "input")
        options.input = std::move(value);
    else if (name == "format")
        options.format = std::move(value);
    else if (name == "output")
        options.output = std::move(value);
}

// Unknown names are all gathered, as one error; a missing or unexpected value is reported at once
// and wins over them.
struct Problems {
    std::vector<std::string> unknown;
    std::string valueError;

    std::string text() const {
        if (!valueError.empty())
            return valueError;
        if (unknown.size() == 1)
            return "Unknown option '" + unknown.front() + "'.";
        std::string names;
        for (const std::string& name : unknown)
            names += (names.empty() ? "" : ", ") + name;
        return unknown.empty() ? std::string() : "Unknown options: " + names + ".";
    }
};

} // namespace

std::string supportedLocaleCodes() {
    std::string codes;
    for (const MorvekLocale locale : allMorvekLocales)
        codes += (codes.empty() ? "" : ", ") + std::string(localeCode(locale));
    return codes;
}

std::string supportedFormatNames() {
    std::string names;
    for (const ReportFormat format : allReportFormats())
        names += (names.empty() ? "" : ", ") + std::string(reportFormatName(format));
    return names;
}

ReportOptions parseReportOptions(const std::vector<std::string>& arguments) {
    ReportOptions options;
    Problems problems;
    bool onlyPositional = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view text = *argument;
        if (onlyPositional || text == "-" || !text.starts_with('-')) {
            options.positional.push_back(*argument);
        } else if (text == "--") {
            onlyPositional = true;
        } else if (text.starts_with("--")) {
            const std::size_t equals = text.find('=');
            const std::string_view name = text.substr(
                2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
            const OptionSpec* spec = findLong(name);
            if (!spec) {
                problems.unknown.emplace_back(name);
            } else if (spec->takes == Takes::nothing) {
                if (equals != std::string_view::npos && problems.valueError.empty())
                    problems.valueError =
                        "Unexpected value after '" + std::string(text.substr(0, equals)) + "'.";
                setFlag(options, name);
            } else if (equals != std::string_view::npos) {
                setValue(options, name, std::string(text.substr(equals + 1)));
            } else if (std::next(argument) == arguments.end()) {
                if (problems.valueError.empty())
                    problems.valueError = "Missing value after '" + *argument + "'.";
            } else {
                setValue(options, name, *++argument);
            }
        } else {
            for (const char flag : text.substr(1)) {
                if (const OptionSpec* spec = findShort(flag))
                    setFlag(options, spec->longName);
                else
                    problems.unknown.emplace_back(1, flag);
            }
        }
    }
    options.error = problems.text();
    return options;
}

std::string reportHelpText() {
    // Descriptions are wrapped to stay within 79 columns, beside a column of the options' names.
    constexpr std::size_t width = 79;
    std::vector<std::string> names;
    std::size_t namesWidth = 0;
    for (const OptionSpec& spec : optionSpecs()) {
        std::string name;
        if (!spec.shortName.empty())
            name.append("-").append(spec.shortName).append(", ");
        name.append("--").append(spec.longName);
        if (spec.takes == Takes::value)
            name.append(" <").append(spec.valueName).append(">");
        namesWidth = std::max(namesWidth, name.size());
        names.push_back(std::move(name));
    }
    const std::size_t indent = 2 + namesWidth + 2;
    std::string text = "Usage: tessary-report [options]\n"
                       "       tessary-report --compare [options] A.json B.json\n"
                       "Prints a readable inventory of this machine: operating system, processor, "
                       "memory, graphics, mainboard, firmware and storage.\n\nOptions:\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string line = "  " + names[i] + std::string(namesWidth - names[i].size() + 2, ' ');
        std::size_t start = 0;
        const std::string_view description = optionSpecs()[i].description;
        while (start < description.size()) {
            std::size_t end = description.find(' ', start);
            if (end == std::string_view::npos)
                end = description.size();
            const std::string_view word = description.substr(start, end - start);
            if (line.size() > indent && line.size() + 1 + word.size() > width) {
                text += line + '\n';
                line = std::string(indent, ' ');
            } else if (line.size() > indent) {
                line += ' ';
            }
            line += word;
            start = end + 1;
        }
        text += line + '\n';
    }
    return text;
}
