// A data file into records: lines read as Windows' text mode reads them,
// converted, and cut into records of the parser's length. Every file is read
// both ways, as bytes of the single-byte code page and as converted lines,
// and both must give the same records.
#include "import/RecordReading.h"
#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using Records = std::vector<std::wstring>;

// A record length no line here reaches: every line is one record.
constexpr std::size_t kWholeLines = std::size_t{1} << 20;
// The blocks in which the reader takes the file.
constexpr std::size_t kBlockSize = std::size_t{1} << 16;

Records ReadAll(const CTempFile& file, std::size_t recordLength, const std::optional<Platform::ByteTable>& byteTable)
{
    Platform::CTextFile text;
    if (!text.Open(file.WidePath()))
        ADD_FAILURE() << "cannot open " << file.Path();
    const CRecordList list = ReadRecords(text, recordLength, byteTable);
    EXPECT_EQ(list.HoldsBytes(), byteTable.has_value());
    return CopiedRecords(list);
}

Records RecordsOf(std::string_view bytes, std::size_t recordLength)
{
    const CTempFile file(bytes);
    const std::optional<Platform::ByteTable> byteTable = Platform::AnsiByteTable();
    if (!byteTable)
        ADD_FAILURE() << "the code page of these tests is a single-byte one";
    const Records records = ReadAll(file, recordLength, byteTable);
    EXPECT_EQ(ReadAll(file, recordLength, std::nullopt), records) << "the converted lines give other records";
    return records;
}

// length characters of a pattern that repeats only every 20 characters, so
// that a record cut at the wrong place shows.
std::wstring Numbered(std::size_t length)
{
    std::wstring text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<wchar_t>(L'0' + i % 10 + (i / 10 % 2) * (L'A' - L'0'));
    return text;
}

// 16 ASCII characters, 16 with Cyrillic among them, 16 ASCII again and a
// short Cyrillic tail.
constexpr std::wstring_view kMixed = L"        1000    ПУНКТ-7      ЁЖ      123.456     1.5Тчк";

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

TEST(RecordReading, ReadsLinesAsWindowsTextModeDoes)
{
    const struct {
        const char* name;
        std::string bytes;
        Records lines;
    } cases[] = {
        {"LF ends a line", "ab\ncd\n", {L"ab", L"cd"}},
        {"CR LF ends a line", "ab\r\ncd\r\n", {L"ab", L"cd"}},
        {"the last line needs no LF", "ab\r\ncd", {L"ab", L"cd"}},
        {"a lone CR stays in its line", "a\rb\n\r", {L"a\rb", L"\r"}},
        {"empty lines give no record", "\n\nab\n\r\n\ncd\n\n", {L"ab", L"cd"}},
        {"a zero byte cuts its line", std::string("ab\0cd\n\0\nef", 10), {L"ab", L"ef"}},
        {"Ctrl-Z ends the input", "ab\ncd\x1A" "ef\ngh\n", {L"ab", L"cd"}},
        {"an empty file", "", {}},
        {"code page 1251", ToCp1251(L"Пункт Ёж\r\nяЯ"), {L"Пункт Ёж", L"яЯ"}},
        {"runs of ASCII and of Cyrillic", ToCp1251(kMixed), {std::wstring(kMixed)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordsOf(c.bytes, kWholeLines), c.lines) << c.name;
}

TEST(RecordReading, CRLFAcrossTheReadBlocksReadsAsWithinOne)
{
    // The line fills the first block up to its last byte, the one that
    // follows it opens the next block.
    const std::string filler(kBlockSize - 1, 'x');
    const std::wstring wideFiller(filler.begin(), filler.end());
    const struct {
        const char* name;
        std::string bytes;
        Records lines;
    } cases[] = {
        {"CR LF", filler + "\r\nB\r\n", {wideFiller, L"B"}},
        {"CR CR LF", filler.substr(1) + "\r\r\nB", {wideFiller.substr(1) + L"\r", L"B"}},
        {"a lone CR", filler + "\rB\n", {wideFiller + L"\rB"}},
        {"CR then Ctrl-Z", filler + "\r\x1A\nB\n", {wideFiller + L"\r"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordsOf(c.bytes, kWholeLines), c.lines) << c.name;
}

TEST(RecordReading, CutsEachLineIntoRecordsOfTheParsersLength)
{
    const std::wstring line200 = Numbered(200);
    const std::wstring line108 = Numbered(108);
    const std::wstring line84 = Numbered(84);
    EXPECT_THAT(RecordsOf(Narrow(line200), 84),
                ElementsAre(line200.substr(0, 84), line200.substr(84, 84), line200.substr(168)));
    EXPECT_THAT(RecordsOf(Narrow(Numbered(50)), 84), ElementsAre(Numbered(50)));
    EXPECT_THAT(RecordsOf(Narrow(Numbered(168)), 84), ElementsAre(Numbered(84), Numbered(168).substr(84)));
    // A 4TA5 line, with the 3TA5 selected and with the 4TA5.
    EXPECT_THAT(RecordsOf(Narrow(line108), 84), ElementsAre(line84, line108.substr(84)));
    EXPECT_THAT(RecordsOf(Narrow(line108), 108), ElementsAre(line108));
    // Records never run on into the next line.
    EXPECT_THAT(RecordsOf(Narrow(line108) + "\r\n" + Narrow(line84) + "\r\n", 84),
                ElementsAre(line84, line108.substr(84), line84));
}

TEST(RecordReading, CountsRecordLengthsInWideCharacters)
{
    // 130 bytes of Cyrillic, past the stack buffer: 84 + 46 characters.
    std::wstring text;
    for (int i = 0; i < 13; ++i)
        text += L"ПУНКТ-ТОЧ" + std::to_wstring(i % 10);
    EXPECT_THAT(RecordsOf(ToCp1251(text), 84), ElementsAre(text.substr(0, 84), text.substr(84)));
}

} // namespace
