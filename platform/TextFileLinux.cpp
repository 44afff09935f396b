// Text mode as Windows reads it, written out for a platform whose files have
// no such mode; paths are named in UTF-8.
#include "platform/TextFile.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace Platform {
namespace {

constexpr char kEndOfInput = 0x1A;

// Drops the CR of every CR LF pair that lies wholly within the block, moving
// the bytes between such CRs down in runs; returns the bytes kept.
std::size_t DropPairedCarriageReturns(char* buffer, std::size_t count)
{
    std::size_t kept = 0;
    for (std::size_t begin = 0; begin < count;) {
        const auto* found = static_cast<const char*>(std::memchr(buffer + begin, '\r', count - begin));
        const std::size_t cr = found ? static_cast<std::size_t>(found - buffer) : count;
        const bool paired = cr + 1 < count && buffer[cr + 1] == '\n';
        // The run up to the CR, and the CR itself unless it is dropped.
        const std::size_t end = paired ? cr : std::min(cr + 1, count);
        std::memmove(buffer + kept, buffer + begin, end - begin);
        kept += end - begin;
        begin = paired ? cr + 1 : end;
    }
    return kept;
}

} // namespace

CTextFile::~CTextFile()
{
    if (m_file)
        std::fclose(m_file);
}

bool CTextFile::Open(const std::wstring& path)
{
    m_file = std::fopen(ToUtf8(path).c_str(), "rb");
    if (!m_file)
        return false;
    struct stat info {};
    if (fstat(fileno(m_file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(m_file);
        m_file = nullptr;
        return false;
    }
    return true;
}

std::size_t CTextFile::SizeHint() const
{
    struct stat info {};
    if (!m_file || fstat(fileno(m_file), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return static_cast<std::size_t>(info.st_size);
}

std::size_t CTextFile::Read(char* buffer, std::size_t size)
{
    if (!m_file || m_ended || size == 0)
        return 0;
    std::size_t count = std::fread(buffer, 1, size, m_file);
    CheckError();
    if (void* stop = std::memchr(buffer, kEndOfInput, count)) {
        count = static_cast<std::size_t>(static_cast<char*>(stop) - buffer);
        m_ended = true;
    }
    // A CR at the end of the block needs the next byte to decide its fate.
    bool endsWithPair = false;
    if (count > 0 && buffer[count - 1] == '\r' && !m_ended) {
        const int next = std::fgetc(m_file);
        CheckError();
        endsWithPair = next == '\n';
        if (!endsWithPair && next != EOF)
            std::ungetc(next, m_file);
    }
    const std::size_t kept = DropPairedCarriageReturns(buffer, count);
    // The block's last CR was kept above; it stands for the pair it opens.
    // Turning it into LF only now keeps a CR before it from pairing with it.
    if (endsWithPair)
        buffer[kept - 1] = '\n';
    return kept;
}

} // namespace Platform
