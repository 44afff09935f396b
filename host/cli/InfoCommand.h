// ta5-import --info: the plug-in's identity.
#pragma once

#include "CommandLine.h"

#include "../../sdk/Types.h"

int RunInfo(const CommandLine& commandLine);

// A GUID in registry form: {6C51669F-D6A5-4385-8CEA-9BF91BD0E8AC}.
std::string GuidText(const GUID& guid);
