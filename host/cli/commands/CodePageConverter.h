// Turns the stored bytes of a UTF-8 file into code page 1251, one byte a
// character, so that a record keeps its fixed 12-character words: what the
// plug-in is given in place of the file. It sees the bytes as the plug-in's
// text reading passes them (CTextFile), and so converts what the plug-in
// reads and nothing more: up to the Ctrl-Z that ends the input, which it
// keeps, and each line to its first zero byte, after which only the line's
// CR bytes are kept. Line ends stay as they are and a byte order mark is
// left out, so the converted lines are the file's lines. A character the code
// page has no place for becomes '?' and is warned of with its line.
#pragma once

#include "platform/AnsiToWide.h"
#include "platform/TextFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class CFileWarnings;

class CCodePageConverter final : public Platform::IRawBytesSink {
public:
    // codePage: the byte table of code page 1251; warnings: whose file must
    // have begun.
    CCodePageConverter(const Platform::ByteTable& codePage, CFileWarnings& warnings);

    void OnBytes(std::string_view bytes) override;
    void OnEndOfInput(std::string_view after, std::uint64_t unread) override;
    // Converts what a letter cut by the end of the file left.
    void Finish();

    // The bytes converted since the last call.
    std::string Take();
    // The bytes after the Ctrl-Z that were never read, and so not converted.
    std::uint64_t BytesLeftOut() const { return m_bytesLeftOut; }

private:
    // Converts the letters of the pending bytes and these: all of them when
    // whole, else up to a letter the end of bytes cuts.
    void Convert(std::string_view bytes, bool whole);
    std::optional<char> CodePageByte(char32_t c) const;

    std::unordered_map<char32_t, char> m_codePageBytes; // beyond ASCII
    CFileWarnings& m_warnings;
    std::string m_pending; // a letter cut by the end of the bytes seen
    std::string m_out;
    long long m_line = 1;
    bool m_atStart = true;
    bool m_afterZero = false; // in the rest of a line after a zero byte
    std::uint64_t m_bytesLeftOut = 0;
};
