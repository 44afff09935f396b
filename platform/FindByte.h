// The search for one byte value that every reading of a file's bytes makes:
// its lines, its zero bytes and its Ctrl-Z, over each byte several times.
#pragma once

#include <cstddef>

namespace Platform {

// The first of the count bytes from bytes on that equals byte; null when
// none does. memchr's contract, at memchr's speed or better on every system.
const char* FindByte(const char* bytes, char byte, std::size_t count);

} // namespace Platform
