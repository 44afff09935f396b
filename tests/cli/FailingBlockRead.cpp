// Preloaded into ta5-import by a test: the plug-in's reads of a data file,
// blocks of 64 KiB, fail from the Nth on (TA5_FAIL_BLOCK_READ=N) as a device
// error fails them: the stream's error state set, nothing read.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

} // namespace

extern "C" __attribute__((visibility("default"))) std::size_t fread(void* buffer, std::size_t size,
                                                                   std::size_t count, std::FILE* stream)
{
    using Read = std::size_t (*)(void*, std::size_t, std::size_t, std::FILE*);
    static const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "fread"));
    static const char* const failing = std::getenv("TA5_FAIL_BLOCK_READ");
    static long blockReads = 0;
    if (failing && size * count >= kBlockSize && ++blockReads >= std::atol(failing)) {
        stream->_flags |= _IO_ERR_SEEN;
        return 0;
    }
    return real(buffer, size, count, stream);
}
