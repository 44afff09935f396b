// -o writes the output to a file, never replacing one without --force, never
// anything but a regular file that is none of the inputs, and never leaving
// a temporary file behind; "-" and a named pipe are read through a copy that
// is complete or reported.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

const std::string kJob = RecordBytes({L"0010", L"ST1", L"", L"150313"}) + "\r\n";

// A file of many records, far more than one block of a copy.
std::string ManyRecords(int count)
{
    std::string bytes = kJob;
    for (int i = 0; i < count; ++i)
        bytes += RecordBytes({L"2000", L"P" + std::to_wstring(i), L"", L"", L"", L"", L""}) + "\r\n";
    return bytes;
}

TEST(InputOutput, OutputFileIsReplacedOnlyWithForce)
{
    const CTempFile data(kJob);
    CTa5Import program;
    program.SetLineWidth(200); // the summary of a file in the temporary folder on one line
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

// What -o refuses even with --force: anything but a regular file or a new
// name, and one of the inputs. Nothing is changed, nothing is left behind.
struct RefusedTarget {
    const char* name;
    const char* message;
};

class RefusedTargetTest : public testing::TestWithParam<RefusedTarget> {};

TEST_P(RefusedTargetTest, IsLeftAsItWas)
{
    const CTa5Import program;
    const std::filesystem::path folder = program.Folder() / "results";
    std::filesystem::create_directories(folder);
    const std::filesystem::path data = folder / "data.txt";
    CTa5Import::WriteFile(data, kJob);
    CTa5Import::WriteFile(folder / "real.txt", "kept\n");
    const std::string name = GetParam().name;
    std::filesystem::path target = folder / "target";
    if (name == "Folder")
        std::filesystem::create_directory(target);
    else if (name == "LinkToAFile")
        std::filesystem::create_symlink("real.txt", target);
    else if (name == "DanglingLink")
        std::filesystem::create_symlink("nowhere.txt", target);
    else if (name == "NamedPipe")
        mkfifo(target.c_str(), 0600);
    else
        target = data;
    const auto files = FilesIn(folder);
    const auto type = std::filesystem::symlink_status(target).type();

    const RunResult result = program.Run({"--device", "3TA5", "-o", target.string(), "--force", data.string()});

    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr(target.string() + GetParam().message));
    EXPECT_EQ(FilesIn(folder), files);
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), type);
    EXPECT_EQ(CTa5Import::ReadFile(folder / "real.txt"), "kept\n");
    EXPECT_EQ(CTa5Import::ReadFile(data), kJob);
}

const RefusedTarget kRefusedTargets[] = {
    {"Folder", " is not a regular file"},
    {"LinkToAFile", " is not a regular file"},
    {"DanglingLink", " is not a regular file"},
    {"NamedPipe", " is not a regular file"},
    {"AnInput", " is one of the input files"},
};

INSTANTIATE_TEST_SUITE_P(InputOutput, RefusedTargetTest, testing::ValuesIn(kRefusedTargets),
                         [](const testing::TestParamInfo<RefusedTarget>& info) { return info.param.name; });

// A file --force replaces keeps its permissions and, where root runs the
// program, its owner.
TEST(InputOutput, ReplacedFileKeepsItsPermissionsAndOwner)
{
    const CTempFile data(kJob);
    const CTa5Import program;
    const std::filesystem::path output = program.Folder() / "rows.txt";
    CTa5Import::WriteFile(output, "old\n");
    chmod(output.c_str(), 0640);
    const uid_t owner = geteuid() == 0 ? 65534 : geteuid();
    ASSERT_EQ(chown(output.c_str(), owner, static_cast<gid_t>(-1)), 0);

    const RunResult result = program.Run({"--device", "3TA5", "-o", output.string(), "--force", data.Path().string()});

    struct stat status {};
    ASSERT_EQ(stat(output.c_str(), &status), 0);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_NE(CTa5Import::ReadFile(output), "old\n");
}

// The temporary file's name does not grow with the output's: any name the
// file system takes will do.
TEST(InputOutput, TheLongestNameIsWritten)
{
    const CTempFile data(kJob);
    const CTa5Import program;
    const std::filesystem::path output = program.Folder() / std::string(255, 'o');

    const RunResult result = program.Run({"--device", "3TA5", "-o", output.string(), data.Path().string()});

    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(output));
}

// A failure of any step that gives the output its name is reported with the
// system's reason and exit status 1; the old file stays as it was and no
// temporary file is left. The failures come from a library preloaded into
// the program.
struct FailingStep {
    const char* call;
    bool force;
};

class FailingStepTest : public testing::TestWithParam<FailingStep> {};

