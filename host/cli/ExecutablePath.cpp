/*
 * Finds the running program's folder, from the module file name on Windows and from the
 * /proc/self/exe link elsewhere; the path is empty when neither can be read.
 */
#include "host/cli/ExecutablePath.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

#ifdef _WIN32
std::filesystem::path ExecutableFolder()
{
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size())
            return std::filesystem::path(std::wstring(name.data(), length)).parent_path();
        // A name that fills the buffer may have been cut off, so the buffer doubles and the call
        // repeats.
        name.resize(name.size() * 2);
    }
}
#else
std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}
#endif
