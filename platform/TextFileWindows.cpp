/*
 * Opens files by wide name through the C runtime with _SH_DENYNO, so other readers and writers
 * keep their access. SizeHint reports 0 for anything that is not a regular file, such as a device
 * or a pipe.
 */
#include "platform/TextFile.h"

#include <share.h>
#include <sys/stat.h>

namespace Platform {

// The C runtime's own text mode.
bool CTextFile::Open(const std::wstring& path)
{
    m_file = _wfsopen(path.c_str(), L"rt", _SH_DENYNO);
    return m_file != nullptr;
}

bool CTextFile::OpenBinary(const std::wstring& path)
{
    m_file = _wfsopen(path.c_str(), L"rb", _SH_DENYNO);
    return m_file != nullptr;
}

std::size_t CTextFile::SizeHint() const
{
    struct _stat64 info {};
    if (!m_file || _fstat64(_fileno(m_file), &info) != 0 || (info.st_mode & _S_IFREG) == 0)
        return 0;
    return static_cast<std::size_t>(info.st_size);
}

} // namespace Platform
