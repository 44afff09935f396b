// The memchr of msvcrt.dll, the C runtime the modules link, compares one byte
// at a time where Wine provides it: a quarter of an import's time went there.
// Sixteen bytes at a time instead, with SSE2, which every x86-64 processor
// has.
#include "platform/FindByte.h"

#include <emmintrin.h>

namespace Platform {

const char* FindByte(const char* bytes, char byte, std::size_t count)
{
    const char* const end = bytes + count;
    const __m128i wanted = _mm_set1_epi8(byte);
    for (; end - bytes >= 16; bytes += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        if (const int equal = _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, wanted)))
            return bytes + __builtin_ctz(static_cast<unsigned>(equal));
    }
    for (; bytes != end; ++bytes)
        if (*bytes == byte)
            return bytes;
    return nullptr;
}

} // namespace Platform
