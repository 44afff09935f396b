#include "host/platform/HostPlatform.h"

#include "host/platform/SignalCleanup.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace HostPlatform {

CTemporaryFile::~CTemporaryFile()
{
    if (m_stream)
        std::fclose(m_stream);
    if (m_moved || m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
    ForgetOnSignal(m_path.c_str());
}

bool CTemporaryFile::Write(std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), m_stream) == bytes.size() || Fail();
}

bool CTemporaryFile::Close()
{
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

} // namespace HostPlatform
