// Files no instrument wrote, or not for the instrument chosen: each imports
// without crash, leak or hang, with the host's import invariants intact and
// the message its content calls for.
#include "tests/hostile/CheckedImport.h"
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "platform/Utf8.h"
#include "resources/Messages.h"
#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The message for a file whose records the parser does not recognise.
const std::wstring kUnknownFormat = TEXT_UNKNOWN_FILE_FORMAT;

std::vector<std::wstring> Records3TA5()
{
    // The same records as the failing-host data file, as wide text before any encoding.
    return {Record({L"0010", L"СТ1", L"K1", L"150313", L"B", L"1234530", L"1500"}),
            Record({L"1010", L"СТ1", L"K1", L"1000000", L"2000000", L"150000", L"1450"}),
            Record({L"2010", L"P1", L"K2", L"12345", L"904530", L"0450000", L"1500"}),
            Record({L"2020", L"P2", L"", L"23456", L"1000000", L"0995000", L"1600"})};
}

std::vector<std::wstring> Records4TA5()
{
    // Records of nine words each. On their own lines they are 108 characters long, longer than a
    // 3TA5 record.
    return {Record({L"0000", L"СТ2", L"K", L"010120", L"B2", L"0450000", L"1550", L"", L""}),
            Record({L"1000", L"СТ2", L"K", L"500000", L"600000", L"100000", L"", L"", L""}),
            Record({L"2112", L"Q2", L"", L"1000000", L"1000000", L"45678", L"1600", L"", L""}),
            Record({L"2300", L"B2", L"", L"1000", L"2000", L"1800000", L"0900000", L"3000", L"1500"})};
}

// The records as lines of one text, CR LF after each.
std::wstring Text(const std::vector<std::wstring>& records)
{
    std::wstring text;
    for (const std::wstring& record : records)
        text.append(record).append(L"\r\n");
    return text;
}

