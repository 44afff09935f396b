#include "host/platform/HostPlatform.h"

#include "host/platform/SignalCleanup.h"
#include "host/platform/WindowsErrorText.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <random>

namespace HostPlatform {
namespace {

constexpr int kNameAttempts = 16;

HANDLE CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix, std::filesystem::path& path)
{
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path = folder / (std::string(prefix) + std::to_string(random() % 1000000));
        // Others may read it (the plug-in reads a copy of standard input by
        // its name) and a console handler may delete it while it is open.
        const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return handle;
    }
    return INVALID_HANDLE_VALUE;
}

// Empty when the target is a regular file or names none; else why it may
// not be replaced.
std::string WhyNotReplaceable(const std::filesystem::path& target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? "" : WindowsErrorText(error);
    }
    return attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT) ? "not a regular file" : "";
}

bool IsTargetExisting(DWORD error)
{
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

} // namespace

CTemporaryFile::CTemporaryFile(const std::filesystem::path& folder, std::string_view prefix)
{
    std::filesystem::path path;
    const HANDLE handle = CreateUniqueFile(folder, prefix, path);
    if (handle == INVALID_HANDLE_VALUE) {
        m_error = WindowsErrorText(GetLastError());
        return;
    }
    m_path = std::move(path);
    RemoveOnSignal(m_path.c_str());
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    m_stream = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
    if (!m_stream) {
        Fail();
        if (descriptor < 0)
            CloseHandle(handle);
        else
            _close(descriptor);
    }
}

bool CTemporaryFile::Sync(std::FILE* stream)
{
    if (FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)))))
        return true;
    m_error = WindowsErrorText(GetLastError());
    return false;
}

MoveResult CTemporaryFile::MoveTo(const std::filesystem::path& target, bool replace, NewFilePermissions)
{
    if (replace && !(m_error = WhyNotReplaceable(target)).empty())
        return MoveResult::Failed;
    if (!Close())
        return MoveResult::Failed;
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(m_path.c_str(), target.c_str(), flags)) {
        const DWORD error = GetLastError();
        m_error = WindowsErrorText(error);
        return IsTargetExisting(error) ? MoveResult::TargetExists : MoveResult::Failed;
    }
    m_moved = true;
    ForgetOnSignal(m_path.c_str());
    return MoveResult::Moved;
}

TemporaryFolder TemporaryFilesFolder()
{
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    return {std::wstring(folder, length), "TMP"};
}

} // namespace HostPlatform
