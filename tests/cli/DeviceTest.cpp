// The instrument that reads each file: detected when no setting names one,
// stated in every format, and a warning with the evidence when the chosen
// one does not fit the file.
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

TEST(Device, DetectedForEachFileWithoutASetting)
{
    const CTa5Import program;

    const RunResult csv = program.Run({"--format", "csv", kSite, kTraverse});
    const RunResult json = program.Run({"--device", "auto", "--format", "json", kTraverse});
    const RunResult table = program.Run({kTraverse});

    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");
    const std::vector<CsvRecord> rows = ReadCsv(csv.out);
    EXPECT_EQ(rows.at(1).at(1), "3TA5");
    EXPECT_EQ(rows.back().at(1), "4TA5");
    EXPECT_EQ(nlohmann::json::parse(json.out)[0]["device"], "4TA5");
    EXPECT_THAT(table.out, HasSubstr("File: " + kTraverse + " (4TA5)\n"));
}

// The instrument the user names reads the file, whatever it looks like; the
// warning says what the file looks like and why.
TEST(Device, TheWrongInstrumentIsNamedWithTheEvidence)
{
    const CTa5Import program;

    const RunResult asThe4TA5 = program.Run({"--device", "4TA5", "--format", "summary", kSite});
    const RunResult asThe3TA5 = program.Run({"--device", "3TA5", "--format", "summary", kTraverse});
    const RunResult strict = program.Run({"--device", "4TA5", "--strict", "--format", "summary", kSite});
    const RunResult quiet = program.Run({"--device", "4TA5", "--quiet", "--format", "summary", kSite});

    EXPECT_EQ(asThe4TA5.status, 0);
    EXPECT_THAT(asThe4TA5.out, HasSubstr("site-3ta5.txt: 4TA5, records 11"));
    EXPECT_THAT(asThe4TA5.err, HasSubstr(kSite + ": warning: this looks like a 3TA5 file (read as the 3TA5, "));
    EXPECT_THAT(asThe4TA5.err, HasSubstr("); read as the 4TA5 as --device asks\n"));
    EXPECT_THAT(asThe3TA5.err, HasSubstr(kTraverse + ": warning: this looks like a 4TA5 file (lines of 108 "
                                                     "characters); read as the 3TA5 as --device asks\n"));
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(quiet.err, "");
}

// A file whose lines make sense to neither instrument is read as the saved
// one, and the warning says so.
TEST(Device, AFileThatCannotBeToldFallsBackToTheSetting)
{
    const CTa5Import program;
    const CTempFile settings("DeviceType=1\n", "settings.conf");
    const CTempFile unknown("neither instrument's\r\n");

    const RunResult result = program.Run(
        {"--device", "auto", "--settings", settings.Path().string(), "--format", "summary", unknown.Path().string()});

    EXPECT_THAT(result.out, HasSubstr(": 4TA5, records 1"));
    EXPECT_THAT(result.err, HasSubstr(": warning: cannot tell the instrument (read as the 3TA5, 0 values make sense, "
                                      "1 do not; as the 4TA5, 0 values make sense, 1 do not); read as the 4TA5\n"));
}

} // namespace
