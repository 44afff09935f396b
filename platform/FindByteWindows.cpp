// The memchr of msvcrt.dll, the C runtime the modules link, compares one byte
// at a time where Wine provides it: a quarter of an import's time went there.
// Sixteen bytes at a time instead, with SSE2, which every x86-64 processor
// has; sixty-four at a time, with one test, while the bytes last.
#include "platform/FindByte.h"

#include <emmintrin.h>

namespace Platform {

const char* FindByte(const char* bytes, char byte, std::size_t count)
{
    const char* const end = bytes + count;
    const __m128i wanted = _mm_set1_epi8(byte);
    const auto equal = [&](const char* at) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), wanted);
    };
    const auto first = [](const char* at, int found) { return at + __builtin_ctz(static_cast<unsigned>(found)); };
    for (; end - bytes >= 64; bytes += 64) {
        const __m128i any =
            _mm_or_si128(_mm_or_si128(equal(bytes), equal(bytes + 16)), _mm_or_si128(equal(bytes + 32), equal(bytes + 48)));
        if (_mm_movemask_epi8(any))
            break;
    }
    for (; end - bytes >= 16; bytes += 16)
        if (const int found = _mm_movemask_epi8(equal(bytes)))
            return first(bytes, found);
    if (bytes == end)
        return nullptr;
    if (count >= 16) {
        // The last sixteen, overlapping bytes already searched, which hold no
        // match: the first one found is the first one.
        const char* const last = end - 16;
        const int found = _mm_movemask_epi8(equal(last));
        return found ? first(last, found) : nullptr;
    }
    for (; bytes != end; ++bytes)
        if (*bytes == byte)
            return bytes;
    return nullptr;
}

} // namespace Platform