TEST_P(FailingStepTest, IsReportedAndLosesNothing)
{
    const CTempFile data(kJob);
    const CTa5Import program;
    const std::filesystem::path folder = program.Folder() / "results";
    std::filesystem::create_directories(folder);
    const std::string output = (folder / "rows.txt").string();
    if (GetParam().force)
        CTa5Import::WriteFile(output, "kept\n");
    std::vector<std::string> arguments = {"LD_PRELOAD=" FAILING_CALL_PATH, std::string("TA5_FAIL_CALL=") + GetParam().call,
                                          // A sanitized program would refuse a library loaded before its runtime.
                                          "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0", TA5_IMPORT_PATH,
                                          "--device", "3TA5", "-o", output, data.Path().string()};
    if (GetParam().force)
        arguments.push_back("--force");

    const RunResult result = program.Run(arguments, "", "env");

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("cannot write " + output + ": Input/output error\n"));
    EXPECT_EQ(FilesIn(folder), GetParam().force ? std::vector<std::string>{"rows.txt"} : std::vector<std::string>{});
    if (GetParam().force) {
        EXPECT_EQ(CTa5Import::ReadFile(output), "kept\n");
    }
}

const FailingStep kFailingSteps[] = {{"fsync", false}, {"fsync", true}, {"renameat2", false}, {"rename", true}};

INSTANTIATE_TEST_SUITE_P(InputOutput, FailingStepTest, testing::ValuesIn(kFailingSteps),
                         [](const testing::TestParamInfo<FailingStep>& info) {
                             return std::string(info.param.call) + (info.param.force ? "Force" : "");
                         });

// With standard error closed, the -o file takes nothing meant for it.
TEST(InputOutput, AClosedStandardErrorSendsNothingToTheOutputFile)
{
    const std::string site = TA5_EXAMPLES_DIR "/site-3ta5.txt";
    const CTa5Import program;
    const std::string output = (program.Folder() / "out.txt").string();
    const std::string run = std::string(TA5_IMPORT_PATH) + " --device 4TA5 -o " + output + " " + site;

    const RunResult closed = program.Run({"-c", run + " 2>&-"}, "", "sh");
    const std::string written = CTa5Import::ReadFile(output);
    const RunResult shown = program.Run({"--device", "4TA5", site});

    EXPECT_EQ(closed.status, 0);
    EXPECT_THAT(shown.err, HasSubstr("warning"));
    EXPECT_EQ(written, shown.out);
}

TEST(InputOutput, DashReadsStandardInput)
{
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", "--format", "summary", "-"}, kJob + RecordBytes({L"2010", L"P1"}) + "\r\n");

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "-: 3TA5, records 2, jobs 1, stations 0, points 1, unrecognised 0\n");
}

// A named pipe is read once, into a copy that the host's checks and the
// plug-in both read: every record arrives.
TEST(InputOutput, ANamedPipeIsReadWhole)
{
    const CTa5Import program;
    const std::string file = (program.Folder() / "many.txt").string();
    CTa5Import::WriteFile(file, ManyRecords(3000));
    const std::string run = "TMPDIR=" + program.Folder().string() + "/tmp exec " + TA5_IMPORT_PATH
                            + " --device 3TA5 --format summary <(cat " + file + ")";
    std::filesystem::create_directory(program.Folder() / "tmp");

    const RunResult result = program.Run({"-c", run}, "", "bash");

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr(": 3TA5, records 3001, jobs 1, stations 0, points 3000, unrecognised 0\n"));
    EXPECT_EQ(FilesIn(program.Folder() / "tmp"), std::vector<std::string>{});
}

// Standard input that cannot be read, or copied, whole is reported with the
// system's reason and exit status 1, even without --strict: none of it is
// imported and no copy is left.
struct BrokenInput {
    const char* name;
    const char* setup; // shell text before the program; {tmp} stands for the temporary folder
    const char* redirection;
    const char* message;
};

class BrokenInputTest : public testing::TestWithParam<BrokenInput> {};

TEST_P(BrokenInputTest, IsReportedNeverImported)
{
    const CTa5Import program;
    const std::filesystem::path temporary = program.Folder() / "tmp";
    std::filesystem::create_directory(temporary);
    CTa5Import::WriteFile(program.Folder() / "many.txt", ManyRecords(3000));
    const auto withFolder = [&](std::string text) {
        if (const std::size_t at = text.find("{tmp}"); at != std::string::npos)
            text.replace(at, 5, temporary.string());
        return text;
    };
    const std::string run = "cd " + program.Folder().string() + " && " + withFolder(GetParam().setup) + " exec "
                            + TA5_IMPORT_PATH + " --device 3TA5 --format summary - " + GetParam().redirection;

    const RunResult result = program.Run({"-c", run}, "", "sh");

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr(withFolder(GetParam().message)));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(FilesIn(temporary), std::vector<std::string>{});
}

const BrokenInput kBrokenInputs[] = {
    {"AFolder", "TMPDIR={tmp}", "<tmp", "-: cannot read: Is a directory\n"},
    {"Closed", "TMPDIR={tmp}", "<&-", "-: cannot read: Bad file descriptor\n"},
    {"FileSizeLimit", "ulimit -f 100; TMPDIR={tmp}", "<many.txt", "(TMPDIR): File too large\n"},
    {"MissingTemporaryFolder", "TMPDIR={tmp}/missing", "<many.txt",
     "-: cannot copy it to a temporary file in {tmp}/missing (TMPDIR): No such file or directory\n"},
};

INSTANTIATE_TEST_SUITE_P(InputOutput, BrokenInputTest, testing::ValuesIn(kBrokenInputs),
                         [](const testing::TestParamInfo<BrokenInput>& info) { return info.param.name; });

} // namespace
