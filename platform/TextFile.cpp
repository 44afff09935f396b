// Text mode as Windows reads it, written out: for a platform whose files have
// no such mode, and for a reader that must see the bytes it translates.
#include "platform/TextFile.h"

#include "platform/FindByte.h"
#include "resources/Instruments.h"

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

// Moves count bytes from `from` down to `to`, which lies below it, in blocks
// of 16 bytes, each read before it is written; the last 16, read first, are
// written last. A run is a line, some 80 bytes: the blocks cost less than a
// call of the C runtime's memmove per line (most under Wine).
void MoveDown(char* to, const char* from, std::size_t count)
{
    constexpr std::size_t kBlock = 16;
    if (count < kBlock) {
        std::memmove(to, from, count);
        return;
    }
    char last[kBlock];
    std::memcpy(last, from + count - kBlock, kBlock);
    for (std::size_t done = 0; done + kBlock <= count; done += kBlock) {
        char block[kBlock];
        std::memcpy(block, from + done, kBlock);
        std::memcpy(to + done, block, kBlock);
    }
    std::memcpy(to + count - kBlock, last, kBlock);
}

// Drops the CR of every CR LF pair that lies wholly within the block, moving
// the bytes between such CRs down in runs; returns the bytes kept.
std::size_t DropPairedCarriageReturns(char* buffer, std::size_t count)
{
    std::size_t kept = 0;
    for (std::size_t begin = 0; begin < count;) {
        const auto* found = FindByte(buffer + begin, '\r', count - begin);
        const std::size_t cr = found ? static_cast<std::size_t>(found - buffer) : count;
        const bool paired = cr + 1 < count && buffer[cr + 1] == '\n';
        // The run up to the CR, and the CR itself unless it is dropped.
        const std::size_t end = paired ? cr : std::min(cr + 1, count);
        // Until the first dropped CR the run is already in place.
        if (kept != begin)
            MoveDown(buffer + kept, buffer + begin, end - begin);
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

bool CTextFile::Open(const std::wstring& path, IRawBytesSink& sink)
{
    m_sink = &sink;
    m_translates = true;
    return OpenBinary(path);
}

std::size_t CTextFile::Read(char* buffer, std::size_t size)
{
    if (!m_file || m_ended || size == 0)
        return 0;
    if (m_translates)
        return ReadTranslated(buffer, size);
    const std::size_t count = std::fread(buffer, 1, size, m_file);
    CheckError();
    return count;
}

std::size_t CTextFile::EndAtCtrlZ(const char* buffer, std::size_t count)
{
    const auto* stop = FindByte(buffer, DeviceType::kEndOfInput, count);
    if (!stop) {
        if (m_sink)
            m_sink->OnBytes({buffer, count});
        return count;
    }
    m_ended = true;
    const auto kept = static_cast<std::size_t>(stop - buffer);
    if (m_sink) {
        m_sink->OnBytes({buffer, kept});
        const std::uint64_t size = SizeHint();
        m_sink->OnEndOfInput({stop + 1, count - kept - 1}, size > m_consumed ? size - m_consumed : 0);
    }
    return kept;
}

std::size_t CTextFile::ReadTranslated(char* buffer, std::size_t size)
{
    std::size_t count = std::fread(buffer, 1, size, m_file);
    m_consumed += count;
    CheckError();
    count = EndAtCtrlZ(buffer, count);
    // A CR at the end of the block needs the next byte to decide its fate.
    bool endsWithPair = false;
    if (count > 0 && buffer[count - 1] == '\r' && !m_ended) {
        const int next = std::fgetc(m_file);
        CheckError();
        endsWithPair = next == '\n';
        if (endsWithPair) {
            ++m_consumed;
            if (m_sink)
                m_sink->OnBytes("\n");
        } else if (next != EOF) {
            std::ungetc(next, m_file);
        }
    }
    const std::size_t kept = DropPairedCarriageReturns(buffer, count);
    // The block's last CR was kept above; it stands for the pair it opens.
    // Turning it into LF only now keeps a CR before it from pairing with it.
    if (endsWithPair)
        buffer[kept - 1] = '\n';
    return kept;
}

} // namespace Platform
