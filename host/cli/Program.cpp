/*
 * Runs the program: it prepares the platform, parses the arguments, dispatches to the chosen
 * command and turns exceptions into exit statuses.
 */
#include "host/cli/Program.h"

#include "host/cli/CommandLine.h"
#include "host/cli/commands/Commands.h"
#include "host/cli/console/Console.h"

#include "host/recording/SetupError.h"
#include "host/platform/HostPlatform.h"

namespace {

int RunCommand(const CommandLine& commandLine)
{
    switch (commandLine.command) {
    case Command::Configure: return RunConfigure(commandLine);
    case Command::Info: return RunInfo(commandLine);
    case Command::Import: break;
    }
    return RunImport(commandLine);
}

} // namespace

int RunProgram(std::vector<std::string> arguments)
{
    HostPlatform::OccupyClosedStandardDescriptors();
    HostPlatform::InstallSignalCleanup();
    const auto parsed = ReadCommandLine(std::move(arguments));
    // Parsing returns an exit status instead of a command line when there is nothing left to run,
    // and that status ends the program.
    if (const int* exitStatus = std::get_if<int>(&parsed))
        return *exitStatus;
    try {
        return RunCommand(std::get<CommandLine>(parsed));
    } catch (const CSetupError& error) {
        Console::ReportProblem(error.what());
        return kExitUsageError;
    } catch (const std::exception& error) {
        Console::ReportProblem(error.what());
        return kExitFileProblem;
    }
}
