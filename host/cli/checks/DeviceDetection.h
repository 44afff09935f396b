// Which instrument wrote a file, judged from the file as the plug-in reads it.
//
// A line that only a 4TA5 record fills (host/cli/checks/LengthEvidence.h)
// tells it. Without such a line, the plug-in itself judges a sample of the
// file's first lines: it imports them as each instrument, and the values that
// convert and lie in range are counted against those that do not. One reading
// with no doubtful value against one with at least 3 is clear evidence;
// anything less is not, and the rest of the file is then searched for a 4TA5
// line.
#pragma once

#include "host/cli/LoadedPlugin.h"

#include <optional>
#include <string>

struct DeviceGuess {
    std::optional<int> device;   // the evidence is clear
    std::optional<int> likelier; // not clear, but this reading has fewer doubtful values
    std::string evidence;        // what the guess rests on, for the user; empty for an empty file
};

// path as the plug-in opens it.
DeviceGuess GuessDevice(CLoadedPlugin& plugin, const std::wstring& path);

