/*
 * Runs the info command. It loads the plug-in library the command line names and asks it for its
 * name, description, GUID, type and file filter. It writes these, with the library's path, as one
 * block on standard output. The exit status tells whether that output was written in full.
 */
#include "host/cli/commands/Commands.h"

#include "host/cli/Arguments.h"
#include "host/cli/console/Console.h"
#include "host/cli/Program.h"
#include "host/cli/LoadedPlugin.h"

#include "platform/Utf8.h"
#include "sdk/UniqueBstr.h"

#include <cstdio>

namespace {

// The BSTR's text as UTF-8; the BSTR, which the caller owns, is freed.
std::string TakeText(BSTR text)
{
    // Adopt takes ownership, so the BSTR is freed when owned goes out of scope; a null BSTR gives
    // an empty string.
    const auto owned = Plugin::CUniqueBstr::Adopt(text);
    return owned ? Platform::ToUtf8(owned.Get()) : std::string();
}

// A GUID in registry form: {6C51669F-D6A5-4385-8CEA-9BF91BD0E8AC}.
std::string GuidText(const GUID& guid)
{
    // The registry form is 38 characters (32 hex digits, four dashes, two braces), plus the
    // terminating null, so 40 bytes suffice.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                  guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

} // namespace

int RunInfo(const CommandLine& commandLine)
{
    const std::filesystem::path library = PluginLibraryPath(commandLine.plugin);
    CLoadedPlugin plugin(library);
    std::string text;
    text += "Name:        " + TakeText(plugin->GetName()) + "\n";
    text += "Description: " + TakeText(plugin->GetDescription()) + "\n";
    text += "GUID:        " + GuidText(plugin->GetGuid()) + "\n";
    text += "Type:        " + std::to_string(plugin->GetType()) + "\n";
    text += "File filter: " + TakeText(plugin->GetFileFilter()) + "\n";
    text += "Library:     " + DisplayPath(library) + "\n";
    Console::WriteOut(text);
    return Console::FinishOutput() ? kExitSuccess : kExitFileProblem;
}
