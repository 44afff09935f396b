#include "import/ByteWidening.h"

#include <algorithm>

namespace {

constexpr std::size_t kRun = 16;

bool IsAscii(const unsigned char* run)
{
    unsigned char any = 0;
    for (std::size_t k = 0; k < kRun; ++k)
        any |= run[k];
    return any < 0x80;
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
// widened as it stands, which the compiler does a run at a time; the other
// runs look each byte up.
void WidenBytes(const unsigned char* bytes, std::size_t count, const Platform::ByteTable& table, bool keepsAscii,
                wchar_t* out)
{
    std::size_t i = 0;
    for (; i + kRun <= count; i += kRun) {
        if (keepsAscii && IsAscii(bytes + i))
            std::copy(bytes + i, bytes + i + kRun, out + i);
        else
            WidenThroughTable(bytes + i, kRun, table, out + i);
    }
    WidenThroughTable(bytes + i, count - i, table, out + i);
}
