// What the user asked for on the command line.
#pragma once

#include "host/cli/commands/CodePageInput.h"
#include "host/cli/formats/OutputFormat.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CLI {
class App;
}

enum class Command { Import, Configure, Info };

struct CommandLine {
    Command command = Command::Import;
    // The device type the plug-in reads as its setting; none: the saved one,
    // or, without one, the instrument detected for each file.
    std::optional<int> device;
    // --device auto: each file's instrument detected, whatever was saved.
    bool detectDevice = false;
    // configure --reset: the saved instrument removed, so that each file's
    // instrument is detected again.
    bool resetDevice = false;
    // Any warning makes the exit status 1.
    bool strict = false;
    // Warnings are not shown (they are still counted).
    bool quiet = false;
    // Empty: standard output.
    std::string output;
    // Replace an existing output file.
    bool force = false;
    OutputFormat format = OutputFormat::Table;
    // How the data files' letters are encoded.
    InputEncoding encoding = InputEncoding::Auto;
    // Empty: the plug-in library beside the executable.
    std::string plugin;
    // Empty: the settings file in the user's configuration folder.
    std::string settings;
    // The data files in command-line order, as given.
    std::vector<std::string> files;
};

// Reads the arguments (the program name left out). Returns the exit status
// instead when the run ends here: after printing the help, or after a usage
// message for a usage error.
std::variant<CommandLine, int> ReadCommandLine(std::vector<std::string> arguments);

// Hands read the command line as CLI11 defines it: the options with their
// help, the configure command, the version and the footers --help shows. The
// manual page and the shell completion are made from it.
void ReadCommandLineDefinition(const std::function<void(const CLI::App&)>& read);

// "3TA5" is device type 0, "4TA5" 1 (in any case); any integer is taken as
// it is, since the plug-in imports every type but 0 as the 4TA5.
std::optional<int> ReadDeviceType(std::string_view text);

// "auto" in any case: the instrument detected for each file.
bool IsAutoDevice(std::string_view text);
