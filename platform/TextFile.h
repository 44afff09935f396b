// A data file opened by its wide name for reading in text mode, without
// denying other readers or writers access to it. Read yields the bytes as
// Windows' text mode does: a CR LF pair becomes LF, a lone CR stays, and a
// Ctrl-Z byte (0x1A) ends the input.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace Platform {

class CTextFile {
public:
    CTextFile() = default;
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;
    ~CTextFile();

    // False when the file cannot be opened for reading (missing, no access,
    // a directory).
    bool Open(const std::wstring& path);

    // The size of the file in bytes, as a hint for what reading it will take.
    std::size_t SizeHint() const;

    // Fills buffer with up to size translated bytes; 0 at the end of the
    // input or after a read error.
    std::size_t Read(char* buffer, std::size_t size);

private:
    std::FILE* m_file = nullptr;
    bool m_ended = false;
};

} // namespace Platform
