// The mapping by a file mapping object and a view of it. A file with a mapped
// view cannot be truncated here, but a page of it that cannot be read from
// the device (a network drive gone, a failing disk) raises an in-page error;
// a vectored handler, in place only while the plug-in reads the view, turns
// it into a failed access and leaves every other exception alone.
#include "platform/FileMapping.h"

#include <windows.h>

#include <io.h>

#include <cstring>

namespace Platform {
namespace {

// The read of a view that this thread is doing, if any.
struct GuardedRead {
    const char* begin;
    const char* end;
    void* escape[5]; // __builtin_setjmp's buffer
};

thread_local GuardedRead* t_read = nullptr;

// Runs in the thread's own context, where the handler sent it: the frames
// of the failed read are left as a jump from an ordinary function leaves
// them.
[[noreturn]] void EscapeFromFailedRead()
{
    __builtin_longjmp(t_read->escape, 1);
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    GuardedRead* read = t_read;
    if (!read || record.ExceptionCode != EXCEPTION_IN_PAGE_ERROR || record.NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    const auto* address = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
    if (address < read->begin || address >= read->end)
        return EXCEPTION_CONTINUE_SEARCH;
    // Continue in EscapeFromFailedRead as if the read had called it, on a
    // stack aligned as a call leaves it.
    CONTEXT& context = *exception->ContextRecord;
    context.Rsp = (context.Rsp & ~DWORD64{15}) - 8;
    context.Rip = reinterpret_cast<DWORD64>(&EscapeFromFailedRead);
    return EXCEPTION_CONTINUE_EXECUTION;
}

// Our handler, in place for as long as an object of this class lives.
class CInPageErrorWindow {
public:
    CInPageErrorWindow() : m_handler(AddVectoredExceptionHandler(1, OnException)) {}
    ~CInPageErrorWindow()
    {
        if (m_handler)
            RemoveVectoredExceptionHandler(m_handler);
    }
    CInPageErrorWindow(const CInPageErrorWindow&) = delete;
    CInPageErrorWindow& operator=(const CInPageErrorWindow&) = delete;

private:
    void* m_handler;
};

HANDLE FileHandle(std::FILE* stream)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

bool StoredSize(std::FILE* stream, std::size_t& size)
{
    const HANDLE file = FileHandle(stream);
    LARGE_INTEGER stored{};
    if (file == INVALID_HANDLE_VALUE || GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &stored))
        return false;
    size = static_cast<std::size_t>(stored.QuadPart);
    return true;
}

} // namespace

CFileMapping::CFileMapping(std::FILE* stream)
{
    std::size_t size = 0;
    if (!StoredSize(stream, size) || size == 0)
        return;
    const HANDLE mapping = CreateFileMappingW(FileHandle(stream), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!mapping)
        return;
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, size);
    if (!view) {
        CloseHandle(mapping);
        return;
    }
    m_bytes = static_cast<const char*>(view);
    m_size = size;
    m_handle = mapping;
}

void CFileMapping::Unmap()
{
    if (m_bytes) {
        UnmapViewOfFile(m_bytes);
        CloseHandle(m_handle);
    }
    m_bytes = nullptr;
    m_handle = nullptr;
}

// A view's pages stay in the working set until the system needs them
// (ReleaseGathered leaves them), so a copy from the view costs no page
// faults here, and less than a read of the file through the system.
bool CFileMapping::ReadStored(std::size_t offset, char* out, std::size_t size) const
{
    if (offset > m_size || size > m_size - offset)
        return false;
    auto copy = [&] { std::memcpy(out, m_bytes + offset, size); };
    return Guard(copy);
}

// The pages of a view leave the working set as the system needs them.
void CFileMapping::ReleaseGathered(std::size_t) const {}

bool CFileMapping::ReadGuarded(void (*access)(void*), void* context) const
{
    const CInPageErrorWindow window;
    GuardedRead read{m_bytes, m_bytes + m_size, {}};
    if (__builtin_setjmp(read.escape) != 0) {
        t_read = nullptr;
        return false;
    }
    RunAsCurrent(t_read, read, access, context);
    return true;
}

} // namespace Platform
