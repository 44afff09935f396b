#include "AnsiToWide.h"

#include <windows.h>

namespace Platform {

int AnsiToWide(const char* bytes, int byteCount, wchar_t* out, int outCount)
{
    return MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, byteCount, out, outCount);
}

std::uint32_t LastError()
{
    return GetLastError();
}

} // namespace Platform
