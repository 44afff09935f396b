/*
 * Keeps fuzz input bytes in an anonymous memory file that readers open through its /proc/self/fd
 * path; the descriptor closes with the object.
 */
#include "fuzz/MemoryFile.h"

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::perror(what);
    std::abort();
}

} // namespace

CMemoryFile::CMemoryFile(const std::uint8_t* data, std::size_t size)
    : m_descriptor(memfd_create("ta5-fuzz-input", MFD_CLOEXEC))
{
    if (m_descriptor < 0)
        Fail("memfd_create");
    // Loops because write may take only part of the bytes; a write of zero or a failing one
    // aborts.
    for (std::size_t written = 0; written < size;) {
        const ssize_t count = write(m_descriptor, data + written, size - written);
        if (count <= 0)
            Fail("write");
        written += static_cast<std::size_t>(count);
    }
    m_path = L"/proc/self/fd/" + std::to_wstring(m_descriptor);
}

CMemoryFile::~CMemoryFile()
{
    close(m_descriptor);
}
