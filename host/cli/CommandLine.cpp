/*
 * Defines the program's command line with CLI11 and reads it into a CommandLine. A CommandLineApp
 * builds the definition, binding options to a CommandLine's fields and keeping the CLI::Option
 * pointers that are needed afterwards. ReadCommandLine parses, turns help and usage errors into an
 * exit status, rejects combinations CLI11 cannot, and then fills the fields that depend on the
 * parsed options. The same definition is also handed to readers that produce the manual page and
 * the shell completion.
 */
#include "host/cli/CommandLine.h"

#include "host/cli/HelpFormatter.h"
#include "host/cli/console/Console.h"
#include "host/cli/formats/Columns.h"
#include "host/cli/Program.h"
#include "host/recording/NumberText.h"

#include "resources/Instruments.h"

#include <CLI/CLI.hpp>
#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>
#include <sstream>

namespace {

// Shown by the help formatter and after every usage error, so it must match the options
// DefineOptions adds.
constexpr const char* kUsage =
    "Usage: ta5-import [--device auto|3TA5|4TA5|N] [--format FORMAT] [--encoding ENC]\n"
    "                  [--strict] [-q] [-o FILE [--force]] [--] FILE...|-\n"
    "       ta5-import configure [--reset]\n"
    "       ta5-import --info\n"
    "       ta5-import --version\n";

constexpr const char* kFooter =
    "Warnings (standard error) name the file, line and record of each doubtful value or line.\n"
    "Exit status: 0 every file was imported, 1 a file reported an error (or had a warning, with --strict), 2 a "
    "usage error, a plug-in library or settings file that cannot be used, or an output file that may not be "
    "replaced.";

// A format by its name, in any case.
std::optional<OutputFormat> ReadOutputFormat(std::string_view text)
{
    // Names are compared ignoring ASCII case, so "TABLE" and "table" match the same format; the
    // first format with that name wins.
    for (const OutputFormatInfo& format : OutputFormats())
        if (boost::algorithm::iequals(text, format.name))
            return format.format;
    return std::nullopt;
}

// An encoding by its name, in any case.
std::optional<InputEncoding> ReadInputEncoding(std::string_view text)
{
    // The names a user may type and the encodings they stand for; any other name is refused by the
    // --encoding check.
    constexpr std::pair<std::string_view, InputEncoding> kEncodings[] = {
        {"auto", InputEncoding::Auto}, {"cp1251", InputEncoding::CodePage}, {"utf-8", InputEncoding::Utf8}};
    for (const auto& [name, encoding] : kEncodings)
        if (boost::algorithm::iequals(text, name))
            return encoding;
    return std::nullopt;
}

// The formats and the fields, as the footer of --help lists them.
std::string FormatsAndFields()
{
    std::string text = "Formats:";
    for (const OutputFormatInfo& format : OutputFormats())
        text.append("\n  ").append(format.name).append(": ").append(format.description);
    text += "\nFields (table heading, CSV and JSON name: what it is; words count from 0):";
    for (const ColumnInfo& column : kColumns) {
        text.append("\n  ").append(column.label);
        // A column with an empty unit gets no parentheses, only its label, name and meaning.
        if (*column.unit != '\0')
            text.append(" (").append(column.unit).append(")");
        text.append(", ").append(column.name).append(": ").append(column.meaning);
    }
    return text;
}

constexpr const char* kConfigureFooter =
    "The choice is read from standard input. Enter keeps the saved instrument; where none is saved, Enter saves "
    "nothing and each file's instrument goes on being detected. --settings FILE and --plugin PATH may stand "
    "before or after configure.\nExit status: 0 the choice was saved or removed, or there was nothing to save or "
    "remove, 1 no choice was made (the input ended or held no answers, or the page could not be shown), 2 a usage "
    "error or a plug-in library or settings file that cannot be used.";

// The options whose presence is checked after parsing; the pointers belong to the CLI::App that
// created them and live only as long as it does.
struct Options {
    CLI::Option* device;
    std::string deviceText;
    CLI::Option* format;
    CLI::Option* files;
    CLI::Option* output;
    CLI::Option* info;
    CLI::App* configure;
};

void DefineOptions(CLI::App& app, CommandLine& line, Options& options)
{
    // The device stays text here: the check accepts only auto, 3TA5, 4TA5 or an integer, and
    // ReadCommandLine turns it into detectDevice or device once parsing succeeds.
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
    // All format names joined with | in OutputFormats' order, used for the help's type and for the
    // error message.
    std::string formatNames;
    for (const OutputFormatInfo& format : OutputFormats())
        formatNames += (formatNames.empty() ? "" : "|") + std::string(format.name);
    options.format = app.add_option("--format", line.format, "what to show (default: table; see Formats below)")
                         ->type_name(formatNames)
                         ->transform(CLI::Validator(
                             [formatNames](std::string& text) {
                                 const auto format = ReadOutputFormat(text);
                                 if (!format)
                                     return "expected " + formatNames + ", not '" + text + "'";
                                 // The name is replaced by the enumerator's integer, which CLI11
                                 // then converts into line.format; an unknown name returns the
                                 // message instead and fails the parse.
                                 text = std::to_string(static_cast<int>(*format));
                                 return std::string();
                             },
                             ""));
    app.add_option("--encoding", line.encoding,
                   "the data files' letters: auto (UTF-8 when a file's first letters beyond ASCII are, else code "
                   "page 1251), cp1251 or utf-8; the plug-in is given a code-page 1251 copy of a UTF-8 file "
                   "(default: auto)")
        ->type_name("auto|cp1251|utf-8")
        ->transform(CLI::Validator(
            [](std::string& text) {
                const auto encoding = ReadInputEncoding(text);
                if (!encoding)
                    return "expected auto, cp1251 or utf-8, not '" + text + "'";
                // As with --format, "UTF-8" in any case becomes InputEncoding::Utf8's integer
                // before CLI11 stores it in line.encoding.
                text = std::to_string(static_cast<int>(*encoding));
                return std::string();
            },
            ""));
    app.add_option("--plugin", line.plugin, "the plug-in library (default: the one beside ta5-import, else the one "
                                                 "in its package's library folder)")
        ->type_name("PATH");
    app.add_option("--settings", line.settings, "the settings file (default: in the configuration folder)")
        ->type_name("FILE");
    app.add_flag("--strict", line.strict, "exit with status 1 when a file has a warning");
    app.add_flag("-q,--quiet", line.quiet, "do not show warnings (they are still counted)");
    options.output = app.add_option("-o,--output", line.output, "write the output to this file instead of "
                                                                "standard output")
                         ->type_name("FILE");
    app.add_flag("--force", line.force, "let -o replace an existing file");
    // --version, like --help, makes CLI11 throw a ParseError with the success exit code, which
    // ReadCommandLine hands to ShowHelp.
    app.set_version_flag("--version", std::string("ta5-import ") + TA5_VERSION, "print the program's version");
    // Bound to no variable; only its count is read, by FindConflict and ReadCommandLine.
    options.info =
        app.add_flag("--info")->description("print the plug-in's name, description, GUID, type and file filter");
    // The positional data files; an empty type name keeps any type label off the help.
    options.files =
        app.add_option("FILE", line.files, "data files to import, in this order; - is standard input")->type_name("");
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
        // Options that configure does not know are matched against the main app, which is what
        // lets --settings and --plugin follow configure.
        app.fallthrough();
        // A path such as /tmp/x.txt is a file on every platform, never an option.
        app.allow_windows_style_options(false);
        app.formatter(std::make_shared<CHelpFormatter>(kUsage));
        app.footer(FormatsAndFields() + "\n" + kFooter);
        DefineOptions(app, line, options);
    }

