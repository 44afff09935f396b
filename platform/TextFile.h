// A data file opened by its wide name for reading in text mode, without
// denying other readers or writers access to it. Read yields the bytes as
// Windows' text mode does: a CR LF pair becomes LF, a lone CR stays, and a
// Ctrl-Z byte ends the input.
#pragma once

#include "platform/StoredFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace Platform {

// Sees a file's bytes as they are stored, before the text mode translates
// them: for checks of what the text mode hides (a byte order mark, CR-only
// line ends, what follows a Ctrl-Z).
class IRawBytesSink {
public:
    // The next bytes read, up to the Ctrl-Z that ends the input.
    virtual void OnBytes(std::string_view bytes) = 0;
    // The input ended at a Ctrl-Z: after holds the bytes behind it that the
    // same block read, unread how many more the file holds by its size.
    virtual void OnEndOfInput(std::string_view after, std::uint64_t unread) = 0;

protected:
    ~IRawBytesSink() = default;
};

class CTextFile {
public:
    CTextFile() = default;
    // Reads a stream already open in binary mode, and closes it at the end:
    // for a source that has no name to open it by.
    explicit CTextFile(std::FILE* stream) : m_file(stream), m_translates(true) {}
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;
    ~CTextFile();

    // False when the file cannot be opened for reading (missing, no access,
    // a directory). Reads through the platform's own text mode.
    bool Open(const std::wstring& path);
    // The same, with the text mode's rules applied here on every platform,
    // so that sink sees each byte before it is translated.
    bool Open(const std::wstring& path, IRawBytesSink& sink);

    // The file's stored bytes, for a reader that applies the text mode's
    // rules itself (CStoredLineReader) before anything is read; none where
    // the file is no regular file that holds bytes.
    CStoredFile Stored() const { return m_file ? CStoredFile(m_file) : CStoredFile(); }

    // The size of the file in bytes, as a hint for what reading it will take.
    std::size_t SizeHint() const;

    // Fills buffer with up to size translated bytes; 0 at the end of the
    // input. The first read error ends the input for good, with the bytes
    // read before it.
    std::size_t Read(char* buffer, std::size_t size);

    // Whether the input ended at a read error rather than at its end.
    bool Failed() const { return m_failed; }

private:
    // Opens the file's bytes as they are stored.
    bool OpenBinary(const std::wstring& path);
    // The text mode's rules, applied to the stored bytes.
    std::size_t ReadTranslated(char* buffer, std::size_t size);
    // Ends the input at a Ctrl-Z found in the count bytes just read.
    std::size_t EndAtCtrlZ(const char* buffer, std::size_t count);

    // Ends the input at a read error, which the C runtime keeps as the
    // stream's error state.
    void CheckError()
    {
        if (std::ferror(m_file))
            m_failed = m_ended = true;
    }

    std::FILE* m_file = nullptr;
    bool m_translates = false; // the rules applied here, not by the runtime
    IRawBytesSink* m_sink = nullptr;
    std::uint64_t m_consumed = 0; // stored bytes taken from the stream
    bool m_ended = false;
    bool m_failed = false;
};

} // namespace Platform
