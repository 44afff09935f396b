// Bytes of a single-byte code page into wide characters, through the code
// page's table.
#pragma once

#include "platform/AnsiToWide.h"

#include <cstddef>

// Whether the table maps each byte below 0x80 to the same ASCII character, as
// the ANSI code pages do.
bool KeepsAscii(const Platform::ByteTable& table);

// Writes the characters of count bytes to out. keepsAscii, the answer of
// KeepsAscii for the table, lets ASCII bytes be widened without it.
void WidenBytes(const unsigned char* bytes, std::size_t count, const Platform::ByteTable& table, bool keepsAscii,
                wchar_t* out);
