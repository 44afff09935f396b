#include "host/platform/ConsoleStream.h"

#include <unistd.h>

namespace HostPlatform {

bool WriteStream(std::FILE* stream, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

bool IsTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) != 0;
}

} // namespace HostPlatform
