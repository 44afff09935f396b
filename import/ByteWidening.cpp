#include "import/ByteWidening.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kRun = 16;
using Run = std::array<unsigned char, kRun>;

// Tests the high bits of the run 8 bytes at a time.
bool IsAscii(const Run& run)
{
    std::array<std::uint64_t, kRun / 8> words;
    std::memcpy(words.data(), run.data(), kRun);
    std::uint64_t any = 0;
    for (const std::uint64_t word : words)
        any |= word;
    return (any & 0x8080808080808080) == 0;
}

void WidenThroughTable(const unsigned char* bytes, std::size_t count, const Platform::ByteTable& table, wchar_t* out)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] = table[bytes[i]];
}

} // namespace

bool KeepsAscii(const Platform::ByteTable& table)
{
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
        if (table[byte] != static_cast<wchar_t>(byte))
            return false;
    }
    return true;
}

// A run of 16 ASCII bytes (most runs of a record: blanks and digits) is
// widened as it stands, the other runs look each byte up. A run is tested
// and widened from a local copy: the compiler then knows that its bytes
// cannot change as out is written, and widens it a vector at a time.
void WidenBytes(const unsigned char* bytes, std::size_t count, const Platform::ByteTable& table, bool keepsAscii,
                wchar_t* out)
{
    std::size_t i = 0;
    for (; i + kRun <= count; i += kRun) {
        Run run;
        std::memcpy(run.data(), bytes + i, kRun);
        if (keepsAscii && IsAscii(run))
            std::copy(run.begin(), run.end(), out + i);
        else
            WidenThroughTable(bytes + i, kRun, table, out + i);
    }
    WidenThroughTable(bytes + i, count - i, table, out + i);
}
