/*
 * Copies each argument after the program name as its bytes, with no conversion.
 */
#include "host/platform/ProgramArguments.h"

namespace HostPlatform {

std::vector<std::string> ProgramArguments(int argc, ArgumentChar** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace HostPlatform
