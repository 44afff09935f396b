// Doubtful files imported as the plug-in reads them, with a warning for each
// doubt on standard error: the file, the line, the record, the problem and
// the text; counted in the summary and in JSON; --strict makes them fail the
// run, --quiet hides them.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using testing::HasSubstr;

namespace {

const std::string kJob = RecordBytes({L"0010", L"ST1", L"", L"150313"}) + "\r\n";
// A job record in code page 1251, whose letters beyond ASCII are not UTF-8.
const std::string kCyrillicJob = RecordBytes({L"0010", L"СТ1", L"", L"150313"}) + "\r\n";

std::string Polar(std::wstring_view name, std::wstring_view distance, std::wstring_view angle)
{
    return RecordBytes({L"2010", name, L"", distance, angle, L"0900000"}) + "\r\n";
}

// Lines of count polar records.
std::string Polars(int count)
{
    std::string lines;
    for (int line = 0; line < count; ++line)
        lines += Polar(L"P", L"5000", L"0100000");
    return lines;
}

// The record with its name's "ZZ" replaced by the two bytes of a Cyrillic
// letter in UTF-8.
std::string Utf8Name(std::string record)
{
    return record.replace(record.find("ZZ"), 2, "\xD0\xA1");
}

struct WarningCase {
    const char* name;
    std::string bytes;
    const char* kind;
    std::string warning; // after the path
};

class WarningsTest : public testing::TestWithParam<WarningCase> {};

TEST_P(WarningsTest, NamesTheProblemWhereItIs)
{
    const CTempFile file(GetParam().bytes);
    CTa5Import program;
    program.SetLineWidth(200); // the summary of a file in the temporary folder on one line
    const std::string path = file.Path().string();
    // As the plug-in reads the file itself: a UTF-8 file is not converted.
    const auto run = [&](std::vector<std::string> options) {
        options.insert(options.end(), {"--device", "3TA5", "--encoding", "cp1251", path});
        return program.Run(options);
    };

    const RunResult plain = run({"--format", "json"});
    const RunResult strict = run({"--strict", "--format", "summary"});
    const RunResult quiet = run({"--quiet", "--format", "summary"});
    const RunResult quietStrict = run({"-q", "--strict", "--format", "summary"});

    EXPECT_EQ(plain.status, 0);
    EXPECT_THAT(plain.err, HasSubstr(path + GetParam().warning + "\n"));
    const json report = json::parse(plain.out)[0];
    EXPECT_EQ(report["warning_counts"][GetParam().kind], 1) << report.dump();
    EXPECT_THAT(report["warnings"], testing::Contains(testing::Truly([](const json& warning) {
                    return warning["kind"] == GetParam().kind && warning["message"].is_string();
                })));
    EXPECT_EQ(strict.status, 1);
    EXPECT_THAT(strict.out, HasSubstr(", warnings "));
    if (report["warning_counts"]["unknown_record"] == 1) {
        EXPECT_THAT(strict.out, HasSubstr(", unrecognised 1,"));
    }
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quietStrict.status, 1);
    long long total = 0;
    for (const auto& [kind, count] : report["warning_counts"].items())
        total += count.get<long long>();
    const std::string hidden = total == 1 ? " warning, not shown (--quiet), fails the run (--strict)\n"
                                          : " warnings, not shown (--quiet), fail the run (--strict)\n";
    EXPECT_EQ(quietStrict.err, "ta5-import: " + std::to_string(total) + hidden);
}

