// ta5-import as a whole: reads the command line, runs its command and ends
// with one of its exit statuses.
#pragma once

#include <string>
#include <vector>

enum ExitStatus : int {
    // Every file was opened and recognised; for configure, the choice was saved.
    kExitSuccess = 0,
    // A file reported an error or the plug-in failed (the other files were
    // still imported); for configure, no choice was made.
    kExitFileProblem = 1,
    // Nothing was done: a usage error, or the plug-in library or the settings
    // file could not be used.
    kExitUsageError = 2,
};

// Runs the program with its UTF-8 arguments (the program name left out) and
// returns its exit status.
int RunProgram(std::vector<std::string> arguments);
