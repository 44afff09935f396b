// The user's configuration folder, as the environment names it.
#pragma once

#include <filesystem>
#include <optional>

namespace HostPlatform {

// $XDG_CONFIG_HOME, else ~/.config; %APPDATA% on Windows. None when the
// variables are unset, empty or name a relative folder.
std::optional<std::filesystem::path> ConfigurationFolder();

// The environment variables that name the configuration folder, for
// messages.
const char* ConfigurationFolderVariables();

} // namespace HostPlatform
