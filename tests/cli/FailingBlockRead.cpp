// Preloaded into ta5-import by a test: the reads of one data file
// (TA5_FAIL_READ_FILE), blocks of 64 KiB, made by one module (the plug-in
// library, or the one whose file name holds TA5_FAIL_READER), fail from the
// Nth on (TA5_FAIL_BLOCK_READ=N) as a device error fails them: the stream's
// error state set, nothing read. Every other read passes. Where that module
// reads the file's stored bytes by their place instead, its reads fail from
// the first byte after N - 1 such blocks on: a read across that byte gives
// the bytes before it.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

bool CalledByTheReader(const void* caller)
{
    static const char* const chosen = std::getenv("TA5_FAIL_READER");
    Dl_info info{};
    return dladdr(caller, &info) != 0 && info.dli_fname
           && std::strstr(info.dli_fname, chosen ? chosen : "3TA5_4TA5");
}

bool ReadsTheFile(int descriptor, const char* path)
{
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    return length > 0 && std::string(target, static_cast<std::size_t>(length)) == path;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::size_t fread(void* buffer, std::size_t size,
                                                                   std::size_t count, std::FILE* stream)
{
    using Read = std::size_t (*)(void*, std::size_t, std::size_t, std::FILE*);
    static const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "fread"));
    static const char* const failing = std::getenv("TA5_FAIL_BLOCK_READ");
    static const char* const file = std::getenv("TA5_FAIL_READ_FILE");
    static long blockReads = 0;
    if (failing && file && size * count >= kBlockSize && CalledByTheReader(__builtin_return_address(0))
        && ReadsTheFile(fileno(stream), file) && ++blockReads >= std::atol(failing)) {
        stream->_flags |= _IO_ERR_SEEN;
        return 0;
    }
    return real(buffer, size, count, stream);
}

extern "C" __attribute__((visibility("default"))) ssize_t pread(int descriptor, void* buffer, std::size_t size,
                                                                off_t offset)
{
    using Read = ssize_t (*)(int, void*, std::size_t, off_t);
    static const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "pread"));
    static const char* const failing = std::getenv("TA5_FAIL_BLOCK_READ");
    static const char* const file = std::getenv("TA5_FAIL_READ_FILE");
    if (failing && file && CalledByTheReader(__builtin_return_address(0)) && ReadsTheFile(descriptor, file)) {
        const auto failingByte = static_cast<off_t>((std::atol(failing) - 1) * kBlockSize);
        if (offset >= failingByte) {
            errno = EIO;
            return -1;
        }
        size = std::min(size, static_cast<std::size_t>(failingByte - offset));
    }
    return real(descriptor, buffer, size, offset);
}
