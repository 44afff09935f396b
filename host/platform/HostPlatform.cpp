// The parts of the host's platform layer that every platform shares: the
// temporary file's common steps, the files registered for removal on a
// signal, and replacing a file whole.
#include "host/platform/HostPlatform.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace HostPlatform {

CTemporaryFile::~CTemporaryFile()
{
    if (m_stream)
        std::fclose(m_stream);
    // A moved file now lives at its target, and an empty path means no file was created, so
    // neither is removed.
    if (m_moved || m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
    // ForgetOnSignal matches the pointer, not the text, so m_path must stay unchanged from its
    // registration until here.
    ForgetOnSignal(m_path.c_str());
}

bool CTemporaryFile::Write(std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), m_stream) == bytes.size() || Fail();
}

bool CTemporaryFile::Close()
{
    // Taking the stream first keeps the destructor from closing it again. fclose runs even when
    // syncing failed, and a close failure sets Error() only when no earlier step did.
    std::FILE* const stream = std::exchange(m_stream, nullptr);
    const bool synced = (std::fflush(stream) == 0 || Fail()) && Sync(stream);
    const bool closed = std::fclose(stream) == 0;
    if (synced && !closed)
        Fail();
    return synced && closed;
}

bool CTemporaryFile::Fail()
{
    m_error = std::strerror(errno);
    return false;
}

void RemoveOnSignal(const std::filesystem::path::value_type* path)
{
    // Claims the first empty slot; when all eight slots are taken, the path stays unregistered.
    for (auto& slot : Detail::g_registeredPaths) {
        const std::filesystem::path::value_type* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path))
            return;
    }
}

void ForgetOnSignal(const std::filesystem::path::value_type* path)
{
    for (auto& slot : Detail::g_registeredPaths) {
        const std::filesystem::path::value_type* registered = path;
        // Clears only the slot that holds this very pointer; a path that was never registered
        // changes nothing.
        if (slot.compare_exchange_strong(registered, nullptr))
            return;
    }
}

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes, std::string& error)
{
    CTemporaryFile file(path.has_parent_path() ? path.parent_path() : ".", ".ta5-import-");
    if (file.Created() && file.Write(bytes) && file.MoveTo(path, true, NewFilePermissions::OwnerOnly) == MoveResult::Moved)
        return true;
    error = file.Error();
    return false;
}

} // namespace HostPlatform
