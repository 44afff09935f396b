// Which instrument reads a file: the one --device or the saved setting names,
// or, without either or with --device auto, the one the file's lines point
// to. A choice that the lines contradict, or that they cannot make, comes
// with a warning that gives the evidence.
#pragma once

#include "host/cli/LoadedPlugin.h"
#include "host/cli/checks/Warning.h"

#include <filesystem>
#include <optional>
#include <string>

struct DeviceSetting {
    std::optional<int> type; // --device's or the saved one; none: not given
    const char* source = ""; // "--device" or "the saved setting", for the warning
    bool detect = false;     // --device auto, or no setting at all
};

struct DeviceChoice {
    int type;
    std::optional<Warning> warning;
};

DeviceChoice ChooseDevice(CLoadedPlugin& plugin, const std::filesystem::path& file, const DeviceSetting& setting);
