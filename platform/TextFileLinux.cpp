// Files have no text mode here: the rules are applied by CTextFile itself, and
// paths are named in UTF-8.
#include "platform/TextFile.h"

#include "platform/Utf8.h"

#include <sys/stat.h>

namespace Platform {

bool CTextFile::Open(const std::wstring& path)
{
    m_translates = true;
    return OpenBinary(path);
}

bool CTextFile::OpenBinary(const std::wstring& path)
{
    m_file = std::fopen(ToUtf8(path).c_str(), "rb");
    if (!m_file)
        return false;
    struct stat info {};
    if (fstat(fileno(m_file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(m_file);
        m_file = nullptr;
        return false;
    }
    return true;
}

std::size_t CTextFile::SizeHint() const
{
    struct stat info {};
    if (!m_file || fstat(fileno(m_file), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return static_cast<std::size_t>(info.st_size);
}

} // namespace Platform