// Each character becomes 2 bytes, low byte first, after the little-endian byte-order mark. L'A'
// (0x41) gives 41 00, and only the low 16 bits of a wchar_t are kept.
std::string Utf16WithByteOrderMark(std::wstring_view text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

std::string RandomBytes(std::size_t count)
{
    // A fixed seed makes the same bytes, and so the same result, on every run.
    std::mt19937 random(20240611);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string Repeat(std::string_view unit, std::size_t times)
{
    std::string bytes;
    for (std::size_t i = 0; i < times; ++i)
        bytes.append(unit);
    return bytes;
}

// The temporary file exists only during the import, and the host is returned so that its record
// can be read in the same expression.
CCheckedHost& Imported(CCheckedHost& host, const std::string& bytes, int deviceType)
{
    const CTempFile file(bytes);
    ImportChecked(host, {file.WidePath()}, deviceType);
    return host;
}

struct HostileFile {
    const char* name;
    std::string bytes;
    // The expected verdict: true wants no message, false wants exactly the unknown-format message.
    std::optional<bool> recognised; // nothing: either verdict will do
};

TEST(HostileFiles, ImportCleanlyWithTheMessageTheirContentCallsFor)
{
    // The records in code page 1251, the encoding that both device types recognise.
    const std::string data = ToCp1251(Text(Records3TA5()));
    // The UTF-8 file is expected to be recognised and the UTF-16 one is not. A leading Ctrl-Z is
    // still expected to leave the file unknown.
    const HostileFile files[] = {
        {"empty", "", false},
        {"only line ends", Repeat("\r\n\n\r", 1000), false},
        {"only zero bytes", std::string(4096, '\0'), false},
        {"Ctrl-Z before valid records", "\x1A" + data, false},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + Platform::ToUtf8(Text(Records3TA5())), true},
        {"UTF-16 with a byte-order mark", Utf16WithByteOrderMark(Text(Records3TA5())), false},
        {"random binary", RandomBytes(1 << 18), std::nullopt},
    };
    for (const HostileFile& file : files) {
        // Each file goes through both parsers, since either device may be chosen for any file.
        for (const int device : {DeviceType::k3TA5, DeviceType::k4TA5}) {
            SCOPED_TRACE(std::string(file.name) + ", device " + std::to_string(device));
            CCheckedHost host;
            Imported(host, file.bytes, device);
            EXPECT_THAT(host.Faults(), IsEmpty());
            if (!file.recognised)
                EXPECT_THAT(host.Messages(), AnyOf(IsEmpty(), ElementsAre(kUnknownFormat)));
            else if (*file.recognised)
                EXPECT_THAT(host.Messages(), IsEmpty());
            else
                EXPECT_THAT(host.Messages(), ElementsAre(kUnknownFormat));
        }
    }
}

TEST(HostileFiles, AFiftyMegabyteLineWithoutALineEndBecomesEveryOneOfItsRecords)
{
    // The file is 50 MiB, 52428800 bytes, of 'A' with no line end anywhere.
    constexpr std::size_t kBytes = std::size_t{50} << 20;
    CCheckedHost host;
    Imported(host, std::string(kBytes, 'A'), DeviceType::k3TA5);
    EXPECT_THAT(host.Faults(), IsEmpty());
    constexpr std::size_t kRecordLength = CParser3TA5::kRecordLength;
    // The line is cut into records of the parser's length, and the short tail counts as a record,
    // hence the rounding up. With 84 characters: 52428800 / 84 is 624152 with 32 bytes left,
    // giving 624153.
    EXPECT_EQ(host.Records(), (kBytes + kRecordLength - 1) / kRecordLength);
    // No record of 'A's is recognised, so the file gets one unknown-format message at its end.
    EXPECT_THAT(host.Messages(), ElementsAre(kUnknownFormat));
}

// A record needs a type word of at least 4 characters and one word more.
TEST(HostileFiles, ARecordOfAnyLengthIsRecognisedFromTwoWholeWordsOn)
{
    const std::wstring full = Record(
        {L"2000", L"P1", L"K", L"12345", L"904530", L"0450000", L"1500", L"1600", L"1700", L"1800"});
    for (const int device : {DeviceType::k3TA5, DeviceType::k4TA5}) {
        // Every prefix from empty up to the whole record is tried, on both device types.
        for (std::size_t length = 0; length <= full.size(); ++length) {
            SCOPED_TRACE("length " + std::to_string(length) + ", device " + std::to_string(device));
            CCheckedHost host;
            Imported(host, ToCp1251(full.substr(0, length)), device);
            EXPECT_THAT(host.Faults(), IsEmpty());
            // Prefixes under 24 characters draw the unknown-format message, and from 24 on none.
            EXPECT_EQ(host.Messages().empty(), length >= 24);
        }
    }
}

TEST(HostileFiles, WordsOfOnlySignsPointsOrBlanksSendNoValueButZero)
{
    // No word holds a digit. The last is empty, a field left blank.
    const std::wstring_view valueWords[] = {L"+",  L"-",  L".",  L"+-", L"-+", L"--",           L"++",
                                            L"..", L"-.", L".-", L"+.", L"-.-.-.-.-.-.", L"++++++++++++",
                                            L"............", L""};
    const std::pair<int, std::vector<std::wstring_view>> typeWords[] = {
        {DeviceType::k3TA5, {L"0010", L"1010", L"2000", L"2010", L"2020", L"2101", L"2310"}},
        {DeviceType::k4TA5, {L"0000", L"1000", L"2000", L"2112", L"2220", L"2300"}},
    };
    for (const auto& [device, types] : typeWords) {
        for (const std::wstring_view value : valueWords) {
            SCOPED_TRACE("word \"" + Platform::ToUtf8(value) + "\", device " + std::to_string(device));
            std::string bytes;
            for (const std::wstring_view type : types) {
                // Every value field of the record takes the same word, so every value is read from
                // it.
                const std::wstring record = Record({type, L"N", L"C", value, value, value, value, value, value});
                // The record is cut to the chosen parser's length, so only the fields that parser
                // reads are in the file.
                const std::size_t length =
                    device == DeviceType::k3TA5 ? CParser3TA5::kRecordLength : CParser4TA5::kRecordLength;
                bytes += ToCp1251(record.substr(0, length)) + "\r\n";
            }
            CCheckedHost host;
            Imported(host, bytes, device);
            EXPECT_THAT(host.Faults(), IsEmpty());
            EXPECT_THAT(host.Messages(), IsEmpty());
            // Each passes on an empty list as well, so this holds whether or not such records send
            // values.
            EXPECT_THAT(host.Values(), Each(0.0));
        }
    }
}

// The driver does not check which instrument wrote a file: the chosen one's
// record length cuts every line.
TEST(HostileFiles, AFileOfOneInstrumentImportsAsTheOtherCutByTheChosenLength)
{
    CCheckedHost as3TA5;
    // Each 108-character 4TA5 line is cut by the 3TA5 length into an 84-character and a
    // 24-character record, and both are recognised.
    Imported(as3TA5, ToCp1251(Text(Records4TA5())), DeviceType::k3TA5);
    EXPECT_THAT(as3TA5.Faults(), IsEmpty());
    EXPECT_EQ(as3TA5.Records(), 2 * Records4TA5().size()); // 84 and 24 characters
    EXPECT_THAT(as3TA5.Messages(), IsEmpty());

    CCheckedHost as4TA5;
    // The 3TA5 lines are shorter than the 4TA5 record length, so each stays one record.
    Imported(as4TA5, ToCp1251(Text(Records3TA5())), DeviceType::k4TA5);
    EXPECT_THAT(as4TA5.Faults(), IsEmpty());
    EXPECT_EQ(as4TA5.Records(), Records3TA5().size());
    EXPECT_THAT(as4TA5.Messages(), IsEmpty());
}

} // namespace
