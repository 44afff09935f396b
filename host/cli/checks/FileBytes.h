// What the host sees in a file's stored bytes that the plug-in passes over in
// silence: signs of another encoding than code page 1251 (a byte order mark,
// UTF-16, multi-byte UTF-8 sequences), bytes after a Ctrl-Z, which ends the
// input, zero bytes, which end their line, and CR-only line ends, which make
// the whole file one line. Looks at the bytes in passing, as the host's one
// reading of the file goes through them.
#pragma once

#include "host/cli/checks/FileWarnings.h"

#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The length of the valid multi-byte UTF-8 sequence at text[i], 0 for none
// (and for one that text ends before it is whole).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// What the checks are told of the file before they read it.
struct FileBytesOrigin {
    // Why the file is read as code page 1251, for the warnings of UTF-8 in it:
    // " as --encoding asks".
    std::string codePageReason;
    // Bytes after its Ctrl-Z that the file the checks read leaves out: a
    // code-page copy ends at the Ctrl-Z of the file it was made from.
    std::uint64_t bytesLeftOut = 0;
};

class CFileByteChecks final : public Platform::IRawBytesSink {
public:
    CFileByteChecks(CFileWarnings& warnings, FileBytesOrigin origin);

    void OnBytes(std::string_view block) override;
    void OnEndOfInput(std::string_view after, std::uint64_t unread) override;
    // The warnings that need the whole file.
    void EndFile();

private:
    // ": the file is read as code page 1251 ..., its letters will be wrong".
    std::string ReadAsCodePage() const;
    void Start(std::string_view first);
    // Once the file has a line feed and a byte beyond ASCII that is not UTF-8,
    // the line ends and the encoding have told all they can: only zero bytes
    // are left to find, and the line feeds before them to count. A line feed
    // alone settles the line ends: CRs tell nothing more, and bytes beyond
    // ASCII are left to look at besides zero bytes.
    bool Settled() const { return m_lineFeeds > 0 && m_otherHighBytes > 0; }
    // Passes the bytes from i to event, which hold nothing to look at but line
    // feeds: counts them.
    std::size_t PassTo(std::string_view block, std::size_t i, std::size_t event);
    void ScanByte(std::string_view block, std::size_t& i);

    CFileWarnings& m_warnings;
    FileBytesOrigin m_origin;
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
