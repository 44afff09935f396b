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
    // Reads a stream already open in binary mode, and closes it at the end:
    // for a source that has no name to open it by.
    explicit CTextFile(std::FILE* stream) : m_file(stream) {}
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;
    ~CTextFile();

    // False when the file cannot be opened for reading (missing, no access,
    // a directory).
    bool Open(const std::wstring& path);

    // The size of the file in bytes, as a hint for what reading it will take.
    std::size_t SizeHint() const;

    // Fills buffer with up to size translated bytes; 0 at the end of the
    // input. The first read error ends the input for good, with the bytes
    // read before it.
    std::size_t Read(char* buffer, std::size_t size);

    // Whether the input ended at a read error rather than at its end.
    bool Failed() const { return m_failed; }

private:
    // Ends the input at a read error, which the C runtime keeps as the
    // stream's error state.
    void CheckError()
    {
        if (std::ferror(m_file))
            m_failed = m_ended = true;
    }

    std::FILE* m_file = nullptr;
    bool m_ended = false;
    bool m_failed = false;
};

} // namespace Platform
