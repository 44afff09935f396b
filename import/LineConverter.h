// Converts the lines of a file from the ANSI code page into wide text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CLineConverter {
public:
    // The line up to its first zero byte, as wide characters; valid until the
    // next call. Raises the platform's error as an HRESULT when the
    // conversion fails for a reason other than a too-small buffer.
    std::wstring_view Convert(const std::string& line);

private:
    wchar_t* LargeBuffer(std::size_t characters);

    // Lines up to 127 bytes convert here; longer ones in the heap buffer,
    // which is kept for the next long line.
    wchar_t m_small[128];
    std::vector<wchar_t> m_large;
};
