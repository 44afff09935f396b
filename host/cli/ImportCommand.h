// ta5-import FILE...: imports the files with one Import call and shows what
// the plug-in reported in the chosen format.
#pragma once

#include "CommandLine.h"

int RunImport(const CommandLine& commandLine);
