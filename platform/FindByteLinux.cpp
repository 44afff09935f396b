/*
 * Answers FindByte with the C library's memchr, whose contract it shares.
 */
#include "platform/FindByte.h"

#include <cstring>

namespace Platform {

const char* FindByte(const char* bytes, char byte, std::size_t count)
{
    return static_cast<const char*>(std::memchr(bytes, byte, count));
}

} // namespace Platform
