// ta5-import as a whole: reads the command line and runs its command.
#pragma once

#include <string>
#include <vector>

// Runs the program with its UTF-8 arguments (the program name left out) and
// returns its exit status.
int RunProgram(std::vector<std::string> arguments);
