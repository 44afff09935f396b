// Preloaded into ta5-import by a test: the reads of one data file
// (TA5_FAIL_READ_FILE), blocks of 64 KiB, made by one module (the plug-in
// library, or the one whose file name holds TA5_FAIL_READER), fail from the
// Nth on (TA5_FAIL_BLOCK_READ=N) as a device error fails them: the stream's
// error state set, nothing read. Every other read passes. Where that module
// maps the file instead, the file is cut to its first N - 1 blocks as the
// mapping is made, so that the pages after them raise what a device error
// raises when they are read.
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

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

extern "C" __attribute__((visibility("default"))) void* mmap(void* address, std::size_t length, int protection,
                                                            int flags, int descriptor, off_t offset)
{
    using Map = void* (*)(void*, std::size_t, int, int, int, off_t);
    // Read at each call: a sanitizer's runtime maps memory before the
    // program's environment can be read.
    const auto real = reinterpret_cast<Map>(dlsym(RTLD_NEXT, "mmap"));
    const char* const failing = std::getenv("TA5_FAIL_BLOCK_READ");
    const char* const file = std::getenv("TA5_FAIL_READ_FILE");
    void* mapped = real(address, length, protection, flags, descriptor, offset);
    if (failing && file && mapped != MAP_FAILED && CalledByTheReader(__builtin_return_address(0))
        && ReadsTheFile(descriptor, file))
        truncate(file, static_cast<off_t>((std::atol(failing) - 1) * kBlockSize));
    return mapped;
}
