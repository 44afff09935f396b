#include "host/cli/commands/Commands.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/ChoicePrompt.h"
#include "host/cli/console/Console.h"
#include "host/cli/Program.h"
#include "host/cli/LoadedPlugin.h"
#include "host/cli/commands/SettingsFile.h"

#include "host/platform/HostPlatform.h"

#include "resources/Instruments.h"

#include <iostream>

namespace {

// What Enter keeps on a page whose instrument was never saved.
constexpr const char* kDetection = "detecting each file's instrument";
constexpr const char* kWayBack = "'ta5-import configure --reset' goes back to detecting each file's instrument";

enum class PageOutcome { Chosen, NothingChosen, NoAnswer };

std::filesystem::path RequireSettingsPath(std::string_view settingsOption)
{
    if (auto path = SettingsFilePath(settingsOption))
        return *path;
    throw CSetupError(std::string("no configuration folder is known (")
                             + HostPlatform::ConfigurationFolderVariables()
                             + " unset): name a settings file with --settings FILE");
}

int FinishReport(const std::string& report)
{
    Console::WriteOut(report + "\n");
    return Console::FinishOutput() ? kExitSuccess : kExitFileProblem;
}

// Asks for every property of the page and tells the page each choice. Where
// no instrument is saved, the page marks no choice as the current one and
// Enter chooses nothing, so that detection stays until a choice is made.
PageOutcome ChooseAll(CHostPropertyList& list, Plugin::IPropertyListViewController& page, bool saved)
{
    ShowCaption(list.Caption());
    if (saved)
        Console::WriteOut(std::string("(") + kWayBack + ")\n");
    const auto unchosen = saved ? std::nullopt : std::optional<std::string>(kDetection);
    for (const ComboProperty& property : list.Properties()) {
        ShowProperty(property, saved);
        const auto answer = AskChoice(property, std::cin, unchosen);
        if (!answer)
            return PageOutcome::NoAnswer;
        if (!answer->choice)
            return PageOutcome::NothingChosen;
        list.Choose(property.id, *answer->choice);
        page.OnValueChanged(property.id);
    }
    return PageOutcome::Chosen;
}

int LeaveUnchanged(Plugin::IPropertyListViewController& page, std::string_view problem)
{
    page.OnClose(false);
    Console::ReportProblem(problem);
    return kExitFileProblem;
}

// Through the same replacement as a choice, so that the other keys stay and
// a reader sees the file whole.
int ResetDevice(const std::filesystem::path& path, CSettingsStore& settings)
{
    if (!settings.Remove(DeviceType::kKey))
        return FinishReport("No instrument is saved in " + DisplayPath(path)
                            + ": each file's instrument is detected already");
    SaveSettingsFile(path, settings);
    return FinishReport("Removed the instrument from " + DisplayPath(path)
                        + ": each file's instrument is detected from now on");
}

} // namespace

int RunConfigure(const CommandLine& commandLine)
{
    const std::filesystem::path path = RequireSettingsPath(commandLine.settings);
    CSettingsStore settings = LoadSettingsFile(path);
    if (commandLine.resetDevice)
        return ResetDevice(path, settings);
    const bool saved = settings.Find(DeviceType::kKey).has_value();
    CLoadedPlugin plugin(PluginLibraryPath(commandLine.plugin));
    plugin->LoadSettings(&settings);

    Plugin::IPropertyListViewController& page = *plugin->GetPropertyListViewController();
    CHostPropertyList list;
    // The one operation of the page that can fail: it loads the page's texts.
    HostPlatform::CallPlugin([&] { page.Initialize(&list); });
    switch (ChooseAll(list, page, saved)) {
    case PageOutcome::NoAnswer: return LeaveUnchanged(page, "no choice made: the settings are unchanged");
    case PageOutcome::NothingChosen:
        page.OnClose(false);
        return FinishReport("Nothing saved: each file's instrument goes on being detected");
    case PageOutcome::Chosen: break;
    }
    if (!page.CanAccept())
        return LeaveUnchanged(page, "the settings page refused the choice: the settings are unchanged");
    // A page the user could not see in full is no ground for a choice.
    if (!Console::FinishOutput())
        return LeaveUnchanged(page, "the settings are unchanged");
    page.OnClose(true);
    plugin->SaveSettings(&settings);
    SaveSettingsFile(path, settings);
    return FinishReport("Saved in " + DisplayPath(path) + "; " + kWayBack);
}