    // DefineOptions binds options to line and options by reference, so these members must stay
    // where they were built and the struct must not be copied or moved after construction.
    CLI::App app;
    CommandLine line;
    Options options{};
};

// The combinations that CLI11 cannot rule out by itself.
std::string FindConflict(const Options& options)
{
    // parsed() is true only when configure appeared on the command line.
    const bool configure = options.configure->parsed();
    const bool info = options.info->count() > 0;
    if (configure && info)
        return "configure and --info cannot be combined";
    if (configure || info) {
        const std::string command = configure ? "configure" : "--info";
        if (options.files->count() > 0)
            return command + " takes no data files";
        // --strict, -q, --encoding and --force are not checked here, so they are accepted
        // alongside configure or --info.
        if (options.device->count() > 0 || options.format->count() > 0 || options.output->count() > 0)
            return command + " takes no --device, --format or -o";
        return {};
    }
    // A plain import needs at least one file; a lone - counts, since it stands for standard input.
    if (options.files->count() == 0)
        return "no data file given";
    return {};
}

int UsageError(std::string_view message)
{
    // The message comes first, then the usage text, both on standard error; the result is the
    // usage exit status.
    Console::ReportProblem(message);
    Console::WriteError(std::string(kUsage) + "Run 'ta5-import --help' for more.\n");
    return kExitUsageError;
}

int ShowHelp(CLI::App& app, const CLI::ParseError& request)
{
    std::ostringstream out;
    std::ostringstream ignored;
    // app.exit writes the help or version text to out, and its error stream is discarded. If
    // writing standard output then fails, kExitFileProblem replaces the success status.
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
    // Any other text is left to ReadInteger.
    return ReadInteger(text);
}

bool IsAutoDevice(std::string_view text)
{
    return boost::algorithm::iequals(text, "auto");
}

void ReadCommandLineDefinition(const std::function<void(const CLI::App&)>& read)
{
    // A fresh definition that is never parsed, so the reader sees only the options, help texts and
    // footers.
    const CommandLineApp definition;
    read(definition.app);
}

std::variant<CommandLine, int> ReadCommandLine(std::vector<std::string> arguments)
{
    CommandLineApp definition;
    auto& [app, line, options] = definition;
    // CLI11's parse of a vector takes the arguments in reverse order, popping them from the back,
    // so the list is reversed first.
    std::reverse(arguments.begin(), arguments.end());
    try {
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive as ParseErrors with the success code; their text goes to
        // standard output instead of a usage message.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return ShowHelp(app, error);
        return UsageError(error.what());
    }
    if (const std::string conflict = FindConflict(options); !conflict.empty())
        return UsageError(conflict);
    // Without --device, both fields keep their defaults and the saved setting decides. "auto" sets
    // detectDevice and leaves device empty, while 3TA5, 4TA5 or an integer fills device.
    if (options.device->count() > 0) {
        line.detectDevice = IsAutoDevice(options.deviceText);
        if (!line.detectDevice)
            line.device = ReadDeviceType(options.deviceText);
    }
    line.command = options.configure->parsed() ? Command::Configure
                   : options.info->count() > 0 ? Command::Info
                                               : Command::Import;
    // The CommandLine is moved out, and the CLI11 definition bound to it is destroyed on return.
    return std::move(line);
}
