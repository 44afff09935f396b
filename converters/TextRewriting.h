// Small edits shared by the converters' text rules. A rule reads the word and
// writes the text it becomes once, left to right, into room the converter
// provides: no character is moved twice.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>

// The characters the writer copies at a time. Words are shorter than this, so
// a word's part is copied in one fixed-size move; the characters a block
// carries beyond the part's end are overwritten or lie after the text's end.
inline constexpr std::size_t kBlock = 16;

// The most zeros a rule fills a word's digits up to.
inline constexpr std::size_t kWidestFill = 7;

// The room every rule's text fits in, with the zero that ends it: a '-', the
// word's characters or the zeros filling them, two points; and a block more,
// for the last block copied.
constexpr std::size_t RoomFor(std::size_t wordLength)
{
    return 1 + std::max(wordLength, kWidestFill) + 2 + 1 + kBlock;
}

// Writes a text into room of RoomFor its word.
class CTextWriter {
public:
    explicit CTextWriter(wchar_t* room) : m_end(room) {}

    void Put(wchar_t c) { *m_end++ = c; }
    // Copies text in whole blocks, so text must be followed by kBlock
    // characters that may be read: it is part of a word the converter holds
    // with a block of room after it, or of PutFilled's zeros.
    void Put(std::wstring_view text)
    {
        wchar_t* const end = m_end;
        for (std::size_t i = 0; i < text.size(); i += kBlock)
            std::memcpy(end + i, text.data() + i, kBlock * sizeof(wchar_t));
        m_end = end + text.size();
    }

private:
    wchar_t* m_end;
};

// Moves one leading '-' from text to out.
inline void MoveMinus(std::wstring_view& text, CTextWriter& out)
{
    if (text.empty() || text.front() != L'-')
        return;
    out.Put(L'-');
    text.remove_prefix(1);
}

// The length of digits once filled with leading zeros up to width characters.
constexpr std::size_t FilledLength(std::wstring_view digits, std::size_t width)
{
    return std::max(digits.size(), width);
}

// Writes digits filled with leading '0's up to Width characters, with a '.'
// before each of the positions in points (ascending, counted in the filled
// digits, each inside them).
template <std::size_t Width>
    requires(Width <= kWidestFill)
void PutFilled(CTextWriter& out, std::wstring_view digits, std::initializer_list<std::size_t> points)
{
    // The zeros a fill takes, with a block's room after them.
    static constexpr wchar_t kZeros[kWidestFill + kBlock] = L"0000000";
    const std::size_t zeros = FilledLength(digits, Width) - digits.size();
    // The filled digits from position begin up to position end.
    const auto putPart = [&](std::size_t begin, std::size_t end) {
        if (begin < zeros)
            out.Put(std::wstring_view(kZeros + begin, std::min(end, zeros) - begin));
        if (end > zeros)
            out.Put(digits.substr(std::max(begin, zeros) - zeros, end - std::max(begin, zeros)));
    };
    std::size_t begin = 0;
    for (const std::size_t point : points) {
        putPart(begin, point);
        out.Put(L'.');
        begin = point;
    }
    putPart(begin, zeros + digits.size());
}
