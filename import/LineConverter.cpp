#include "import/LineConverter.h"

#include "platform/AnsiToWide.h"
#include "services/HResultError.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <new>

namespace {

[[noreturn]] void ThrowPlatformError()
{
    ThrowHResult(HResultFromPlatformError(Platform::LastError()));
}

} // namespace

wchar_t* CLineConverter::LargeBuffer(std::size_t characters)
{
    try {
        if (m_large.size() < characters)
            m_large.resize(characters);
    } catch (const std::bad_alloc&) {
        ThrowHResult(kOutOfMemory);
    }
    return m_large.data();
}

std::wstring_view CLineConverter::Convert(const std::string& line)
{
    // The bytes up to the first zero byte, and that zero. Their count goes to
    // the conversion when an int holds it, which spares it a second search for
    // the zero; -1 has it search.
    const std::size_t byteCount = std::strlen(line.c_str()) + 1;
    const int bytes = byteCount <= INT_MAX ? static_cast<int>(byteCount) : -1;
    const bool fitsSmall = byteCount <= std::size(m_small);
    wchar_t* buffer = fitsSmall ? m_small : LargeBuffer(byteCount);
    const int capacity = static_cast<int>(std::min<std::size_t>(byteCount, INT_MAX));

    int converted = Platform::AnsiToWide(line.c_str(), bytes, buffer, capacity);
    if (converted == 0) {
        if (Platform::LastError() != Platform::ErrorInsufficientBuffer)
            ThrowPlatformError();
        const int needed = Platform::AnsiToWide(line.c_str(), bytes, nullptr, 0);
        if (needed == 0)
            ThrowPlatformError();
        buffer = LargeBuffer(static_cast<std::size_t>(needed));
        converted = Platform::AnsiToWide(line.c_str(), bytes, buffer, needed);
        if (converted == 0)
            ThrowPlatformError();
    }
    // The wide line ends at its first zero character.
    const std::wstring_view wide(buffer, static_cast<std::size_t>(converted));
    return wide.substr(0, wide.find(L'\0'));
}
