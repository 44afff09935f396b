/*
 * Moves a CStoredFile's handle to a new owner and leaves the source as kNone with size zero, so
 * only one of them closes it.
 */
#include "platform/StoredFile.h"

#include <utility>

namespace Platform {

CStoredFile::CStoredFile(CStoredFile&& other) noexcept
    : m_file(std::exchange(other.m_file, kNone)), m_size(std::exchange(other.m_size, 0))
{
}

CStoredFile& CStoredFile::operator=(CStoredFile&& other) noexcept
{
    if (this != &other) {
        Close();
        m_file = std::exchange(other.m_file, kNone);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

CStoredFile::~CStoredFile()
{
    Close();
}

} // namespace Platform
