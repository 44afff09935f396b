#include "host/platform/ProgramArguments.h"

#include "platform/Utf8.h"

// The C runtime expands wildcards in the arguments (*.txt) before wmain, as
// Windows' own command-line programs do; an argument that matches no file
// stays as it is.
extern "C" {
int _dowildcard = -1;
}

namespace HostPlatform {

std::vector<std::string> ProgramArguments(int argc, ArgumentChar** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Platform::ToUtf8(argv[i]));
    return arguments;
}

} // namespace HostPlatform