const WarningCase kWarningCases[] = {
    {"Minutes", kJob + Polar(L"P1", L"5000", L"0107500"), "refused_value",
     ":2: warning: a horizontal angle the converters refuse: \"0107500\" (record 1)"},
    {"Letter", kJob + Polar(L"P1", L"5O00", L"0100000"), "refused_value",
     ":2: warning: a distance the converters refuse: \"5O00\" (record 1)"},
    {"Angle", kJob + Polar(L"P1", L"5000", L"3700000"), "out_of_range",
     ":2: warning: a horizontal angle outside 0-360°: \"3700000\" (record 1)"},
    {"Distance", kJob + Polar(L"P1", L"-5000", L"0100000"), "out_of_range",
     ":2: warning: a distance below zero: \"-5000\" (record 1)"},
    {"Date", RecordBytes({L"0010", L"ST1", L"", L"310223"}) + "\r\n", "bad_date",
     ":1: warning: a date not in the calendar: \"20230231\" (record 0)"},
    {"NoName", kJob + Polar(L"", L"9999", L"3000000"), "no_name",
     ":2: warning: a record with values but no name: \"        2010                                9999     "
     "3000000     0900000\" (record 1)"},
    {"UnknownType", kJob + RecordBytes({L"7010", L"P1", L"", L"5000"}) + "\r\n", "unknown_record",
     ":2: warning: a record whose type is not recognised: \"        7010          P1                    5000\" "
     "(record 1)"},
    {"Utf8", RecordBytes({L"0010", L"ST1"}) + "\r\n" + Utf8Name(Polar(L"ZZ1", L"5000", L"0100000")), "encoding",
     ":2: warning: 1 characters of UTF-8, the first \"С\": the file is read as code page 1251 as --encoding asks, "
     "its letters will be wrong"},
    {"Bom", "\xEF\xBB\xBF\r\n" + kJob, "encoding",
     ":1: warning: a UTF-8 byte order mark: the file is read as code page 1251 as --encoding asks, its letters "
     "will be wrong"},
    {"CtrlZ", kJob + "\x1A" + Polar(L"P1", L"5000", L"0100000"), "after_ctrl_z",
     ":2: warning: 72 bytes after a Ctrl-Z byte are ignored"},
    {"ZeroByte", kJob + std::string("        2010") + '\0' + "          P1\r\n", "zero_byte",
     ":2: warning: a zero byte: the rest of the line is ignored"},
    // After a line feed and a letter that is not UTF-8, the bytes are searched
    // for zero bytes and a Ctrl-Z alone: their lines are still counted.
    {"ZeroBytesAfterCyrillic",
     kCyrillicJob + Polar(L"P1", L"5000", L"0100000") + std::string("        2010") + '\0' + "    " + '\0'
         + "     P1\r\n",
     "zero_byte", ":3: warning: a zero byte: the rest of the line is ignored"},
    // Lines counted in runs of bytes, among records and among line feeds
    // alone, as many as the count of each run can hold.
    {"ZeroByteFarAfterCyrillic",
     kCyrillicJob + Polars(2000) + std::string(10000, '\n') + std::string("        2010") + '\0' + "     P1\r\n",
     "zero_byte", ":12002: warning: a zero byte: the rest of the line is ignored"},
    {"CtrlZAfterCyrillic",
     kCyrillicJob + Polar(L"P1", L"5000", L"0100000") + "\x1A\r\n\x1A" + Polar(L"P2", L"5000", L"0100000"),
     "after_ctrl_z", ":3: warning: 72 bytes after a Ctrl-Z byte are ignored"},
    {"CutShort", kJob + RecordBytes({L"2010", L"P1", L"", L"5000", L"0100000", L"0900000"}) + "  XY\r\n",
     "cut_short", ":2: warning: a record cut short: its last characters make no whole word and are not read: "
                  "\"  XY\" (record 1)"},
    {"CrOnly", RecordBytes({L"0010", L"ST1"}) + "\r" + RecordBytes({L"0010", L"ST2"}) + "\r", "cr_only",
     ": warning: CR-only line ends: the plug-in reads the file as one line cut into records"},
};

