// The search that readers of a file's lines make for the few bytes a line
// stops at (LF, zero, Ctrl-Z): 64 bytes at a time, a bit for each byte that
// is one, the first byte's bit lowest, so that a block's stops are found in
// one tight pass and then taken one by one with a bit scan, not searched for
// line by line. Sixteen bytes at a time with SSE2, which every x86-64
// processor has.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Platform {

constexpr std::size_t kStopBlockSize = 64;

// The stops among the 64 bytes at bytes: match takes 16 bytes and gives all
// ones in the lanes of those that stop.
template <class Match>
std::uint64_t StopsOf(const char* bytes, Match match)
{
    std::uint64_t stops = 0;
    for (std::size_t i = 0; i < kStopBlockSize; i += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        stops |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(match(sixteen)))} << i;
    }
    return stops;
}

// The same for the last count bytes of an input, fewer than 64: they are
// searched in a copy, so that no byte after them is read.
template <class Match>
std::uint64_t StopsOfLast(const char* bytes, std::size_t count, Match match)
{
    char last[kStopBlockSize] = {};
    std::memcpy(last, bytes, count);
    return StopsOf(last, match) & ((std::uint64_t{1} << count) - 1);
}

} // namespace Platform
