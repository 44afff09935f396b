// The instrument that reads each file: detected when --device names none,
// stated in every format, and never a wrong reading in silence: a file that
// does not point clearly to the instrument chosen is warned of, with the
// evidence.
#include "tests/cli/CsvReader.h"
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using testing::HasSubstr;

namespace {

const std::string kSite = TA5_EXAMPLES_DIR "/site-3ta5.txt";
const std::string kTraverse = TA5_EXAMPLES_DIR "/traverse-4ta5.rsv";

// Records as the instruments write them: each word right-aligned in 12
// characters.
const std::string kJob = RecordBytes({L"0010", L"ST1", L"", L"120523", L"B1", L"2153015", L"1452"});
const std::string kPolar = RecordBytes({L"2010", L"101", L"", L"123456", L"0451530", L"0893045", L"1700"});
const std::string kFull4TA5 =
    RecordBytes({L"2310", L"102", L"", L"123400", L"123500", L"1801530", L"0901500", L"12345", L"1600"});

TEST(Device, DetectedForEachFileWithoutASetting)
{
    const CTa5Import program;

    const RunResult csv = program.Run({"--format", "csv", kSite, kTraverse});
    const RunResult json = program.Run({"--device", "auto", "--format", "json", kTraverse});
    const RunResult table = program.Run({kTraverse});

    EXPECT_EQ(csv.status, 0);
    const std::vector<CsvRecord> rows = ReadCsv(csv.out);
    EXPECT_EQ(rows.at(1).at(1), "3TA5");
    EXPECT_EQ(rows.back().at(1), "4TA5");
    EXPECT_THAT(csv.err, testing::Not(HasSubstr("file (")));
    EXPECT_EQ(nlohmann::json::parse(json.out)[0]["device"], "4TA5");
    EXPECT_THAT(table.out, HasSubstr("File: " + kTraverse + " (4TA5)\n"));
}

// The instrument the user names reads the file, with no trial import; a line
// only a 4TA5 record fills is still warned of in a file read as the 3TA5.
TEST(Device, TheNamedInstrumentReadsTheFileAndLinesThatDoNotFitAreNamed)
{
    const CTa5Import program;

    const RunResult asThe3TA5 = program.Run({"--device", "3TA5", "--format", "summary", kTraverse});
    const RunResult strict = program.Run({"--device", "3TA5", "--strict", "--format", "summary", kTraverse});
    const RunResult quiet = program.Run({"--device", "3TA5", "--quiet", "--format", "summary", kTraverse});

    EXPECT_EQ(asThe3TA5.status, 0);
    EXPECT_THAT(asThe3TA5.out, HasSubstr("traverse-4ta5.rsv: 3TA5"));
    EXPECT_THAT(asThe3TA5.err, HasSubstr(kTraverse + ": warning: this looks like a 4TA5 file (line 5 has 108 "
                                                     "characters, more than a 3TA5 record holds, and 1 more such "
                                                     "line); read as the 3TA5 as --device asks\n"));
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(quiet.err, "");
}

struct DoubtfulFile {
    const char* name;
    std::string bytes;
    const char* device;  // the instrument the file is read as
    const char* warning; // what the device warning says
};

// Files that once were read as the wrong instrument in silence.
const DoubtfulFile kDoubtfulFiles[] = {
    {"TrailingBlank", kJob + "\r\n" + kPolar + " \r\n", "3TA5", "cannot tell the instrument for certain"},
    {"TrailingTab", kJob + "\r\n" + kPolar + "\t\r\n", "3TA5", "cannot tell the instrument for certain"},
    {"CtrlZAfterTheLastRecord", kJob + "\r\n" + kPolar + "\x1A", "3TA5", "cannot tell the instrument for certain"},
    {"CrCrLf", kJob + "\r\r\n" + kPolar + "\r\r\n", "3TA5", "cannot tell the instrument for certain"},
    {"Short4TA5Observation",
     RecordBytes({L"0000", L"ST1", L"", L"120523", L"B1", L"2153015", L"1452"}) + "\r\n"
         + RecordBytes({L"2300", L"101", L"", L"123456", L"123400", L"1801530", L"0901500"}) + "\r\n",
     "3TA5", "cannot tell the instrument for certain"},
    {"RefusedValue",
     kJob + "\r\n" + RecordBytes({L"2010", L"101", L"", L"123456", L"0457530", L"0893045", L"1700"}) + "\r\n",
     "4TA5", "cannot tell the instrument for certain (read as the 3TA5, 6 values make sense, 1 do not; as the "
             "4TA5, 6 values make sense, 0 do not); read as the 4TA5 which reads fewer values that do not make "
             "sense"},
    {"JobRecordAlone", kJob + "\r\n", "3TA5", "cannot tell the instrument for certain"},
};

class DoubtfulFileTest : public testing::TestWithParam<DoubtfulFile> {};

TEST_P(DoubtfulFileTest, IsWarnedOfWithAndWithoutASetting)
{
    const DoubtfulFile& c = GetParam();
    const CTempFile file(c.bytes);
    const CTempFile settings("DeviceType=0\n", "settings.conf");
    const CTa5Import program;
    const std::string path = file.Path().string();

    const RunResult detected = program.Run({"--format", "summary", path});
    const RunResult saved = program.Run({"--settings", settings.Path().string(), "--format", "summary", path});

    EXPECT_THAT(detected.out, HasSubstr(std::string(": ") + c.device));
    EXPECT_THAT(detected.err, HasSubstr(path + ": warning: " + c.warning));
    EXPECT_THAT(saved.err, HasSubstr("; read as the 3TA5 as the saved setting asks\n"));
}

INSTANTIATE_TEST_SUITE_P(Device, DoubtfulFileTest, testing::ValuesIn(kDoubtfulFiles),
                         [](const testing::TestParamInfo<DoubtfulFile>& info) { return info.param.name; });

// A 4TA5 file whose first lines were trimmed short tells its instrument by a
// full record far down.
TEST(Device, LinesBeyondTheSampleDecide)
{
    std::string bytes;
    for (int i = 0; i < 1500; ++i)
        bytes += kJob + "\r\n";
    bytes += kFull4TA5 + "\r\n";
    const CTempFile file(bytes);
    const CTa5Import program;

    const RunResult result = program.Run({"--format", "summary", file.Path().string()});

    EXPECT_THAT(result.out, HasSubstr(": 4TA5"));
    EXPECT_EQ(result.err, "");
}

// The type word read by the plug-in's rules: a tab before it is trimmed.
TEST(Device, AJobRecordAfterATabIsAJobRecord)
{
    const CTempFile file(std::string("\t").append(RecordBytes({L"0010", L"ST1", L"ОП"}).substr(1)).append("\r\n"));
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", "--format", "csv", file.Path().string()});

    const std::vector<CsvRecord> rows = ReadCsv(result.out);
    EXPECT_EQ(rows.at(1).at(3), "job");
}

// A Ctrl-Z ends the input for the host as for the plug-in: a vast tail after
// it is counted from the file's size, never read.
TEST(Device, ASparseTailAfterCtrlZIsNotRead)
{
    const CTempFile file(kJob + "\r\n" + kPolar + "\r\n\x1A");
    std::filesystem::resize_file(file.Path(), std::filesystem::file_size(file.Path()) + (std::uintmax_t{1} << 40));
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", "--format", "summary", file.Path().string()});

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.err, HasSubstr(": warning: 1099511627776 bytes after a Ctrl-Z byte are ignored"));
    EXPECT_THAT(result.err, testing::Not(HasSubstr("UTF-16")));
}

} // namespace
