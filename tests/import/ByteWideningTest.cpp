// Widening bytes through a code page's table: runs of ASCII take a path of
// their own, which must give what the table gives.
#include "import/ByteWidening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table that keeps ASCII and maps every other byte to a character of the
// Cyrillic block, as code page 1251 does.
Platform::ByteTable CyrillicTable()
{
    Platform::ByteTable table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = static_cast<wchar_t>(byte < 0x80 ? byte : 0x0400 + byte - 0x80);
    return table;
}

std::wstring Widened(const std::vector<unsigned char>& bytes, const Platform::ByteTable& table)
{
    std::wstring text(bytes.size(), L'?');
    WidenBytes(bytes.data(), bytes.size(), table, KeepsAscii(table), text.data());
    return text;
}

std::wstring ThroughTable(const std::vector<unsigned char>& bytes, const Platform::ByteTable& table)
{
    std::wstring text;
    for (const unsigned char byte : bytes)
        text += table[byte];
    return text;
}

// Every length about the 16-byte runs, with one byte beyond ASCII at each
// place in turn and with none.
TEST(ByteWidening, GivesTheTablesCharactersWhereverTheByteBeyondAsciiStands)
{
    const Platform::ByteTable table = CyrillicTable();
    ASSERT_TRUE(KeepsAscii(table));
    for (std::size_t length : {0, 1, 15, 16, 17, 31, 32, 33, 84}) {
        std::vector<unsigned char> bytes(length);
        for (std::size_t k = 0; k < length; ++k)
            bytes[k] = static_cast<unsigned char>('0' + k % 10);
        EXPECT_EQ(Widened(bytes, table), ThroughTable(bytes, table)) << "length " << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::vector<unsigned char> mixed = bytes;
            mixed[at] = 0xC0 + at % 0x40;
            EXPECT_EQ(Widened(mixed, table), ThroughTable(mixed, table)) << "length " << length << ", at " << at;
        }
    }
}

// A table that does not keep ASCII is read for every byte.
TEST(ByteWidening, ReadsATableThatMovesAsciiForEveryByte)
{
    Platform::ByteTable table = CyrillicTable();
    table['A'] = L'Z';
    ASSERT_FALSE(KeepsAscii(table));
    const std::vector<unsigned char> bytes(40, 'A');
    EXPECT_EQ(Widened(bytes, table), std::wstring(40, L'Z'));
}

} // namespace
