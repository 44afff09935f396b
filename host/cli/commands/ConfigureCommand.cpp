#include "host/cli/commands/Commands.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/ChoicePrompt.h"
#include "host/cli/console/Console.h"
#include "host/cli/Program.h"
#include "host/cli/LoadedPlugin.h"
#include "host/cli/commands/SettingsFile.h"

#include "host/platform/ConfigurationFolder.h"
#include "host/platform/PluginCall.h"

#include <iostream>

namespace {

std::filesystem::path RequireSettingsPath(std::string_view settingsOption)
{
    if (auto path = SettingsFilePath(settingsOption))
        return *path;
    throw CSettingsFileError(std::string("no configuration folder is known (")
                             + HostPlatform::ConfigurationFolderVariables()
                             + " unset): name a settings file with --settings FILE");
}

// Asks for every property of the page and tells the page each choice; false
// when the input ended first.
bool ChooseAll(CHostPropertyList& list, Plugin::IPropertyListViewController& page)
{
    ShowCaption(list.Caption());
    for (const ComboProperty& property : list.Properties()) {
        ShowProperty(property);
        const auto choice = AskChoice(property, std::cin);
        if (!choice)
            return false;
        list.Choose(property.id, *choice);
        page.OnValueChanged(property.id);
    }
    return true;
}

} // namespace

int RunConfigure(const CommandLine& commandLine)
{
    const std::filesystem::path path = RequireSettingsPath(commandLine.settings);
    CSettingsStore settings = LoadSettingsFile(path);
    CLoadedPlugin plugin(PluginLibraryPath(commandLine.plugin));
    plugin->LoadSettings(&settings);

    Plugin::IPropertyListViewController& page = *plugin->GetPropertyListViewController();
    CHostPropertyList list;
    // The one operation of the page that can fail: it loads the page's texts.
    HostPlatform::CallPlugin([&] { page.Initialize(&list); });
    if (!ChooseAll(list, page)) {
        page.OnClose(false);
        Console::ReportProblem("no choice made: the settings are unchanged");
        return kExitFileProblem;
    }
    if (!page.CanAccept()) {
        page.OnClose(false);
        Console::ReportProblem("the settings page refused the choice: the settings are unchanged");
        return kExitFileProblem;
    }
    // A page the user could not see in full is no ground for a choice.
    if (!Console::FinishOutput()) {
        page.OnClose(false);
        Console::ReportProblem("the settings are unchanged");
        return kExitFileProblem;
    }
    page.OnClose(true);
    plugin->SaveSettings(&settings);
    SaveSettingsFile(path, settings);
    Console::WriteOut("Saved in " + DisplayPath(path) + "\n");
    return Console::FinishOutput() ? kExitSuccess : kExitFileProblem;
}
