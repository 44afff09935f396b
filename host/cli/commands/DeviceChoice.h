// Which instrument reads a file: the one --device names, as it is, with no
// trial; else the one the file points to clearly, or the saved setting, with a
// warning whenever the file does not point clearly to the instrument chosen.
// After the import, a line that only a 4TA5 record fills, in a file read as
// the 3TA5, is warned of too.
#pragma once

#include "host/cli/LoadedPlugin.h"
#include "host/cli/checks/LengthEvidence.h"
#include "host/cli/checks/Warning.h"

#include <optional>
#include <string>

struct DeviceSetting {
    std::optional<int> type; // --device's or the saved one; none: not given
    const char* source = ""; // "--device" or "the saved setting", for the warnings
    bool detect = false;        // judge the file: no --device, or --device auto
    bool detectionWins = false; // clear evidence beats the saved setting: --device auto
};

struct DeviceChoice {
    int type;
    std::optional<Warning> warning;
};

DeviceChoice ChooseDevice(CLoadedPlugin& plugin, const std::wstring& path, const DeviceSetting& setting);

// The warning for a file read as the 3TA5 that holds 4TA5 lines, where the
// choice gave none.
std::optional<Warning> LengthWarning(const CLengthEvidence& lengths, int type, const DeviceSetting& setting);
