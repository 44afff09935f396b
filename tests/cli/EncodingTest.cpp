// A file saved as UTF-8 is handed to the plug-in as a code-page copy and
// gives the rows its code-page form gives, with one line saying so; the
// outputs and warnings name the file itself and its own lines.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include "platform/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::wstring kJob = Record({L"0010", L"Ст.1", L"", L"150313"}) + L"\r\n";
const std::wstring kPoint = Record({L"2010", L"Пикет", L"", L"5000", L"0100000", L"0900000"}) + L"\r\n";
// 'ä' has no place in code page 1251: the plug-in is given '?' instead.
const std::wstring kForeignPoint = Record({L"2010", L"Pä1", L"", L"5000", L"0100000", L"0900000"}) + L"\r\n";
const std::wstring kReplacedPoint = Record({L"2010", L"P?1", L"", L"5000", L"0100000", L"0900000"}) + L"\r\n";

const std::string kNote = ": read as UTF-8: the plug-in was given a code-page 1251 copy\n";

std::string Utf8(std::wstring_view text)
{
    return Platform::ToUtf8(text);
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> options;
    std::string sameRowsAs; // a code-page file
    bool readAsUtf8;
    std::string warning; // after the path; empty for none
};

class EncodingTest : public testing::TestWithParam<EncodingCase> {};

// The rows of a file as JSON gives them, and what it said.
struct Reading {
    RunResult run;
    json report;
};

Reading Read(const CTa5Import& program, const std::string& path, const std::vector<std::string>& options,
             const std::string& input = "")
{
    std::vector<std::string> arguments = {"--device", "3TA5", "--format", "json"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(path);
    Reading reading{program.Run(arguments, input), {}};
    reading.report = json::parse(reading.run.out)[0];
    return reading;
}

TEST_P(EncodingTest, GivesThePluginTheCodePageText)
{
    const EncodingCase& test = GetParam();
    const CTempFile file(test.bytes);
    const CTempFile expected(test.sameRowsAs);
    const CTa5Import program;
    const std::string path = file.Path().string();

    const Reading reading = Read(program, path, test.options);
    const Reading codePage = Read(program, expected.Path().string(), {});

    EXPECT_EQ(reading.run.status, 0);
    EXPECT_EQ(reading.report["file"], path);
    EXPECT_EQ(reading.report["rows"], codePage.report["rows"]);
    EXPECT_EQ(reading.report["encoding"], test.readAsUtf8 ? "utf-8" : "cp1251");
    if (test.readAsUtf8)
        EXPECT_THAT(reading.run.err, HasSubstr(path + kNote));
    else
        EXPECT_THAT(reading.run.err, Not(HasSubstr("read as UTF-8")));
    if (test.warning.empty())
        EXPECT_EQ(reading.report["warning_counts"]["encoding"], 0) << reading.run.err;
    else
        EXPECT_THAT(reading.run.err, HasSubstr(path + test.warning + "\n"));
}

const EncodingCase kEncodingCases[] = {
    {"Utf8", Utf8(kJob + kPoint), {}, ToCp1251(kJob + kPoint), true, ""},
    {"Utf8WithByteOrderMark", "\xEF\xBB\xBF" + Utf8(kJob + kPoint), {}, ToCp1251(kJob + kPoint), true, ""},
    {"Utf8Asked", Utf8(kJob + kPoint), {"--encoding", "UTF-8"}, ToCp1251(kJob + kPoint), true, ""},
    {"CodePageUntouched", ToCp1251(kJob + kPoint), {}, ToCp1251(kJob + kPoint), false, ""},
    {"AsciiUntouched", ToCp1251(kReplacedPoint), {}, ToCp1251(kReplacedPoint), false, ""},
    {"OutsideTheCodePage", Utf8(kJob + kForeignPoint), {}, ToCp1251(kJob + kReplacedPoint), true,
     ":2: warning: a character code page 1251 does not hold, \"ä\": the plug-in reads \"?\" in its place"},
    // A code-page file read as UTF-8 loses its letters, each warned of.
    {"CodePageAskedAsUtf8", ToCp1251(kReplacedPoint + L"Ж\r\n"), {"--encoding", "utf-8"},
     ToCp1251(kReplacedPoint + L"?\r\n"), true,
     ":2: warning: a byte that is not UTF-8, 0xC6: the plug-in reads \"?\" in its place"},
};

INSTANTIATE_TEST_SUITE_P(Encoding, EncodingTest, testing::ValuesIn(kEncodingCases),
                         [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

// As the plug-in reads it, a UTF-8 file's letters are two bytes each: its
// words shift, and only the host's warning tells.
TEST(Encoding, Cp1251HandsTheFileAsItIs)
{
    const CTempFile file(Utf8(kJob + kPoint));
    const CTa5Import program;
    const std::string path = file.Path().string();

    const Reading reading = Read(program, path, {"--encoding", "cp1251"});

    EXPECT_EQ(reading.report["encoding"], "cp1251");
    EXPECT_THAT(reading.run.err, Not(HasSubstr("read as UTF-8")));
    EXPECT_THAT(reading.run.err, HasSubstr(path + ":1: warning: 7 characters of UTF-8, the first \"С\": the file "
                                                  "is read as code page 1251, its letters will be wrong\n"));
}

TEST(Encoding, StandardInputInUtf8IsConvertedToo)
{
    const CTempFile expected(ToCp1251(kJob + kPoint));
    const CTa5Import program;

    const Reading reading = Read(program, "-", {}, Utf8(kJob + kPoint));
    const Reading codePage = Read(program, expected.Path().string(), {});

    EXPECT_EQ(reading.run.err, "-" + kNote);
    EXPECT_EQ(reading.report["file"], "-");
    EXPECT_EQ(reading.report["rows"], codePage.report["rows"]);
}

} // namespace
