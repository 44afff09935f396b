// A file saved as UTF-8 is handed to the plug-in as a code-page copy and
// gives the rows its code-page form gives, with one line saying so; the
// outputs and warnings name the file itself and its own lines. The first
// letters beyond ASCII tell the file's encoding, read as the plug-in reads
// the file, and the copy is left nowhere.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include "platform/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::wstring kJob = Record({L"0010", L"Ст.1", L"", L"150313"}) + L"\r\n";
const std::wstring kPoint = Record({L"2010", L"Пикет", L"", L"5000", L"0100000", L"0900000"}) + L"\r\n";
// 'ä' has no place in code page 1251: the plug-in is given '?' instead.
const std::wstring kForeignPoint = Record({L"2010", L"Pä1", L"", L"5000", L"0100000", L"0900000"}) + L"\r\n";
const std::wstring kReplacedPoint = Record({L"2010", L"P?1", L"", L"5000", L"0100000", L"0900000"}) + L"\r\n";
// kPoint's name in code page 1251, read as UTF-8: five bytes that are not.
const std::wstring kUnreadablePoint = Record({L"2010", L"?????", L"", L"5000", L"0100000", L"0900000"}) + L"\r\n";

const std::string kNote = ": read as UTF-8: the plug-in was given a code-page 1251 copy\n";
// Lines of ASCII alone, more than the 64 KiB that tell the encoding.
const int kAsciiLines = 900;

std::string Utf8(std::wstring_view text)
{
    return Platform::ToUtf8(text);
}

std::wstring Repeated(const std::wstring& text, int count)
{
    std::wstring repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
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
    CTa5Import program;
    const std::filesystem::path temporary = program.UseOwnTemporaryFolder();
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
    EXPECT_EQ(FilesIn(temporary), std::vector<std::string>{});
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
    // The first 8 letters decide: a code-page letter among them keeps the
    // file as it is, one after them is warned of in the copy.
    {"CodePageAmongTheFirstLetters", Utf8(kJob) + ToCp1251(kPoint), {}, Utf8(kJob) + ToCp1251(kPoint), false, ""},
    {"CodePageAfterTheFirstLetters", Utf8(kJob + kPoint + kPoint) + ToCp1251(kPoint), {},
     ToCp1251(kJob + kPoint + kPoint + kUnreadablePoint), true,
     ":4: warning: a byte that is not UTF-8, 0xCF: the plug-in reads \"?\" in its place"},
    // The rest of a line after a zero byte is never read by the plug-in:
    // it neither tells the encoding nor is converted.
    {"BytesAfterAZeroByte", std::string("\0\xC6\xC6\r\n", 5) + Utf8(kJob + kPoint), {},
     std::string("\0\r\n", 3) + ToCp1251(kJob + kPoint), true, ""},
    // Letters beyond the first 64 KiB are not looked at: the file goes as it
    // is, and the host's checks say why and what to do.
    {"Utf8OnlyAfterTheFirst64KiB", Utf8(Repeated(kReplacedPoint, kAsciiLines) + kPoint), {},
     Utf8(Repeated(kReplacedPoint, kAsciiLines) + kPoint), false,
     ":" + std::to_string(kAsciiLines + 1)
         + ": warning: 5 characters of UTF-8, the first \"П\": the file is read as code page 1251 as --encoding auto "
           "judged its first 64 KiB (--encoding utf-8 reads it as UTF-8), its letters will be wrong"},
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
                                                  "is read as code page 1251 as --encoding asks, its letters will "
                                                  "be wrong\n"));
}

TEST(Encoding, StandardInputInUtf8IsConvertedToo)
{
    const CTempFile expected(ToCp1251(kJob + kPoint));
    CTa5Import program;
    const std::filesystem::path temporary = program.UseOwnTemporaryFolder();

    const Reading reading = Read(program, "-", {}, Utf8(kJob + kPoint));
    const Reading codePage = Read(program, expected.Path().string(), {});

    EXPECT_EQ(reading.run.err, "-" + kNote);
    EXPECT_EQ(reading.report["file"], "-");
    EXPECT_EQ(reading.report["rows"], codePage.report["rows"]);
    EXPECT_EQ(FilesIn(temporary), std::vector<std::string>{});
}

// The telling and the copy end at a Ctrl-Z, as the plug-in's reading does: a
// vast tail after it is never read, and is still counted.
TEST(Encoding, ASparseTailAfterCtrlZIsNeitherReadNorCopied)
{
    const CTempFile file(Utf8(kJob + kPoint) + "\x1A" + "tail");
    std::filesystem::resize_file(file.Path(), std::filesystem::file_size(file.Path()) + (std::uintmax_t{1} << 40));
    const CTempFile expected(ToCp1251(kJob + kPoint));
    const CTa5Import program;
    const std::string path = file.Path().string();

    const Reading reading = Read(program, path, {});
    const Reading codePage = Read(program, expected.Path().string(), {});

    EXPECT_EQ(reading.run.status, 0);
    EXPECT_EQ(reading.report["encoding"], "utf-8");
    EXPECT_EQ(reading.report["rows"], codePage.report["rows"]);
    EXPECT_THAT(reading.run.err, HasSubstr(path + ":3: warning: 1099511627780 bytes after a Ctrl-Z byte are ignored\n"));
}

// The bytes the program read from the file, as strace saw its read calls.
std::uintmax_t BytesReadFrom(const std::string& trace, const std::filesystem::path& file)
{
    const std::regex read("read\\(\\d+<" + std::filesystem::canonical(file).string() + ">,.*\\) = (\\d+)$");
    std::uintmax_t bytes = 0;
    std::smatch match;
    for (const std::string& line : Lines(trace))
        if (std::regex_search(line, match, read))
            bytes += std::stoull(match[1]);
    return bytes;
}

struct ReadOnceCase {
    const char* name;
    std::wstring line;
};

class ReadOnceTest : public testing::TestWithParam<ReadOnceCase> {};

// A code-page file is told by its first bytes: the host reads it once, for
// its checks, and at most its first 64 KiB more; the plug-in maps it.
TEST_P(ReadOnceTest, TheHostReadsACodePageFileOnce)
{
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here";
    const CTempFile file(ToCp1251(Repeated(GetParam().line, 3000)));
    const CTa5Import program;
    const std::string trace = (program.Folder() / "trace").string();

    // LeakSanitizer cannot run under ptrace.
    const RunResult result = program.Run({"-c", "ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 exec strace -f -y -e "
                                                "trace=read -o " + trace + " " + TA5_IMPORT_PATH
                                                    + " --device 3TA5 --format summary " + file.Path().string()},
                                         "", "bash");

    ASSERT_EQ(result.status, 0) << result.err;
    const std::uintmax_t size = std::filesystem::file_size(file.Path());
    const std::uintmax_t read = BytesReadFrom(CTa5Import::ReadFile(trace), file.Path());
    EXPECT_GE(read, size);
    EXPECT_LE(read, size + (64 << 10));
}

INSTANTIATE_TEST_SUITE_P(Encoding, ReadOnceTest,
                         testing::Values(ReadOnceCase{"Cyrillic", kPoint}, ReadOnceCase{"Ascii", kReplacedPoint}),
                         [](const testing::TestParamInfo<ReadOnceCase>& info) { return info.param.name; });

} // namespace
