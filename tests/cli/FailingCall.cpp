// Preloaded into ta5-import by a test: the call TA5_FAIL_CALL names (fsync,
// rename or renameat2) fails with EIO, as a failing disk fails it. Every
// other call passes.
#include <dlfcn.h>
#include <stdio.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool Fails(const char* call)
{
    static const char* const failing = std::getenv("TA5_FAIL_CALL");
    if (!failing || std::strcmp(failing, call) != 0)
        return false;
    errno = EIO;
    return true;
}

template <class Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int descriptor)
{
    static const auto real = Real<int (*)(int)>("fsync");
    return Fails("fsync") ? -1 : real(descriptor);
}

extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return Fails("rename") ? -1 : real(from, to);
}

extern "C" __attribute__((visibility("default"))) int renameat2(int fromFolder, const char* from, int toFolder,
                                                               const char* to, unsigned flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return Fails("renameat2") ? -1 : real(fromFolder, from, toFolder, to, flags);
}
