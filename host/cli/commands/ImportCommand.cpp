#include "host/cli/commands/Commands.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/Console.h"
#include "host/cli/Program.h"
#include "host/cli/commands/ImportMonitor.h"
#include "host/cli/LoadedPlugin.h"
#include "host/cli/console/OutputBuffer.h"
#include "host/cli/console/ProgressBar.h"
#include "host/cli/commands/SettingsFile.h"

#include "host/FileList.h"
#include "host/RecordingHost.h"
#include "host/platform/PluginCall.h"

#include "plugin/DeviceType.h"

namespace {

// The setting the plug-in loads: --device, else the saved one, else none
// (the plug-in's own default).
CSettingsStore ImportSettings(const CommandLine& commandLine)
{
    if (commandLine.device) {
        CSettingsStore settings;
        settings.Set(DeviceType::kKey, *commandLine.device);
        return settings;
    }
    if (const auto path = SettingsFilePath(commandLine.settings))
        return LoadSettingsFile(*path);
    return {};
}

std::vector<std::wstring> WidePaths(const std::vector<std::string>& files)
{
    std::vector<std::wstring> paths;
    paths.reserve(files.size());
    for (const std::string& file : files)
        paths.push_back(WidePath(file));
    return paths;
}

// A plug-in failure ends the import; what it reported so far is still shown.
bool ImportAll(CLoadedPlugin& plugin, const CommandLine& commandLine, Plugin::IImportTarget& target,
               CProgressBar& progress)
{
    CFileList files(WidePaths(commandLine.files));
    try {
        HostPlatform::CallPlugin([&] { plugin->Import(&files, &target); });
        return true;
    } catch (const std::exception& error) {
        progress.Clear();
        Console::ReportProblem(std::string("the plug-in failed: ") + error.what());
    } catch (...) {
        progress.Clear();
        Console::ReportProblem("the plug-in failed with an unknown exception");
    }
    return false;
}

// Every host object the plug-in acquired must have been released once.
bool ReferencesBalanced(const CReferenceBalance& balance)
{
    const std::string imbalance = balance.Check();
    if (!imbalance.empty())
        Console::ReportProblem("the plug-in left its host references out of balance: " + imbalance);
    return imbalance.empty();
}

} // namespace

int RunImport(const CommandLine& commandLine)
{
    CSettingsStore settings = ImportSettings(commandLine);
    CLoadedPlugin plugin(PluginLibraryPath(commandLine.plugin));
    plugin->LoadSettings(&settings);

    COutputBuffer out;
    const auto format = MakeOutputFormat(commandLine.format, out);
    CProgressBar progress(WantsProgressBar(commandLine.files), commandLine.files.size());
    CImportMonitor monitor(*format, out, progress);
    CRecordingHost host(monitor);
    const bool completed = ImportAll(plugin, commandLine, host.Target(), progress);
    format->Finish();
    progress.Clear();
    out.Flush();

    const bool balanced = ReferencesBalanced(host.Balance());
    if (!Console::OutputIntact()) {
        Console::ReportProblem("the output could not be written in full");
        return kExitFileProblem;
    }
    return completed && balanced && !monitor.AnyFileFailed() ? kExitSuccess : kExitFileProblem;
}
