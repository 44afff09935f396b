#include "platform/TextFile.h"

#include <share.h>
#include <sys/stat.h>

namespace Platform {

CTextFile::~CTextFile()
{
    if (m_file)
        std::fclose(m_file);
}

bool CTextFile::Open(const std::wstring& path)
{
    m_file = _wfsopen(path.c_str(), L"rt", _SH_DENYNO);
    return m_file != nullptr;
}

std::size_t CTextFile::SizeHint() const
{
    struct _stat64 info {};
    if (!m_file || _fstat64(_fileno(m_file), &info) != 0)
        return 0;
    return static_cast<std::size_t>(info.st_size);
}

std::size_t CTextFile::Read(char* buffer, std::size_t size)
{
    if (!m_file || m_ended || size == 0)
        return 0;
    const std::size_t count = std::fread(buffer, 1, size, m_file);
    CheckError();
    return count;
}

} // namespace Platform
