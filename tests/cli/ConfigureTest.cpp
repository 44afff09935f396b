// ta5-import configure, driven through standard input: the plug-in's page,
// a refused choice asked again, the saved setting used by later imports;
// input that is no user's answers, and the settings file replaced whole.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include <sys/wait.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

class ConfigureTest : public testing::Test {
protected:
    ConfigureTest() { std::filesystem::create_directories(m_program.ConfigFolder() / "ta5-import"); }

    // The settings file that an import without --settings reads.
    std::string SettingsPath() const { return (m_program.ConfigFolder() / "ta5-import" / "settings.conf").string(); }

    RunResult Configure(const std::string& input) const
    {
        return m_program.Run({"configure", "--settings", SettingsPath()}, input);
    }

    // One 108-character line, its last word not blank: one record for the
    // 4TA5, two for the 3TA5.
    std::string RecordsImported() const
    {
        const CTempFile line(RecordBytes({L"1000", L"ST", L"", L"1", L"2", L"3", L"", L"", L"9"}) + "\r\n");
        const RunResult result =
            m_program.Run({"--format", "summary", line.Path().string()});
        return result.out.substr(result.out.find("records"), 9);
    }

    CTa5Import m_program;
};

TEST_F(ConfigureTest, ShowsThePageAndSavesTheChoice)
{
    const RunResult result = Configure("7\n4ta5\n");

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("Выбор типа прибора\n"
                                      "Тип прибора:\n"
                                      "    0  3TA5\n"
                                      "    1  4TA5\n"
                                      "Choose by number or name (Enter keeps detecting each file's instrument): "));
    EXPECT_THAT(result.err, HasSubstr("'7' is not on the list: choose one of 0 (3TA5), 1 (4TA5)"));
    EXPECT_EQ(CTa5Import::ReadFile(SettingsPath()), "DeviceType=1\n");
    EXPECT_EQ(RecordsImported(), "records 1");
}

TEST_F(ConfigureTest, EndOfInputLeavesTheSettingUnchanged)
{
    ASSERT_EQ(Configure("1\n").status, 0);

    const RunResult result = Configure("3TA5x\n");

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr("    0  3TA5\n  * 1  4TA5\n"));
    EXPECT_THAT(result.err, HasSubstr("the settings are unchanged"));
    EXPECT_EQ(CTa5Import::ReadFile(SettingsPath()), "DeviceType=1\n");
    EXPECT_EQ(RecordsImported(), "records 1");
}

// Where no instrument is saved, Enter saves nothing: the 108-character line
// goes on being detected as the 4TA5's.
TEST_F(ConfigureTest, EmptyAnswerWithoutASavedSettingSavesNothing)
{
    for (const char* answer : {"\n", " \r\n"}) {
        SCOPED_TRACE(testing::PrintToString(answer));
        const RunResult result = Configure(answer);

        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.out, HasSubstr("Nothing saved: each file's instrument goes on being detected\n"));
        EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
        EXPECT_EQ(RecordsImported(), "records 1");
    }
}

// The page of a saved setting marks it, keeps it on Enter and names the way
// back to detection.
TEST_F(ConfigureTest, EmptyAnswerKeepsTheSavedChoice)
{
    CTa5Import::WriteFile(SettingsPath(), "DeviceType=0\n");

    const RunResult result = Configure("\n");

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("('ta5-import configure --reset' goes back to detecting each file's "
                                      "instrument)\nТип прибора:\n  * 0  3TA5\n"));
    EXPECT_THAT(result.out, HasSubstr("(Enter keeps 3TA5): "));
    EXPECT_EQ(CTa5Import::ReadFile(SettingsPath()), "DeviceType=0\n");
    EXPECT_EQ(RecordsImported(), "records 2");
}

TEST_F(ConfigureTest, ResetRemovesTheInstrumentAndKeepsTheOtherKeys)
{
    CTa5Import::WriteFile(SettingsPath(), "Colour=3\nDeviceType=0\n");

    const RunResult result = m_program.Run({"configure", "--reset", "--settings", SettingsPath()});

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("each file's instrument is detected from now on\n"));
    EXPECT_EQ(CTa5Import::ReadFile(SettingsPath()), "Colour=3\n");
    EXPECT_EQ(RecordsImported(), "records 1");
}

TEST_F(ConfigureTest, HelpNamesTheWayBackToDetection)
{
    EXPECT_THAT(m_program.Run({"--help"}).out, HasSubstr("(--reset: detect each file's\n"
                                                         "                              instrument again)"));
    EXPECT_THAT(m_program.Run({"configure", "--help"}).out,
                HasSubstr("--reset                     remove the saved instrument: each file's\n"
                          "                              instrument is detected from then on\n"));
}

// Nothing to remove: said, and the file neither written (its spacing would
// not survive a rewrite) nor created.
TEST_F(ConfigureTest, ResetWithoutASavedInstrumentWritesNothing)
{
    const std::string unsaved = (m_program.Folder() / "unsaved.conf").string();
    CTa5Import::WriteFile(unsaved, "Colour = 3\n");
    for (const std::string& settings : {unsaved, SettingsPath()}) {
        SCOPED_TRACE(settings);
        const RunResult result = m_program.Run({"--settings", settings, "configure", "--reset"});

        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.out, HasSubstr("No instrument is saved in " + settings
                                          + ": each file's instrument is detected already\n"));
    }
    EXPECT_EQ(CTa5Import::ReadFile(unsaved), "Colour = 3\n");
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

