// What the host sees in a file's stored bytes that the plug-in passes over in
// silence: signs of another encoding than code page 1251 (a byte order mark,
// UTF-16, multi-byte UTF-8 sequences), bytes after a Ctrl-Z, which ends the
// input, zero bytes, which end their line, and CR-only line ends, which make
// the whole file one line. Looks at the bytes in passing, as the host's one
// reading of the file goes through them.
#pragma once

#include "host/cli/checks/FileWarnings.h"

#include "platform/TextFile.h"

class CFileByteChecks final : public Platform::IRawBytesSink {
public:
    explicit CFileByteChecks(CFileWarnings& warnings);

    void OnBytes(std::string_view block) override;
    void OnEndOfInput(std::string_view after, std::uint64_t unread) override;
    // The warnings that need the whole file.
    void EndFile();

private:
    void Start(std::string_view first);
    // Once the file has a line feed and a byte beyond ASCII that is not UTF-8,
    // the line ends and the encoding have told all they can: only zero bytes
    // are left to find, and the line feeds before them to count.
    bool Settled() const { return m_lineFeeds > 0 && m_otherHighBytes > 0; }
    // The next zero byte from i, or the end of the block; counts the line
    // feeds passed.
    std::size_t SkipToZero(std::string_view block, std::size_t i);
    void ScanByte(std::string_view block, std::size_t& i);

    CFileWarnings& m_warnings;
    bool m_first = true;
    long long m_line = 1;
    long long m_lineFeeds = 0;
    long long m_loneCarriageReturns = 0;
    bool m_pendingCr = false;
    bool m_zeroInLine = false;
    long long m_utf8Sequences = 0;
    long long m_otherHighBytes = 0;
    long long m_firstUtf8Line = 0;
    std::string m_firstUtf8;
    long long m_endLine = 0;
    long long m_bytesAfterEnd = 0;
};
