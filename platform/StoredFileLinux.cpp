/*
 * Opens a CStoredFile by duplicating the stream's descriptor once fstat shows a regular file that
 * holds bytes, and reads it with pread at absolute offsets.
 */
#include "platform/StoredFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

CStoredFile::CStoredFile(std::FILE* stream)
{
    struct stat info {};
    // A pipe, a device or an empty file leaves the object unopened, with size zero.
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
        return;
    // A descriptor of its own outlives the stream; pread leaves the offset it
    // shares with the stream's alone.
    const int file = dup(fileno(stream));
    if (file < 0)
        return;
    m_file = file;
    m_size = static_cast<std::size_t>(info.st_size);
}

void CStoredFile::Close()
{
    if (Opened())
        close(static_cast<int>(m_file));
    m_file = kNone;
}

std::size_t CStoredFile::ReadAt(std::size_t offset, char* out, std::size_t size) const
{
    std::size_t done = 0;
    // pread may return fewer bytes than asked, so the loop goes on from where it stopped. It
    // retries an interrupted call and stops at the file's end or an error, returning the bytes
    // read so far.
    while (done < size) {
        const ssize_t count = pread(static_cast<int>(m_file), out + done, size - done,
                                    static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

} // namespace Platform
