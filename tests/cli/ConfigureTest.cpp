// ta5-import configure, driven through standard input: the plug-in's page,
// a refused choice asked again, the saved setting used by later imports.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

class ConfigureTest : public testing::Test {
protected:
    std::string SettingsPath() const { return (m_program.Folder() / "settings.conf").string(); }

    RunResult Configure(const std::string& input) const
    {
        return m_program.Run({"configure", "--settings", SettingsPath()}, input);
    }

    // One 108-character line: one record for the 4TA5, two for the 3TA5.
    std::string RecordsImported() const
    {
        const CTempFile line(RecordBytes({L"1000", L"ST", L"", L"1", L"2", L"3", L"", L"", L""}) + "\r\n");
        const RunResult result =
            m_program.Run({"--settings", SettingsPath(), "--format", "summary", line.Path().string()});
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
                                      "  * 0  3TA5\n"
                                      "    1  4TA5\n"));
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

TEST_F(ConfigureTest, EmptyAnswerKeepsTheCurrentChoice)
{
    const RunResult result = Configure("\n");

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(CTa5Import::ReadFile(SettingsPath()), "DeviceType=0\n");
    EXPECT_EQ(RecordsImported(), "records 2");
}

// Without --settings the file lies in the user's configuration folder, and
// imports without --device read it from there; --device overrides it.
TEST(Configure, SavesInTheConfigurationFolder)
{
    const CTa5Import program;
    const CTempFile line(RecordBytes({L"1000", L"ST", L"", L"1", L"2", L"3", L"", L"", L""}) + "\r\n");

    ASSERT_EQ(program.Run({"configure"}, "4TA5\n").status, 0);
    const RunResult saved = program.Run({"--format", "summary", line.Path().string()});
    const RunResult overridden = program.Run({"--device", "3TA5", "--format", "summary", line.Path().string()});

    EXPECT_EQ(CTa5Import::ReadFile(program.ConfigFolder() / "ta5-import" / "settings.conf"), "DeviceType=1\n");
    EXPECT_THAT(saved.out, HasSubstr("records 1"));
    EXPECT_THAT(overridden.out, HasSubstr("records 2"));
}

} // namespace
