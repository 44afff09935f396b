// Temporary files removed when a signal ends the program (Ctrl-C, a closed
// terminal, kill, a closed pipe on standard output): the handler removes the
// files registered, then lets the signal end the program as it would have.
#pragma once

#include <filesystem>

namespace HostPlatform {

// Installs the handler for the signals that end a program (those not
// ignored already), and makes a file-size limit fail the write that passes
// it instead of ending the program. Called once, at the start.
void InstallSignalCleanup();

// The path, which must stay valid until forgotten, is removed if a signal
// ends the program before ForgetOnSignal. A handful of files at a time.
void RemoveOnSignal(const std::filesystem::path::value_type* path);
void ForgetOnSignal(const std::filesystem::path::value_type* path);

} // namespace HostPlatform
