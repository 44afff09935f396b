// Which instrument wrote a file, judged from its first lines: a line longer
// than a 3TA5 record (84 characters) and no longer than a 4TA5 one (108) can
// only be the 4TA5's; otherwise the plug-in itself is the judge, importing
// those lines with each instrument and counting the values that make sense
// against those its converters refuse or that lie out of range.
#pragma once

#include "host/cli/LoadedPlugin.h"

#include <filesystem>
#include <optional>
#include <string>

struct DeviceGuess {
    std::optional<int> device; // none: the lines cannot tell
    std::string evidence;      // what the guess rests on, for the user
};

DeviceGuess GuessDevice(CLoadedPlugin& plugin, const std::filesystem::path& file);

// "3TA5" for device type 0, "4TA5" for every other, as the plug-in reads them.
std::wstring DeviceName(int deviceType);

// The characters of a record of the instrument: the plug-in cuts longer lines
// into records of this length.
std::size_t RecordLength(int deviceType);
