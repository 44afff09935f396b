#include "host/platform/ExecutablePath.h"

#include <windows.h>

#include <vector>

namespace HostPlatform {

// The module's name, in a buffer doubled until the whole name fits.
std::filesystem::path ExecutableFolder()
{
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size())
            return std::filesystem::path(std::wstring(name.data(), length)).parent_path();
        name.resize(name.size() * 2);
    }
}

} // namespace HostPlatform
