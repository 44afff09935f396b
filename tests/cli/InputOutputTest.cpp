// -o writes the output to a file, never replacing one without --force and
// never leaving a temporary file behind; "-" reads standard input.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

const std::string kJob = RecordBytes({L"0010", L"ST1", L"", L"150313"}) + "\r\n";

std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(InputOutput, OutputFileIsReplacedOnlyWithForce)
{
    const CTempFile data(kJob);
    const CTa5Import program;
    const std::filesystem::path folder = program.Folder() / "results";
    std::filesystem::create_directories(folder);
    const std::string output = (folder / "rows.csv").string();

    const RunResult written = program.Run({"--device", "3TA5", "--format", "summary", "-o", output, data.Path().string()});
    CTa5Import::WriteFile(output, "kept\n");
    const RunResult refused = program.Run({"--device", "3TA5", "-o", output, data.Path().string()});
    const std::string afterRefusal = CTa5Import::ReadFile(output);
    const RunResult forced =
        program.Run({"--device", "3TA5", "--format", "summary", "-o", output, "--force", data.Path().string()});

    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.err, HasSubstr("rows.csv exists: add --force to replace it"));
    EXPECT_EQ(afterRefusal, "kept\n");
    EXPECT_EQ(forced.status, 0);
    EXPECT_EQ(CTa5Import::ReadFile(output), data.Path().string() + ": 3TA5, records 1, jobs 1, stations 0, points 0, unrecognised 0\n");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"rows.csv"});
}

TEST(InputOutput, DashReadsStandardInput)
{
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", "--format", "summary", "-"}, kJob + RecordBytes({L"2010", L"P1"}) + "\r\n");

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "-: 3TA5, records 2, jobs 1, stations 0, points 1, unrecognised 0\n");
}

} // namespace
