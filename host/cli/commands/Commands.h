// The commands of ta5-import. Each runs for the whole program and returns its
// exit status.
#pragma once

#include "host/cli/CommandLine.h"

// ta5-import FILE...: imports the files, each with an Import call of its own
// and the settings of its instrument, and shows what the plug-in reported in
// the chosen format.
int RunImport(const CommandLine& commandLine);

// ta5-import configure: shows the plug-in's settings page in the terminal,
// reads the user's choice and saves the plug-in's settings.
int RunConfigure(const CommandLine& commandLine);

// ta5-import --info: the plug-in's identity.
int RunInfo(const CommandLine& commandLine);
