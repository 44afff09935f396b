/*
 * Replaces a file on Windows by writing a uniquely named temporary file beside it and moving that
 * file over the target. The temporary file is created with CREATE_NEW, flushed and closed in
 * Commit, then moved with MoveFileExW. Its destructor deletes it unless the move succeeded.
 * ReplaceFileContents runs create, write and commit in that order and reports GetLastError for the
 * first step that fails.
 */
#include "host/platform/FileReplacement.h"

#include "host/platform/WindowsErrorText.h"

#include <random>

namespace HostPlatform {
namespace {

constexpr int kNameAttempts = 16;

// The new file beside the target, removed again unless it was moved over
// the target. Each failing step leaves its reason in GetLastError.
class CTemporaryFile {
public:
    explicit CTemporaryFile(const std::filesystem::path& target)
    {
        std::random_device random;
        // A taken name (ERROR_FILE_EXISTS) leads to another random name, for up to 16 tries, while
        // any other error stops at once; for a target C:\a\b.cfg, a name looks like
        // C:\a\b.cfg.123456.tmp.
        for (int attempt = 0; attempt < kNameAttempts && m_handle == INVALID_HANDLE_VALUE; ++attempt) {
            m_name = target.native() + L"." + std::to_wstring(random()) + L".tmp";
            m_handle = CreateFileW(m_name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                   nullptr);
            if (m_handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;
    ~CTemporaryFile()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        if (!m_moved && !m_name.empty())
            DeleteFileW(m_name.c_str());
    }

    bool Created() const { return m_handle != INVALID_HANDLE_VALUE; }

    bool Write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            DWORD written = 0;
            if (!WriteFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
                return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

    bool Commit(const std::filesystem::path& target)
    {
        if (!FlushFileBuffers(m_handle))
            return false;
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        if (!CloseHandle(handle))
            return false;
        // MOVEFILE_WRITE_THROUGH makes the call return only after the move has been flushed to
        // disk.
        m_moved = MoveFileExW(m_name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        return m_moved;
    }

private:
    std::wstring m_name;
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    bool m_moved = false;
};

} // namespace

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes, std::string& error)
{
    CTemporaryFile file(path);
    if (!file.Created() || !file.Write(bytes) || !file.Commit(path)) {
        // GetLastError is read before the destructor's CloseHandle and DeleteFileW can change it.
        error = WindowsErrorText(GetLastError());
        return false;
    }
    return true;
}

} // namespace HostPlatform
