// A regular file's stored bytes, untranslated, read by their place in the
// file: a handle of its own, so that the reads neither move the stream's
// position nor end when the stream is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace Platform {

class CStoredFile {
public:
    CStoredFile() = default;
    // The file open as stream, when it is a regular file that holds bytes;
    // otherwise none (Opened is false).
    explicit CStoredFile(std::FILE* stream);
    CStoredFile(CStoredFile&& other) noexcept;
    CStoredFile& operator=(CStoredFile&& other) noexcept;
    ~CStoredFile();

    bool Opened() const { return m_file != kNone; }
    // The file's size when it was opened: what a reader takes as its input,
    // whatever another program does to the file later.
    std::size_t Size() const { return m_size; }

    // Copies up to size bytes from offset on into out and returns how many:
    // fewer where the file ends before them (another program truncated it)
    // or the read fails. One read at a time: on Windows, a read sets the
    // handle's position first.
    std::size_t ReadAt(std::size_t offset, char* out, std::size_t size) const;

private:
    static constexpr std::intptr_t kNone = -1;

    void Close();

    std::intptr_t m_file = kNone; // the system's handle of the file
    std::size_t m_size = 0;
};

} // namespace Platform
