// A record's text and words as the plug-in reads them: its bytes in the ANSI
// code page as wide characters, cut into words of the plug-in's length and
// trimmed of the white space the plug-in trims.
#pragma once

#include "parsers/WhiteSpace.h"

#include "platform/AnsiToWide.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The first two characters of a record's type word: the type digit ('0' a job
// record, '1' a station, '2' an observation) and an observation's variant.
struct RecordType {
    wchar_t digit;
    wchar_t variant;
};

class CRecordText {
public:
    // Takes the code page and the white space of the global locale as they are now.
    CRecordText();

    std::wstring Widen(std::string_view bytes) const;
    // The characters of a line up to the white space at its end, which no
    // word of a record keeps: a trailing blank, tab or CR makes no record
    // longer.
    std::size_t TrimmedLength(std::string_view line) const;
    // Word k of the record, trimmed; none when the record has no whole word k.
    std::optional<std::wstring> Word(std::string_view record, std::size_t k) const;
    // Whether the plug-in reads the record, and as what: its type when the
    // record has two words and a type word of at least four characters, else
    // nothing.
    std::optional<RecordType> Type(std::string_view record) const;

private:
    // The same for a record's wide text.
    std::optional<RecordType> TypeOf(std::wstring_view text) const;

    // Whether a byte of a single-byte code page is white space, asked once.
    bool IsWhiteSpace(char byte) const { return m_byteIsWhiteSpace[static_cast<unsigned char>(byte)]; }

    std::optional<Platform::ByteTable> m_byteTable; // none for a multi-byte code page
    CWhiteSpace m_whiteSpace;
    std::array<bool, 256> m_byteIsWhiteSpace{};
};
