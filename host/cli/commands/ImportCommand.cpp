#include "host/cli/commands/Commands.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/Console.h"
#include "host/cli/console/LineWidth.h"
#include "host/cli/Program.h"
#include "host/cli/checks/FileWarnings.h"
#include "host/cli/checks/RecordChecks.h"
#include "host/cli/commands/CodePageInput.h"
#include "host/cli/commands/DeviceChoice.h"
#include "host/cli/commands/ImportMonitor.h"
#include "host/cli/commands/InputFile.h"
#include "host/cli/LoadedPlugin.h"
#include "host/cli/console/OutputBuffer.h"
#include "host/cli/console/OutputFile.h"
#include "host/cli/console/ProgressBar.h"
#include "host/cli/commands/SettingsFile.h"

#include "host/recording/FileList.h"
#include "host/recording/RecordingHost.h"
#include "host/platform/HostPlatform.h"

#include "resources/Instruments.h"

#include <optional>

namespace {

// The saved settings, unless --device makes them unneeded.
CSettingsStore SavedSettings(const CommandLine& commandLine)
{
    if (commandLine.device)
        return {};
    const auto missing = commandLine.settings.empty() ? MissingSettings::Empty : MissingSettings::Refused;
    if (const auto path = SettingsFilePath(commandLine.settings))
        return LoadSettingsFile(*path, missing);
    return {};
}

// --device, else the saved setting, else detection; --device auto detects
// and falls back to the saved setting.
DeviceSetting ReadDeviceSetting(const CommandLine& commandLine, const CSettingsStore& saved)
{
    if (commandLine.device)
        return {commandLine.device, "--device", false};
    return {saved.Find(DeviceType::kKey), "the saved setting", true, commandLine.detectDevice};
}

// A plug-in failure ends the import; what it reported so far is still shown.
bool ImportFile(CLoadedPlugin& plugin, const std::wstring& path, Plugin::IImportTarget& target,
                CProgressBar& progress)
{
    CFileList files({path});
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

// One import: its output, its progress line, its host and what it found.
class CImportRun {
public:
    CImportRun(const CommandLine& commandLine, CLoadedPlugin& plugin)
        : m_commandLine(commandLine),
          m_plugin(plugin),
          m_format(Describe(commandLine.format).make(m_out, OutputLineWidth(commandLine.output.empty()))),
          m_progress(WantsProgressBar(commandLine.files), commandLine.files.size()),
          m_warnings(m_out, m_progress, commandLine.quiet),
          m_checks(m_warnings),
          m_monitor(*m_format, m_out, m_progress, m_checks)
    {
    }

    // One Import call a file, with the file's settings loaded before it.
    // Returns false when the plug-in failed, which ends the import. An
    // input that could not be copied whole is reported and skipped: the
    // exit status is 1, and the other files are still imported.
    bool Import(const std::string& argument, CSettingsStore settings, const DeviceSetting& deviceSetting)
    {
        try {
            const CInputFile file(argument);
            return Import(file, std::move(settings), deviceSetting);
        } catch (const CInputFileError& error) {
            m_progress.Clear();
            Console::WriteError(std::string(error.what()) + "\n");
            m_anyInputFailed = true;
            return true;
        }
    }

    int Finish(bool completed)
    {
        m_format->Finish();
        m_progress.Clear();
        m_out.Flush();
        const bool balanced = ReferencesBalanced(m_host.Balance());
        if (!Console::OutputIntact()) {
            Console::ReportProblem("the output could not be written in full");
            return kExitFileProblem;
        }
        const bool doubtful = m_commandLine.strict && m_warningCount > 0;
        if (doubtful && m_commandLine.quiet)
            Console::ReportProblem(std::to_string(m_warningCount)
                                   + (m_warningCount == 1 ? " warning, not shown (--quiet), fails the run (--strict)"
                                                          : " warnings, not shown (--quiet), fail the run (--strict)"));
        const bool anyFailed = m_anyInputFailed || m_monitor.AnyFileFailed();
        return completed && balanced && !anyFailed && !doubtful ? kExitSuccess : kExitFileProblem;
    }

private:
    // The outputs name the file as given, and the host's checks read the
    // bytes the plug-in reads: a UTF-8 file's code-page copy.
    bool Import(const CInputFile& file, CSettingsStore settings, const DeviceSetting& deviceSetting)
    {
        FileReport report;
        report.path = file.Name();
        m_warnings.BeginFile(report);
        const CCodePageInput input(file, m_commandLine.encoding, m_warnings);
        report.readAsUtf8 = input.Converted();
        const DeviceChoice device = ChooseDevice(m_plugin, input.PluginPath(), deviceSetting);
        settings.Set(DeviceType::kKey, device.type);
        // A file the host cannot open is one the plug-in cannot either: no
        // instrument read it.
        if (HostPlatform::OpenForReading(input.Path()))
            report.device = DeviceType::Name(device.type);
        std::error_code noSize;
        if (const auto bytes = std::filesystem::file_size(input.Path(), noSize); !noSize)
            report.bytes = bytes;
        report.recordSource = &m_checks.Records();
        if (device.warning)
            m_warnings.Add(*device.warning);
        m_checks.BeginFile(input.PluginPath(), device.type, input.Origin());
        m_plugin->LoadSettings(&settings);
        m_monitor.BeginFile(report, input.Path());
        m_format->BeginFile(report);
        const bool completed = ImportFile(m_plugin, input.PluginPath(), m_host.Target(), m_progress);
        m_checks.EndFile();
        if (!device.warning)
            if (auto warning = LengthWarning(m_checks.Lengths(), device.type, deviceSetting))
                m_warnings.Add(*warning);
        if (m_checks.ReadFailed())
            m_monitor.ReportHostReadError();
        m_warnings.EndFile();
        m_format->EndFile(report);
        m_warningCount += report.WarningTotal();
        return completed;
    }

    const CommandLine& m_commandLine;
    CLoadedPlugin& m_plugin;
    COutputBuffer m_out;
    std::unique_ptr<IOutputFormat> m_format;
    CProgressBar m_progress;
    CFileWarnings m_warnings;
    CRecordChecks m_checks;
    CImportMonitor m_monitor;
    CRecordingHost m_host{m_monitor};
    long long m_warningCount = 0;
    bool m_anyInputFailed = false;
};

// The data files as the program opens them; standard input is none.
std::vector<std::filesystem::path> InputPaths(const std::vector<std::string>& files)
{
    std::vector<std::filesystem::path> paths;
    for (const std::string& file : files)
        if (!IsStandardInput(file))
            paths.push_back(NativePath(file));
    return paths;
}

} // namespace

int RunImport(const CommandLine& commandLine)
{
    const CSettingsStore saved = SavedSettings(commandLine);
    const DeviceSetting deviceSetting = ReadDeviceSetting(commandLine, saved);
    CLoadedPlugin plugin(PluginLibraryPath(commandLine.plugin));
    std::optional<COutputFile> output;
    if (!commandLine.output.empty())
        output.emplace(NativePath(commandLine.output), commandLine.force, InputPaths(commandLine.files));
    CImportRun run(commandLine, plugin);
    bool completed = true;
    for (const std::string& file : commandLine.files)
        if (!(completed = run.Import(file, saved, deviceSetting)))
            break;
    const int status = run.Finish(completed);
    // An output the run did not complete is not kept.
    if (output && completed && Console::OutputIntact() && !output->Keep())
        return kExitFileProblem;
    return status;
}
