// The program's arguments as UTF-8 text. Windows gives them as wide text, so
// that file names in any script arrive intact; they are converted here and
// nowhere else.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace HostPlatform {

// The characters of the arguments the entry point receives: wide on Windows
// (wmain), bytes elsewhere (main).
using ArgumentChar = std::filesystem::path::value_type;

// The arguments after the program name.
std::vector<std::string> ProgramArguments(int argc, ArgumentChar** argv);

} // namespace HostPlatform
