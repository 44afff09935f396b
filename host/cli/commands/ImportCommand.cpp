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

// The instrument a device type reads as: the plug-in takes every type but the
// 3TA5's for the 4TA5.
std::wstring DeviceName(const CSettingsStore& settings)
{
    return settings.Find(DeviceType::kKey).value_or(DeviceType::k3TA5) == DeviceType::k3TA5 ? L"3TA5" : L"4TA5";
}

// A plug-in failure ends the import; what it reported so far is still shown.
bool ImportFile(CLoadedPlugin& plugin, const std::wstring& path, Plugin::IImportTarget& target,
                CProgressBar& progress)
{
    CFileList files({path});
    try {
        plugin->Import(&files, &target);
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

// One Import call a file, with the file's settings loaded before it.
int RunImport(const CommandLine& commandLine)
{
    CSettingsStore settings = ImportSettings(commandLine);
    CLoadedPlugin plugin(PluginLibraryPath(commandLine.plugin));

    COutputBuffer out;
    const auto format = MakeOutputFormat(commandLine.format, out);
    CProgressBar progress(WantsProgressBar(commandLine.files), commandLine.files.size());
    CImportMonitor monitor(*format, out, progress);
    CRecordingHost host(monitor);
    bool completed = true;
    for (const std::string& file : commandLine.files) {
        FileReport report{WidePath(file), DeviceName(settings)};
        plugin->LoadSettings(&settings);
        monitor.BeginFile(report);
        format->BeginFile(report);
        completed = ImportFile(plugin, report.path, host.Target(), progress);
        format->EndFile(report);
        if (!completed)
            break;
    }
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
