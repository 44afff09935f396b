#include "host/platform/SignalCleanup.h"

#include "host/platform/RegisteredPaths.h"

#include <windows.h>

namespace HostPlatform {
namespace {

// Ctrl-C, Ctrl-Break, a closed console, a log-off or shut-down, on a thread
// of its own: the files are removed (they are opened with
// FILE_SHARE_DELETE), then the default handler ends the program.
BOOL WINAPI RemoveFilesAndEnd(DWORD)
{
    for (const auto& slot : Detail::g_registeredPaths)
        if (const wchar_t* path = slot.load())
            DeleteFileW(path);
    return FALSE;
}

} // namespace

void InstallSignalCleanup()
{
    SetConsoleCtrlHandler(RemoveFilesAndEnd, TRUE);
}

} // namespace HostPlatform
