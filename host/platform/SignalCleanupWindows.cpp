#include "host/platform/SignalCleanup.h"

#include <windows.h>

#include <atomic>

namespace HostPlatform {
namespace {

// Read by the console's handler thread while the program runs on.
std::atomic<const wchar_t*> g_paths[8];

// Ctrl-C, Ctrl-Break, a closed console, a log-off or shut-down: the files
// are removed (they are opened with FILE_SHARE_DELETE), then the default
// handler ends the program.
BOOL WINAPI RemoveFilesAndEnd(DWORD)
{
    for (const auto& slot : g_paths)
        if (const wchar_t* path = slot.load())
            DeleteFileW(path);
    return FALSE;
}

} // namespace

void InstallSignalCleanup()
{
    SetConsoleCtrlHandler(RemoveFilesAndEnd, TRUE);
}

void RemoveOnSignal(const wchar_t* path)
{
    for (auto& slot : g_paths) {
        const wchar_t* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path))
            return;
    }
}

void ForgetOnSignal(const wchar_t* path)
{
    for (auto& slot : g_paths) {
        const wchar_t* registered = path;
        if (slot.compare_exchange_strong(registered, nullptr))
            return;
    }
}

} // namespace HostPlatform