INSTANTIATE_TEST_SUITE_P(Warnings, WarningsTest, testing::ValuesIn(kWarningCases),
                         [](const testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

// A job record's back-sight angle out of range is warned of twice: as the
// job's orientation angle, quoted as the file holds it, and as the angle of
// the back-sight reported at the end of the job, long after its word was
// converted, quoted as the number sent.
TEST(Warnings, AnOrientationAngleAndTheBacksightReportedLater)
{
    const CTempFile file(RecordBytes({L"0010", L"ST1", L"", L"150313", L"B1", L"4153015", L"1452"}) + "\r\n");
    const CTa5Import program;
    const std::string path = file.Path().string();

    const RunResult result = program.Run({"--device", "3TA5", "--format", "summary", path});

    EXPECT_EQ(result.err, path + ":1: warning: an orientation angle outside 0-360°: \"4153015\" (record 0)\n" + path
                              + ":1: warning: a horizontal angle outside 0-360°: \"415.50416666666666\" (record 0)\n");
}

// The host reads the file in blocks of 64 KiB: a record on a line that spans
// two blocks, and one far beyond, are shown with their lines and texts.
TEST(Warnings, GiveLinesAndTextsPastTheFirstBlock)
{
    std::string bytes = kJob; // 50 bytes, then lines of 74: line 886 spans byte 65,536
    for (int line = 2; line <= 2000; ++line)
        bytes += line == 886 ? Polar(L"", L"9999", L"3000000")
                 : line == 2000 ? Polar(L"P", L"5000", L"0107500")
                                : Polar(L"P", L"5000", L"0100000");
    const CTempFile file(bytes);
    const CTa5Import program;
    const std::string path = file.Path().string();

    const RunResult result = program.Run({"--device", "3TA5", "--format", "summary", path});

    EXPECT_EQ(result.err, path + ":886: warning: a record with values but no name: \"        2010                   "
                                 "             9999     3000000     0900000\" (record 885)\n"
                              + path + ":2000: warning: a horizontal angle the converters refuse: \"0107500\" (record 1999)\n");
}

struct RefusedFieldCase {
    const char* name;
    const char* device;
    std::string record; // after a job record
    std::string field;  // as the warning names it
    std::string quoted;
};

class RefusedFieldTest : public testing::TestWithParam<RefusedFieldCase> {};

// A refused value reaches no setter: its field is told by its word's place in
// the record, on either instrument and in every layout.
TEST_P(RefusedFieldTest, NamesTheFieldOfTheWord)
{
    const RefusedFieldCase& given = GetParam();
    const CTempFile file(kJob + given.record + "\r\n");
    const CTa5Import program;
    const std::string path = file.Path().string();

    const RunResult result = program.Run({"--device", given.device, "--format", "summary", path});

    EXPECT_EQ(result.err,
              path + ":2: warning: " + given.field + " the converters refuse: \"" + given.quoted + "\" (record 1)\n");
}

const RefusedFieldCase kRefusedFieldCases[] = {
    {"StationHeight", "3TA5", RecordBytes({L"1010", L"S1", L"", L"100", L"200", L"300", L"1O0"}), "a height", "1O0"},
    {"TargetHeight", "3TA5", RecordBytes({L"2010", L"P1", L"", L"100", L"0100000", L"0900000", L"1O0"}), "a height",
     "1O0"},
    {"Y", "3TA5", RecordBytes({L"2110", L"P1", L"", L"100", L"2O0", L"300", L"150"}), "a Y", "2O0"},
    {"DistanceB", "3TA5", RecordBytes({L"2310", L"P1", L"", L"100", L"0100000", L"0900000", L"2O0"}), "a distance B",
     "2O0"},
    // The refused angle has the digits of the distance before it.
    {"AngleLikeTheDistance", "3TA5", RecordBytes({L"2010", L"P1", L"", L"107500", L"0107500", L"0900000"}),
     "a horizontal angle", "0107500"},
    {"X", "4TA5", RecordBytes({L"2210", L"P1", L"", L"1O0", L"200", L"300", L"0100000", L"0900000", L"500"}), "an X",
     "1O0"},
    {"DistanceA", "4TA5", RecordBytes({L"2310", L"P1", L"", L"1O0", L"200", L"0100000", L"0900000", L"500", L"150"}),
     "a distance A", "1O0"},
    {"Distance4TA5", "4TA5", RecordBytes({L"2110", L"P1", L"", L"0100000", L"0900000", L"5O0", L"150"}), "a distance",
     "5O0"},
};

INSTANTIATE_TEST_SUITE_P(Warnings, RefusedFieldTest, testing::ValuesIn(kRefusedFieldCases),
                         [](const testing::TestParamInfo<RefusedFieldCase>& info) { return info.param.name; });

// After the first few of a kind, the rest are counted, not shown.
TEST(Warnings, AreCappedForEachKind)
{
    std::string bytes = kJob;
    for (int i = 0; i < 8; ++i)
        bytes += Polar(L"P", L"5000", L"0107500");
    const CTempFile file(bytes);
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", "--format", "json", file.Path().string()});

    const json report = json::parse(result.out)[0];
    EXPECT_EQ(report["warning_counts"]["refused_value"], 8);
    EXPECT_EQ(report["warnings"].size(), 5u);
    EXPECT_THAT(result.err, HasSubstr(": warning: 3 more warnings about values the converters refuse not shown\n"));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 6);
}

} // namespace
