// A whole regular file held as a read-only mapping of its stored bytes, so
// that its lines can be read where they lie instead of being copied.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace Platform {

class CFileMapping {
public:
    CFileMapping() = default;
    // Maps the file open as stream, which must not have been read yet. The
    // mapping is empty where the file cannot be mapped: not a regular file,
    // an empty one, or one the system refuses to map.
    explicit CFileMapping(std::FILE* stream);
    CFileMapping(CFileMapping&& other) noexcept;
    CFileMapping& operator=(CFileMapping&& other) noexcept;
    ~CFileMapping();

    // The file's bytes as stored, untranslated; valid while the mapping is.
    std::string_view Bytes() const { return {m_bytes, m_size}; }
    bool Mapped() const { return m_bytes != nullptr; }

    // Runs access(context), which reads the mapping. When a page of the
    // mapping can no longer be read (another program truncated the file, or
    // the device failed), access is cut short and the result is false: it
    // must hold nothing that needs releasing at the moment it reads.
    bool Guard(void (*access)(void*), void* context) const;

    // Tells the system that the reader is done, for now, with the bytes
    // before end: their pages stop counting as the process's memory, and a
    // later read finds them again in the file, at the cost of a page fault.
    // Acts once 16 MiB have gathered: a smaller file pays nothing, a larger
    // one is held in about that much memory at a time. An end before the
    // last starts a new pass over the file. Readers call it for every line,
    // so the test for the bytes gathered is inline.
    void Release(std::size_t end) const
    {
        if (end - m_released >= kReleaseStep)
            ReleaseGathered(end);
    }

    // Copies the size stored bytes from offset on into out, for a second pass
    // over bytes passed to Release, the cheapest way the system has: where
    // Release gave their pages back (Linux), by reading the file itself,
    // since a page fault for each page costs more than the copy; elsewhere
    // from the mapping, under its guard. False when the file no longer holds
    // them all (another program truncated it) or the read fails.
    bool ReadStored(std::size_t offset, char* out, std::size_t size) const;

    template <class Access>
    bool Guard(Access& access) const
    {
        return Guard([](void* context) { (*static_cast<Access*>(context))(); }, &access);
    }

private:
    static constexpr std::size_t kReleaseStep = std::size_t{16} << 20;

    void Unmap();
    // Release for an end that lies kReleaseStep or more after the bytes
    // released, or before them.
    void ReleaseGathered(std::size_t end) const;
    // Guard for a file that is mapped.
    bool ReadGuarded(void (*access)(void*), void* context) const;

    // Runs access with current, the thread's read in progress, set to read
    // for as long as it runs, also when it raises.
    template <class Read>
    static void RunAsCurrent(Read*& current, Read& read, void (*access)(void*), void* context)
    {
        current = &read;
        try {
            access(context);
        } catch (...) {
            current = nullptr;
            throw;
        }
        current = nullptr;
    }

    const char* m_bytes = nullptr;
    std::size_t m_size = 0;
    mutable std::size_t m_released = 0; // the bytes before it were released
    void* m_handle = nullptr;      // the system's mapping object, where it has one
    std::intptr_t m_file = -1;     // the mapping's own handle of the file, where ReadStored reads it
};

} // namespace Platform
