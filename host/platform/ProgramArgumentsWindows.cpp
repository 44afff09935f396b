#include "host/platform/ProgramArguments.h"

#include "platform/Utf8.h"

namespace HostPlatform {

std::vector<std::string> ProgramArguments(int argc, ArgumentChar** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Platform::ToUtf8(argv[i]));
    return arguments;
}

} // namespace HostPlatform
