/*
 * Reads the tessary-report command line against one table of options, which also builds the --help
 * text, so an option added to the table is both accepted and listed, though its effect still needs
 * a branch in setFlag() or setValue(). parseReportOptions() walks the arguments once, filling a
 * ReportOptions and gathering problems on the way; only at the end do the problems become its
 * error text. The joined lists of language codes and format names serve both the help and the
 * usage errors.
 */
#include "report_options.h"

#include "l10n/help_text.h"
#include "locale/morvek_locale.h"
#include "report/dates_in_words.h"
#include "report/report_format.h"

#include <string_view>

namespace {

// Whether a long option takes a value, given after "=" or as the next argument.
enum class Takes { nothing, value };

// One row of the table; `description` points at the CommandStrings member holding its help line,
// so one table serves every interface language.
struct OptionSpec {
    std::string_view shortName; // empty when there is none
    std::string_view longName;
    Takes takes;
    std::string_view valueName;
    std::string_view CommandStrings::*description;
};

// Built once, on the first call; the rows' order is the order of the help's lines.
const std::vector<OptionSpec>& optionSpecs() {
    static const std::vector<OptionSpec> specs{
        {"h", "help", Takes::nothing, "", &CommandStrings::helpOption},
        {"v", "version", Takes::nothing, "", &CommandStrings::versionOption},
        {"", "locale", Takes::value, "code", &CommandStrings::localeOption},
        {"", "input", Takes::value, "file", &CommandStrings::inputOption},
        {"", "format", Takes::value, "form", &CommandStrings::formatOption},
        {"", "json", Takes::nothing, "", &CommandStrings::jsonOption},
        {"", "changes", Takes::nothing, "", &CommandStrings::changesOption},
        {"", "compare", Takes::nothing, "", &CommandStrings::compareOption},
        {"", "output", Takes::value, "file", &CommandStrings::outputOption},
    };
    return specs;
}

// Returns a pointer into the static table, which stays valid for the whole run; null for an
// unknown name.
const OptionSpec* findLong(std::string_view name) {
    for (const OptionSpec& spec : optionSpecs())
        if (spec.longName == name)
            return &spec;
    return nullptr;
}

// The size check skips the rows with no short name, so only "h" and "v" can match.
const OptionSpec* findShort(char name) {
    for (const OptionSpec& spec : optionSpecs())
        if (spec.shortName.size() == 1 && spec.shortName[0] == name)
            return &spec;
    return nullptr;
}

// "--json" writes the format's name into the same field as "--format", so whichever of the two
// comes last wins.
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

// Each value replaces an earlier one, so the last given wins.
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

    // A value error wins over unknown names; unknown {"x", "bogus"} gives "Unknown options: x,
    // bogus."; no problems give the empty text that means success.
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
        // A lone "-" stays an argument (standard input or output); after "--" everything does.
        if (onlyPositional || text == "-" || !text.starts_with('-')) {
            options.positional.push_back(*argument);
        } else if (text == "--") {
            onlyPositional = true;
        } else if (text.starts_with("--")) {
            // The name runs from after "--" up to "=", if any: "--format=json" has "=" at 8, so
            // the name is substr(2, 6), "format".
            const std::size_t equals = text.find('=');
            const std::string_view name = text.substr(
                2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
            const OptionSpec* spec = findLong(name);
            if (!spec) {
                problems.unknown.emplace_back(name);
            } else if (spec->takes == Takes::nothing) {
                // Only the first value error is kept, but the flag is still set.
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
                // The next argument is taken as the value even when it starts with '-': "--output
                // --json" writes to a file named "--json".
                setValue(options, name, *++argument);
            }
        } else {
            // A cluster such as "-hv" sets each flag; each unknown letter is gathered on its own,
            // and no short option takes a value.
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

std::string reportHelpText(const CommandStrings& strings) {
    std::vector<HelpEntry> entries;
    for (const OptionSpec& spec : optionSpecs()) {
        std::string names;
        if (!spec.shortName.empty())
            names.append("-").append(spec.shortName).append(", ");
        names.append("--").append(spec.longName);
        if (spec.takes == Takes::value)
            names.append(" <").append(spec.valueName).append(">");
        // Every description gets both lists to fill in, so any help line may name the codes or the
        // forms.
        entries.push_back({std::move(names), filledPattern(strings.*spec.description,
                                                           {{"codes", supportedLocaleCodes()},
                                                            {"forms", supportedFormatNames()}})});
    }
    // Appended rather than added up: GCC 12 at -O3 takes "[" + string for an overlapping copy.
    std::string options = "[";
    options.append(strings.optionsWord).append("]");
    // Two usage lines: the report of this machine, and the comparison of two saved outputs.
    return helpText(
        strings,
        {"tessary-report " + options, "tessary-report --compare " + options + " A.json B.json"},
        strings.summary, entries);
}
