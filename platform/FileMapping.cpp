/*
 * Handles moving, destruction and guarding for every platform, while mapping, unmapping and the
 * guarded read itself are platform code.
 */
#include "platform/FileMapping.h"

#include <utility>

namespace Platform {

// The moved-from object is left empty, so its destructor's Unmap has nothing to release.
CFileMapping::CFileMapping(CFileMapping&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_released(std::exchange(other.m_released, 0)),
      m_handle(std::exchange(other.m_handle, nullptr)), m_file(std::exchange(other.m_file, -1))
{
}

CFileMapping& CFileMapping::operator=(CFileMapping&& other) noexcept
{
    // Without this check, a self-move would unmap the mapping and then take back emptied fields.
    if (this != &other) {
        Unmap();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_released = std::exchange(other.m_released, 0);
        m_handle = std::exchange(other.m_handle, nullptr);
        m_file = std::exchange(other.m_file, -1);
    }
    return *this;
}

CFileMapping::~CFileMapping()
{
    Unmap();
}

bool CFileMapping::Guard(void (*access)(void*), void* context) const
{
    // An object that is not mapped has no pages that can fail, so access runs unguarded and counts
    // as succeeding.
    if (Mapped())
        return ReadGuarded(access, context);
    access(context);
    return true;
}

} // namespace Platform
