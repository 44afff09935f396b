// ta5-import configure: shows the plug-in's settings page in the terminal,
// reads the user's choice and saves the plug-in's settings.
#pragma once

#include "CommandLine.h"

int RunConfigure(const CommandLine& commandLine);
