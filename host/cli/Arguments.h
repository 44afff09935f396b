// Paths as the command line gives them (UTF-8 text), as the plug-in takes
// them (wide text) and as the program opens them itself. Bytes that are not
// valid UTF-8 survive every conversion, so any file name can be imported.
#pragma once

#include "host/platform/HostPlatform.h"

#include <string>
#include <string_view>

// The wide path the plug-in receives in its file list.
std::wstring WidePath(std::string_view argument);

// The path of a file the program opens itself, and a path as UTF-8 text for
// messages.
using HostPlatform::DisplayPath;
using HostPlatform::NativePath;
