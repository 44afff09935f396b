// Output collected in a large buffer and written to standard output in big
// blocks: an import of millions of records makes millions of small pieces.
#pragma once

#include <string>

class COutputBuffer {
public:
    COutputBuffer();
    COutputBuffer(const COutputBuffer&) = delete;
    COutputBuffer& operator=(const COutputBuffer&) = delete;

    // Where the formats append their text.
    std::string& Text() { return m_text; }
    // Called after each piece: writes the buffer once it is full.
    void Commit()
    {
        if (m_text.size() >= kBlockSize)
            Flush();
    }
    // Writes everything collected so far.
    void Flush();

private:
    static constexpr std::size_t kBlockSize = 1 << 20;

    std::string m_text;
};
