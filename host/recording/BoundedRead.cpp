/*
 * Reads at most one byte past the cap: a stream that fills all limit + 1 bytes is too long.
 */
#include "host/recording/BoundedRead.h"

#include <cerrno>
#include <system_error>

std::optional<std::string> ReadAtMost(std::FILE* stream, std::size_t limit)
{
    std::string bytes(limit + 1, '\0');
    // Cleared so that a stale code is not reported.
    errno = 0;
    const std::size_t length = std::fread(bytes.data(), 1, bytes.size(), stream);
    if (std::ferror(stream))
        throw std::system_error(errno != 0 ? errno : EIO, std::generic_category());
    if (length > limit)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}