// Without --settings the file lies in the user's configuration folder, and
// imports without --device read it from there; --device overrides it.
TEST(Configure, SavesInTheConfigurationFolder)
{
    const CTa5Import program;
    const CTempFile line(RecordBytes({L"1000", L"ST", L"", L"1", L"2", L"3", L"", L"", L"9"}) + "\r\n");

    ASSERT_EQ(program.Run({"configure"}, "4TA5\n").status, 0);
    const RunResult saved = program.Run({"--format", "summary", line.Path().string()});
    const RunResult overridden = program.Run({"--device", "3TA5", "--format", "summary", line.Path().string()});

    EXPECT_EQ(CTa5Import::ReadFile(program.ConfigFolder() / "ta5-import" / "settings.conf"), "DeviceType=1\n");
    EXPECT_THAT(saved.out, HasSubstr("records 1"));
    EXPECT_THAT(overridden.out, HasSubstr("records 2"));
}

// An answer too long to be one ends the page: endless input ends the run.
TEST_F(ConfigureTest, EndlessInputEndsWithAMessage)
{
    const RunResult result = m_program.RunWithInputFrom({"configure", "--settings", SettingsPath()}, "/dev/zero");

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("an answer longer than 256 bytes"));
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

// The arrow keys reach a terminal's line as escape sequences: they choose
// nothing, and no message sends them back to the terminal raw; nor any other
// control character typed.
TEST_F(ConfigureTest, ArrowKeysAndControlCharactersAreNeverShownRaw)
{
    const RunResult result = Configure("\x1b[B\n4\x01\n\x1b[A1\n");

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.err, HasSubstr("keys such as the arrows do not choose: type one of 0 (3TA5), 1 (4TA5)\n"));
    EXPECT_THAT(result.err, HasSubstr("'4\\x01' is not on the list"));
    EXPECT_EQ((result.out + result.err).find_first_of("\x1b\x01"), std::string::npos);
    EXPECT_EQ(CTa5Import::ReadFile(SettingsPath()), "DeviceType=1\n");
}

TEST_F(ConfigureTest, EndlessRefusedAnswersEndTheRun)
{
    std::string answers;
    for (int i = 0; i < 1000; ++i)
        answers += "7\n";

    const RunResult result = Configure(answers);

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("100 answers in a row named no choice"));
}

// A settings file that is a link stays one: the file it leads to is
// replaced. A file of the old fixed temporary name is left alone.
TEST_F(ConfigureTest, ReplacesTheFileALinkLeadsTo)
{
    const std::filesystem::path target = m_program.Folder() / "real" / "target.conf";
    const std::filesystem::path bystander = m_program.Folder() / "bystander";
    std::filesystem::create_directories(target.parent_path());
    CTa5Import::WriteFile(target, "DeviceType=0\n");
    CTa5Import::WriteFile(bystander, "untouched\n");
    std::filesystem::create_symlink("../../real/target.conf", SettingsPath()); // relative to its folder
    std::filesystem::create_symlink(bystander, SettingsPath() + ".new");

    const RunResult result = Configure("1\n");

    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(SettingsPath()));
    EXPECT_EQ(CTa5Import::ReadFile(target), "DeviceType=1\n");
    EXPECT_EQ(CTa5Import::ReadFile(bystander), "untouched\n");
}

// A file that cannot be written: the reason, and nothing left behind.
TEST_F(ConfigureTest, AFailedWriteGivesTheReason)
{
    std::filesystem::create_symlink(m_program.Folder() / "missing" / "settings.conf", SettingsPath());

    const RunResult result = Configure("1\n");

    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("cannot write the settings file " + SettingsPath() + ": No such file"));
}

// A writer: a shell that runs configure five times, choosing the device.
pid_t StartWriter(const std::string& settings, int device)
{
    const std::string command = "for run in 1 2 3 4 5; do echo " + std::to_string(device) + " | '" TA5_IMPORT_PATH
                                "' configure --settings '" + settings + "' >/dev/null 2>&1 || exit 1; done";
    const pid_t writer = fork();
    if (writer == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return writer;
}

// Writers side by side each leave a whole file, and a reader polling it
// meanwhile never finds it empty or partly written.
TEST_F(ConfigureTest, ConcurrentRunsNeverShowAPartialFile)
{
    constexpr int kWriters = 8;
    constexpr int kMaxReads = 1000000;
    CTa5Import::WriteFile(SettingsPath(), "DeviceType=0\n");
    std::set<pid_t> running;
    for (int i = 0; i < kWriters; ++i)
        running.insert(StartWriter(SettingsPath(), i % 2));

    std::set<std::string> seen;
    int failures = 0;
    for (int reads = 0; !running.empty() && reads < kMaxReads; ++reads) {
        seen.insert(CTa5Import::ReadFile(SettingsPath()));
        int status = 0;
        for (auto writer = running.begin(); writer != running.end();) {
            const bool ended = waitpid(*writer, &status, WNOHANG) == *writer;
            failures += ended && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            writer = ended ? running.erase(writer) : std::next(writer);
        }
    }

    ASSERT_TRUE(running.empty()) << "the writers outlasted the reader";
    EXPECT_EQ(failures, 0);
    seen.insert(CTa5Import::ReadFile(SettingsPath()));
    for (const std::string& contents : seen)
        EXPECT_TRUE(contents == "DeviceType=0\n" || contents == "DeviceType=1\n") << contents;
}

} // namespace
