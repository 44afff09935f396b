// Lines are read in code page 1251 by Windows' table, with the contract of
// MultiByteToWideChar.
#include "platform/AnsiToWide.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <iconv.h>
#endif

#include <algorithm>
#include <optional>
#include <string>

namespace {

#ifndef _WIN32
// The C library's own table of code page 1251: a reference written apart
// from the plug-in's. It leaves 0x98 unassigned.
class CReferenceCp1251 {
public:
    CReferenceCp1251() : m_convert(iconv_open("WCHAR_T", "CP1251")) {}
    ~CReferenceCp1251() { iconv_close(m_convert); }

    std::optional<wchar_t> operator()(char byte) const
    {
        char* in = &byte;
        std::size_t inLeft = 1;
        wchar_t character = 0;
        char* out = reinterpret_cast<char*>(&character);
        std::size_t outLeft = sizeof character;
        if (iconv(m_convert, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        return character;
    }

private:
    iconv_t m_convert;
};
#endif

wchar_t Widen(unsigned byte)
{
    const char narrow = static_cast<char>(byte);
    wchar_t wide = L'?';
    EXPECT_EQ(Platform::AnsiToWide(&narrow, 1, &wide, 1), 1) << "byte " << byte;
    return wide;
}

TEST(AnsiToWide, MapsEveryByteByWindowsTable)
{
    for (unsigned byte = 0; byte < 0x80; ++byte)
        EXPECT_EQ(Widen(byte), static_cast<wchar_t>(byte));
#ifndef _WIN32
    // Windows converts with its own table; elsewhere the plug-in's copy of it
    // is checked against the C library's.
    const CReferenceCp1251 reference;
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte == 0x98)
            continue;
        const std::optional<wchar_t> expected = reference(static_cast<char>(byte));
        ASSERT_TRUE(expected) << "the reference table lacks byte " << byte;
        EXPECT_EQ(Widen(byte), *expected) << "byte " << byte;
    }
#endif
    // Windows gives the one unassigned byte the control character of its value.
    EXPECT_EQ(Widen(0x98), L'\u0098');
    EXPECT_EQ(Widen(0xC0), L'А');
    EXPECT_EQ(Widen(0xFF), L'я');
}

// The table of the single-byte code page converts as AnsiToWide does, byte by
// byte and whole texts alike.
TEST(AnsiToWide, TableOfTheSingleByteCodePageAgreesWithTheConversion)
{
    const std::optional<Platform::ByteTable> table = Platform::AnsiByteTable();
    ASSERT_TRUE(table);
    char all[256];
    for (unsigned byte = 0; byte < 256; ++byte) {
        all[byte] = static_cast<char>(byte);
        EXPECT_EQ((*table)[byte], Widen(byte)) << "byte " << byte;
    }
    wchar_t converted[256];
    ASSERT_EQ(Platform::AnsiToWide(all, 256, converted, 256), 256);
    EXPECT_TRUE(std::equal(table->begin(), table->end(), converted));
}

TEST(AnsiToWide, AnswersTheNeededLengthAndRefusesATooSmallBuffer)
{
    EXPECT_EQ(Platform::AnsiToWide("abc", -1, nullptr, 0), 4); // with the terminating zero
    EXPECT_EQ(Platform::AnsiToWide("abc", -2, nullptr, 0), 4); // Windows reads any negative count as -1
    EXPECT_EQ(Platform::AnsiToWide("abc", 2, nullptr, 0), 2);

    wchar_t out[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(Platform::AnsiToWide("abc", -1, out, 3), 0);
    EXPECT_EQ(Platform::LastError(), 122u);

    EXPECT_EQ(Platform::AnsiToWide("abc", -1, out, 4), 4);
    EXPECT_EQ(std::wstring(out, 4), std::wstring(L"abc\0", 4));
    // An explicit length converts zero bytes like any other.
    EXPECT_EQ(Platform::AnsiToWide("a\0b", 3, out, 4), 3);
    EXPECT_EQ(std::wstring(out, 3), std::wstring(L"a\0b", 3));
}

TEST(AnsiToWide, RefusesInvalidArguments)
{
    struct Call {
        const char* name;
        const char* bytes;
        int byteCount;
        bool withBuffer;
        int outCount;
    };
    const Call calls[] = {
        {"no bytes", nullptr, -1, true, 4},
        {"zero byte count", "abc", 0, true, 4},
        {"negative buffer length", "abc", -1, true, -1},
        {"no buffer for a length", "abc", -1, false, 4},
    };
    wchar_t out[4];
    for (const Call& call : calls) {
        Platform::AnsiToWide("abc", -1, out, 1); // leaves error 122 behind
        EXPECT_EQ(Platform::AnsiToWide(call.bytes, call.byteCount, call.withBuffer ? out : nullptr, call.outCount), 0)
            << call.name;
        EXPECT_EQ(Platform::LastError(), 87u) << call.name;
    }
}

} // namespace
