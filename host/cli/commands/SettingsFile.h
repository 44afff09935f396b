// The host's settings kept between runs: a small text file of KEY=INTEGER
// lines, in the user's configuration folder unless --settings names it.
#pragma once

#include "host/cli/CommandLine.h"

#include "host/SettingsStore.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

class CSettingsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --settings, or ta5-import/settings.conf in $XDG_CONFIG_HOME, ~/.config
// (%APPDATA% on Windows); none when no such folder is known.
std::optional<std::filesystem::path> SettingsFilePath(const CommandLine& commandLine);

// The settings of the file; none from a file that does not exist. Raises
// CSettingsFileError for a file that cannot be read or holds a line that is
// not a setting.
CSettingsStore LoadSettingsFile(const std::filesystem::path& path);

// Replaces the file with the settings, creating its folder when needed.
// Raises CSettingsFileError when it cannot be written.
void SaveSettingsFile(const std::filesystem::path& path, const CSettingsStore& settings);
