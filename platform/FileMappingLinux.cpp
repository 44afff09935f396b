// The mapping by mmap. A page of it that the file no longer has (another
// program truncated the file) raises SIGBUS when read; the handler that turns
// it into a failed access is installed only while the plug-in reads the
// mapping, and the one it replaced is put back after.
#include "platform/FileMapping.h"

#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

// The read of a mapping that this thread is doing, if any.
struct GuardedRead {
    const char* begin;
    const char* end;
    sigjmp_buf escape;
};

thread_local GuardedRead* t_read = nullptr;

// The handler is installed by the first read of any thread and put back by
// the last.
std::mutex g_windowMutex;
int g_openWindows = 0;
struct sigaction g_previous {};

// Hands a SIGBUS that is not a guarded read's to the handler it would have
// reached without ours.
void PassOn(int signal, siginfo_t* info, void* context)
{
    if (g_previous.sa_flags & SA_SIGINFO) {
        g_previous.sa_sigaction(signal, info, context);
    } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
    } else {
        // The default action: a fault recurs when its instruction runs again,
        // a signal sent by a program is sent again.
        sigaction(SIGBUS, &g_previous, nullptr);
        if (info->si_code <= 0)
            raise(SIGBUS);
    }
}

void OnBusError(int signal, siginfo_t* info, void* context)
{
    GuardedRead* read = t_read;
    const auto* address = static_cast<const char*>(info->si_addr);
    if (read && info->si_code > 0 && address >= read->begin && address < read->end)
        siglongjmp(read->escape, 1);
    PassOn(signal, info, context);
}

// Our handler, in place for as long as an object of this class lives.
class CBusErrorWindow {
public:
    CBusErrorWindow()
    {
        const std::lock_guard lock(g_windowMutex);
        if (g_openWindows++ > 0)
            return;
        struct sigaction ours {};
        ours.sa_sigaction = OnBusError;
        // The handler leaves by a jump: SA_NODEFER keeps SIGBUS unblocked
        // after it without the cost of saving the signal mask at each read.
        ours.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&ours.sa_mask);
        sigaction(SIGBUS, &ours, &g_previous);
    }
    ~CBusErrorWindow()
    {
        const std::lock_guard lock(g_windowMutex);
        if (--g_openWindows == 0)
            sigaction(SIGBUS, &g_previous, nullptr);
    }
    CBusErrorWindow(const CBusErrorWindow&) = delete;
    CBusErrorWindow& operator=(const CBusErrorWindow&) = delete;
};

bool StoredSize(std::FILE* stream, std::size_t& size)
{
    struct stat info {};
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    size = static_cast<std::size_t>(info.st_size);
    return true;
}

} // namespace

CFileMapping::CFileMapping(std::FILE* stream)
{
    std::size_t size = 0;
    if (!StoredSize(stream, size) || size == 0)
        return;
    // A descriptor of the mapping's own, for ReadStored: the stream may
    // close first.
    const int file = dup(fileno(stream));
    if (file < 0)
        return;
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (bytes == MAP_FAILED) {
        close(file);
        return;
    }
    m_bytes = static_cast<const char*>(bytes);
    m_size = size;
    m_file = file;
}

void CFileMapping::Unmap()
{
    if (m_bytes)
        munmap(const_cast<char*>(m_bytes), m_size);
    if (m_file >= 0)
        close(static_cast<int>(m_file));
    m_bytes = nullptr;
    m_file = -1;
}

bool CFileMapping::ReadStored(std::size_t offset, char* out, std::size_t size) const
{
    while (size > 0) {
        const ssize_t count = pread(static_cast<int>(m_file), out, size, static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        const auto read = static_cast<std::size_t>(count);
        out += read;
        offset += read;
        size -= read;
    }
    return true;
}

// Pages of a private mapping that were only read are dropped without a write.
void CFileMapping::ReleaseGathered(std::size_t end) const
{
    static const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t pagesEnd = end / pageSize * pageSize;
    // A reader that starts again from the start is followed from there.
    if (pagesEnd < m_released)
        m_released = 0;
    if (!Mapped() || pagesEnd < m_released + kReleaseStep)
        return;
    madvise(const_cast<char*>(m_bytes) + m_released, pagesEnd - m_released, MADV_DONTNEED);
    m_released = pagesEnd;
}

bool CFileMapping::ReadGuarded(void (*access)(void*), void* context) const
{
    const CBusErrorWindow window;
    GuardedRead read{m_bytes, m_bytes + m_size, {}};
    if (sigsetjmp(read.escape, 0) != 0) {
        t_read = nullptr;
        return false;
    }
    RunAsCurrent(t_read, read, access, context);
    return true;
}

} // namespace Platform
