/*
 * Picks the configuration folder from the environment, trying XDG_CONFIG_HOME and then HOME, each
 * accepted only when it is set, non-empty and absolute.
 */
#include "host/platform/ConfigurationFolder.h"

#include <cstdlib>

namespace HostPlatform {
namespace {

std::optional<std::filesystem::path> AbsoluteFolder(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || !*value || !std::filesystem::path(value).is_absolute())
        return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

std::optional<std::filesystem::path> ConfigurationFolder()
{
    if (auto folder = AbsoluteFolder("XDG_CONFIG_HOME"))
        return folder;
    // With HOME=/home/u and no usable XDG_CONFIG_HOME, the result is /home/u/.config.
    if (auto home = AbsoluteFolder("HOME"))
        return *home / ".config";
    return std::nullopt;
}

const char* ConfigurationFolderVariables()
{
    return "XDG_CONFIG_HOME and HOME";
}

} // namespace HostPlatform
