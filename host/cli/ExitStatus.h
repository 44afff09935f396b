// The exit statuses of ta5-import.
#pragma once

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
