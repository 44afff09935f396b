#include "host/cli/Arguments.h"

#include "platform/Utf8.h"

std::wstring WidePath(std::string_view argument)
{
    return Platform::FromUtf8(argument);
}

// Windows names files in wide text; elsewhere the argument's bytes are the
// file name.
std::filesystem::path NativePath(std::string_view argument)
{
#ifdef _WIN32
    return std::filesystem::path(WidePath(argument));
#else
    return std::filesystem::path(std::string(argument));
#endif
}

std::string DisplayPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return Platform::ToUtf8(path.native());
#else
    return path.native();
#endif
}
