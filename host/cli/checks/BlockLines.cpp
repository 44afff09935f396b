/*
 * Reads a file in 64 KiB blocks and hands out each line as a view into the block; m_joined
 * stitches together a line that crosses blocks.
 */
#include "host/cli/checks/BlockLines.h"

#include <cstring>

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

} // namespace

bool CBlockLines::Open(const std::filesystem::path& path)
{
    m_in = std::ifstream(path, std::ios::binary);
    m_block.resize(kBlockSize);
    m_begin = m_end = 0;
    return static_cast<bool>(m_in);
}

bool CBlockLines::Next(std::string_view& line)
{
    m_joined.clear();
    for (;;) {
        const char* begin = m_block.data() + m_begin;
        // memchr finds the next LF among the unread bytes; with m_begin 0 and "ab\ncd", the line
        // is "ab" and m_begin becomes 3.
        if (const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', m_end - m_begin))) {
            line = std::string_view(begin, static_cast<std::size_t>(feed - begin));
            m_begin += line.size() + 1;
            if (!m_joined.empty())
                line = m_joined.append(line);
            return true;
        }
        m_joined.append(begin, m_end - m_begin);
        if (!Refill()) {
            line = m_joined;
            // At the end of input, what remains is the last line; an empty remainder means there
            // are no more lines.
            return !m_joined.empty();
        }
    }
}

bool CBlockLines::Refill()
{
    m_in.read(m_block.data(), static_cast<std::streamsize>(m_block.size()));
    m_begin = 0;
    m_end = static_cast<std::size_t>(m_in.gcount());
    return m_end > 0;
}
