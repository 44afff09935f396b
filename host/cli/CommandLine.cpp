#include "host/cli/CommandLine.h"

#include "host/cli/console/Console.h"
#include "host/cli/Program.h"
#include "host/recording/NumberText.h"

#include "resources/Instruments.h"

#include <CLI/CLI.hpp>
#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>
#include <sstream>

namespace {

constexpr const char* kUsage =
    "Usage: ta5-import [--device auto|3TA5|4TA5|N] [--format table|csv|json|summary|trace] [--strict] [--quiet]\n"
    "                  [-o FILE [--force]] [--] FILE...|-\n"
    "       ta5-import configure [--reset]\n"
    "       ta5-import --info\n"
    "       ta5-import --version\n"
    "Run 'ta5-import --help' for more.\n";

constexpr const char* kFooter =
    "Formats: table (the default: per file, in 80 columns, angles in degrees, minutes and seconds, "
    "lengths in metres), csv and json (one row per job record, station and point, decimal degrees and "
    "metres), summary (per file: instrument, records, jobs, stations, points and messages), trace (every call "
    "the plug-in makes on the host, one JSON object a line).\n"
    "Warnings (standard error) name the file, line and record of each doubtful value or line.\n"
    "Exit status: 0 every file was imported, 1 a file reported an error (or had a warning, with --strict), 2 a "
    "usage error, a plug-in library or settings file that cannot be used, or an output file that may not be "
    "replaced.";

constexpr std::pair<const char*, OutputFormat> kFormatNames[] = {
    {"table", OutputFormat::Table},     {"csv", OutputFormat::Csv},     {"json", OutputFormat::Json},
    {"summary", OutputFormat::Summary}, {"trace", OutputFormat::Trace},
};

constexpr const char* kConfigureFooter =
    "The choice is read from standard input. Enter keeps the saved instrument; where none is saved, Enter saves "
    "nothing and each file's instrument goes on being detected. --settings FILE and --plugin PATH may stand "
    "before or after configure.\nExit status: 0 the choice was saved or removed, or there was nothing to save or "
    "remove, 1 no choice was made (the input ended or held no answers, or the page could not be shown), 2 a usage "
    "error or a plug-in library or settings file that cannot be used.";

struct Options {
    CLI::Option* device;
    std::string deviceText;
    CLI::Option* format;
    CLI::Option* files;
    CLI::Option* output;
    CLI::Option* info;
    CLI::App* configure;
};

// Replaces an option's text by the number CLI11 stores for it, or refuses the
// text, saying what was expected.
template <class Read>
CLI::Validator ToNumber(Read read, std::string expected)
{
    return CLI::Validator(
        [read, expected](std::string& text) {
            const auto value = read(text);
            if (!value)
                return "expected " + expected + ", not '" + text + "'";
            text = std::to_string(static_cast<int>(*value));
            return std::string();
        },
        "");
}

void DefineOptions(CLI::App& app, CommandLine& line, Options& options)
{
    options.device = app.add_option("--device", options.deviceText,
                                    "the instrument: auto (detected for each file), 3TA5, 4TA5 or a device type "
                                    "number (default: the saved setting, else auto)")
                         ->type_name("auto|3TA5|4TA5|N")
                         ->check(CLI::Validator(
                             [](std::string& text) {
                                 return IsAutoDevice(text) || ReadDeviceType(text)
                                            ? std::string()
                                            : "expected auto, 3TA5, 4TA5 or an integer, not '" + text + "'";
                             },
                             ""));
    options.format = app.add_option("--format", line.format, "what to show: table (the default), csv, json, "
                                                             "summary or trace")
                         ->type_name("table|csv|json|summary|trace")
                         ->transform(ToNumber(ReadOutputFormat, "table, csv, json, summary or trace"));
    app.add_option("--plugin", line.plugin, "the plug-in library (default: the one beside ta5-import, else the one "
                                                 "in its package's library folder)")
        ->type_name("PATH");
    app.add_option("--settings", line.settings, "the settings file (default: in the configuration folder)")
        ->type_name("FILE");
    app.add_flag("--strict", line.strict, "exit with status 1 when a file has a warning");
    app.add_flag("--quiet", line.quiet, "do not show warnings (they are still counted)");
    options.output = app.add_option("-o,--output", line.output, "write the output to this file instead of "
                                                                "standard output")
                         ->type_name("FILE");
    app.add_flag("--force", line.force, "let -o replace an existing file");
    app.set_version_flag("--version", std::string("ta5-import ") + TA5_VERSION, "print the program's version");
    options.info =
        app.add_flag("--info")->description("print the plug-in's name, description, GUID, type and file filter");
    options.files = app.add_option("FILE", line.files, "data files to import, in this order")->type_name("");
    options.configure = app.add_subcommand("configure", "choose the instrument on the plug-in's settings page "
                                                        "and save it (--reset: detect each file's instrument again)");
    options.configure->add_flag("--reset", line.resetDevice,
                                "remove the saved instrument: each file's instrument is detected from then on");
    options.configure->footer(kConfigureFooter);
}

// The program's command line as CLI11 reads it, with the values its options
// are bound to.
struct CommandLineApp {
    CommandLineApp() : app("Imports 3TA5 and 4TA5 data files with the 3TA5_4TA5 plug-in and shows what it reports.",
                           "ta5-import")
    {
        app.fallthrough();
        // A path such as /tmp/x.txt is a file on every platform, never an option.
        app.allow_windows_style_options(false);
        app.footer(kFooter);
        DefineOptions(app, line, options);
    }

