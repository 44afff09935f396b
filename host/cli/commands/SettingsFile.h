// The host's settings kept between runs: a small text file of KEY=INTEGER
// lines, in the user's configuration folder unless --settings names it.
#pragma once

#include "host/recording/SettingsStore.h"
#include "host/recording/SetupError.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The file --settings names, or, when it names none, ta5-import/settings.conf
// in the user's configuration folder; none when no such folder is known.
std::optional<std::filesystem::path> SettingsFilePath(std::string_view settingsOption);

// Whether a settings file that does not exist is taken as no settings, or,
// for a file the user named to be read, refused: a mistyped path must not
// pass for no settings.
enum class MissingSettings { Empty, Refused };

// The settings of the file; none from a file that does not exist. Raises
// CSetupError, with the system's reason, for a file that cannot be
// read (or looked at: a folder in its path denied, a link loop, a path too
// long), for a file over 64 KiB, and for a line that is not a setting. A
// UTF-8 byte-order mark is skipped; a key the plug-in does not read is kept
// and warned of on standard error.
CSettingsStore LoadSettingsFile(const std::filesystem::path& path, MissingSettings missing = MissingSettings::Empty);

// Replaces the file with the settings, creating its folder when needed, so
// that a reader sees the old settings or the new ones, whole. Where the file
// is a symbolic link, the file it leads to is replaced. Raises
// CSetupError with the system's reason when it cannot be written.
void SaveSettingsFile(const std::filesystem::path& path, const CSettingsStore& settings);
