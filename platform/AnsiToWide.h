// Conversion of bytes in the ANSI code page to wide characters, with the
// contract of Windows' MultiByteToWideChar (CP_THREAD_ACP, no flags).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Platform {

constexpr std::uint32_t ErrorInsufficientBuffer = 122;
constexpr std::uint32_t ErrorInvalidParameter = 87;
constexpr std::uint32_t ErrorArithmeticOverflow = 534;

// Converts byteCount bytes (-1, like any negative count: up to and including
// the terminating zero) into out, which holds outCount wide characters. With
// outCount 0, returns the number of characters needed and writes nothing.
// Returns the number of characters written, or 0 with LastError() telling
// why.
int AnsiToWide(const char* bytes, int byteCount, wchar_t* out, int outCount);

// The wide character of each byte value, in order.
using ByteTable = std::array<wchar_t, 256>;

// The calling thread's ANSI code page as a table, when it is a single-byte
// code page: then AnsiToWide converts any bytes one by one through this table.
// Nothing for a code page with characters of more than one byte.
std::optional<ByteTable> AnsiByteTable();

// The calling thread's last platform error code.
std::uint32_t LastError();

} // namespace Platform