    CLI::App app;
    CommandLine line;
    Options options{};
};

// The combinations that CLI11 cannot rule out by itself.
std::string FindConflict(const Options& options)
{
    const bool configure = options.configure->parsed();
    const bool info = options.info->count() > 0;
    if (configure && info)
        return "configure and --info cannot be combined";
    if (configure || info) {
        const std::string command = configure ? "configure" : "--info";
        if (options.files->count() > 0)
            return command + " takes no data files";
        if (options.device->count() > 0 || options.format->count() > 0 || options.output->count() > 0)
            return command + " takes no --device, --format or -o";
        return {};
    }
    if (options.files->count() == 0)
        return "no data file given";
    return {};
}

int UsageError(std::string_view message)
{
    Console::ReportProblem(message);
    Console::WriteError(kUsage);
    return kExitUsageError;
}

int ShowHelp(CLI::App& app, const CLI::ParseError& request)
{
    std::ostringstream out;
    std::ostringstream ignored;
    const int status = app.exit(request, out, ignored);
    Console::WriteOut(out.str());
    return Console::FinishOutput() ? status : kExitFileProblem;
}

} // namespace

std::optional<int> ReadDeviceType(std::string_view text)
{
    if (boost::algorithm::iequals(text, "3TA5"))
        return DeviceType::k3TA5;
    if (boost::algorithm::iequals(text, "4TA5"))
        return DeviceType::k4TA5;
    return ReadInteger(text);
}

bool IsAutoDevice(std::string_view text)
{
    return boost::algorithm::iequals(text, "auto");
}

std::optional<OutputFormat> ReadOutputFormat(std::string_view text)
{
    for (const auto& [name, format] : kFormatNames)
        if (boost::algorithm::iequals(text, name))
            return format;
    return std::nullopt;
}

void ReadCommandLineDefinition(const std::function<void(const CLI::App&)>& read)
{
    const CommandLineApp definition;
    read(definition.app);
}

std::variant<CommandLine, int> ReadCommandLine(std::vector<std::string> arguments)
{
    CommandLineApp definition;
    auto& [app, line, options] = definition;
    std::reverse(arguments.begin(), arguments.end());
    try {
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return ShowHelp(app, error);
        return UsageError(error.what());
    }
    if (const std::string conflict = FindConflict(options); !conflict.empty())
        return UsageError(conflict);
    if (options.device->count() > 0) {
        line.detectDevice = IsAutoDevice(options.deviceText);
        if (!line.detectDevice)
            line.device = ReadDeviceType(options.deviceText);
    }
    line.command = options.configure->parsed() ? Command::Configure
                   : options.info->count() > 0 ? Command::Info
                                               : Command::Import;
    return std::move(line);
}
