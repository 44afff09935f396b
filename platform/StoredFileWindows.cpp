#include "platform/StoredFile.h"

#include <windows.h>

#include <io.h>

#include <algorithm>

namespace Platform {

CStoredFile::CStoredFile(std::FILE* stream)
{
    const auto streamFile = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    LARGE_INTEGER size{};
    if (streamFile == INVALID_HANDLE_VALUE || GetFileType(streamFile) != FILE_TYPE_DISK
        || !GetFileSizeEx(streamFile, &size) || size.QuadPart == 0)
        return;
    // A handle opened anew has a file position of its own, which ReadAt
    // moves; the stream's stays where it is.
    const HANDLE file =
        ReOpenFile(streamFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
    if (file == INVALID_HANDLE_VALUE)
        return;
    m_file = reinterpret_cast<std::intptr_t>(file);
    m_size = static_cast<std::size_t>(size.QuadPart);
}

void CStoredFile::Close()
{
    if (Opened())
        CloseHandle(reinterpret_cast<HANDLE>(m_file));
    m_file = kNone;
}

// The handle's position set, then a read from it: a read at an offset given
// with it (OVERLAPPED) costs Wine a call to its server, seven times as much.
std::size_t CStoredFile::ReadAt(std::size_t offset, char* out, std::size_t size) const
{
    const auto file = reinterpret_cast<HANDLE>(m_file);
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN))
        return 0;
    std::size_t done = 0;
    while (done < size) {
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size - done, DWORD{1} << 30));
        DWORD count = 0;
        if (!ReadFile(file, out + done, wanted, &count, nullptr) || count == 0)
            break;
        done += count;
    }
    return done;
}

} // namespace Platform
