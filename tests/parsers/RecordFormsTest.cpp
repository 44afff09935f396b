// A record of code page bytes, cut into words on its bytes, and the same
// record as the wide text its table makes of it, cut on characters, must give
// a parser the same words: each list of records below goes to one parser as
// bytes and to another as text, and both must make the same host calls, with
// the same texts, in the same order.
#include "parsers/Parser3TA5.h"
#include "platform/AnsiToWide.h"
#include "tests/support/Records.h"
#include "tests/support/TraceRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The host calls of one parser fed every record, as bytes or as text.
std::vector<std::string> CallsFor(const std::vector<std::string>& records, const Platform::ByteTable& table,
                                  bool asBytes)
{
    CTraceRecorder recorder;
    {
        CParser3TA5 parser(recorder.Target());
        for (const std::string& record : records) {
            if (asBytes)
                parser.ParseRecord(record, table);
            else
                parser.ParseRecord(Widened(record, table));
        }
        parser.Finish();
    }
    return recorder.Lines();
}

// bytes right-aligned in a 12-byte field, as the instruments pad words.
std::string Field(const std::string& bytes)
{
    return std::string(12 - bytes.size(), ' ') + bytes;
}

// A table unlike any code page's: each byte gives the character one above
// it, so that byte 0x20 is no blank and byte 0x1F is.
Platform::ByteTable ShiftedTable()
{
    Platform::ByteTable table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = static_cast<wchar_t>(byte + 1);
    return table;
}

// The bytes of which the shifted table makes text.
std::string ShiftedBytes(const std::wstring& text)
{
    std::string bytes;
    for (const wchar_t c : text)
        bytes += static_cast<char>(c - 1);
    return bytes;
}

TEST(RecordForms, BytesAndTextGiveTheSameCalls)
{
    const std::optional<Platform::ByteTable> cp1251 = Platform::AnsiByteTable();
    ASSERT_TRUE(cp1251);
    const Platform::ByteTable shifted = ShiftedTable();
    const struct {
        const char* name;
        const Platform::ByteTable& table;
        std::vector<std::string> records;
        std::string sentText; // in UTF-8, in a call of both; empty where no text is sent
    } cases[] = {
        {"blank words keep their places",
         *cp1251,
         {RecordBytes({L"0000", L"ST1", L"", L"", L"B1", L"1234530", L"1500"}),
          RecordBytes({L"2000", L"B1", L"", L"12345", L"1234530", L"904530", L"1500"})},
         "B1"},
        {"no-break spaces of byte 0xA0 trimmed at both ends, kept within",
         *cp1251,
         {RecordBytes({L"1000"}) + Field("\xA0ST\xA0" "1\xA0\xA0") + Field("\xA0\xA0K1")},
         "ST\xC2\xA0" "1"},
        {"other white space at both ends", *cp1251, {RecordBytes({L"1000"}) + Field("\t\v ST 1\f\r")}, "ST 1"},
        {"Cyrillic letters", *cp1251, {RecordBytes({L"2000", L"ПУНКТ-Ёж", L"Код", L"100.5"})}, "ПУНКТ-Ёж"},
        {"fields of 12 letters",
         *cp1251,
         {RecordBytes({L"1000", L"ABCDEFGHIJKL", L"яяяяяяяяяяяя"})},
         "ABCDEFGHIJKL"},
        {"a short last field is not read", *cp1251, {RecordBytes({L"1000", L"ST1"}) + "    K1"}, "ST1"},
        {"a record shorter than two words", *cp1251, {RecordBytes({L"1000"}) + "        ST1"}, ""},
        {"a type word shorter than 4 characters", *cp1251, {RecordBytes({L"100", L"ST1"})}, ""},
        {"an empty record and a blank one", *cp1251, {"", std::string(84, ' ')}, ""},
        {"byte 0x20 no blank, byte 0x1F one",
         shifted,
         {ShiftedBytes(Record({L"1000", L"ST1", L"K1"})),
          ShiftedBytes(Record({L"1000"})) + "  \x1F\x1F\x1F\x1F\x1F\x1F\x1FRS0"},
         "!!       ST1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> fromBytes = CallsFor(c.records, c.table, true);
        EXPECT_EQ(fromBytes, CallsFor(c.records, c.table, false));
        const bool sent = std::any_of(fromBytes.begin(), fromBytes.end(), [&](const std::string& line) {
            return line.find("\"Set") != std::string::npos && line.find("\"" + c.sentText + "\"") != std::string::npos;
        });
        EXPECT_EQ(sent, !c.sentText.empty()) << c.sentText;
    }
}

} // namespace
