/*
 * Implements the ANSI conversion through MultiByteToWideChar for the calling thread's code page.
 */
#include "platform/AnsiToWide.h"

#include <windows.h>

namespace Platform {

int AnsiToWide(const char* bytes, int byteCount, wchar_t* out, int outCount)
{
    return MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, byteCount, out, outCount);
}

std::optional<ByteTable> AnsiByteTable()
{
    CPINFO info{};
    // A MaxCharSize above 1 means some characters take several bytes, so no per-byte table can
    // exist.
    if (!GetCPInfo(CP_THREAD_ACP, &info) || info.MaxCharSize != 1)
        return std::nullopt;
    std::array<char, 256> bytes{};
    for (std::size_t byte = 0; byte < bytes.size(); ++byte)
        bytes[byte] = static_cast<char>(byte);
    ByteTable table{};
    const int count = static_cast<int>(bytes.size());
    // All 256 byte values are converted in one call, so the table is in byte order; any other
    // count fails.
    if (MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), count, table.data(), count) != count)
        return std::nullopt;
    return table;
}

std::uint32_t LastError()
{
    return GetLastError();
}

} // namespace Platform
