// The settings file as ta5-import reads it: a file that cannot be read stops
// the run with the system's reason instead of passing for a missing one, a
// byte-order mark is skipped, an unknown key is warned of, and what a line
// holds is quoted with its control characters escaped.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include <sys/stat.h>
#include <unistd.h>

using testing::HasSubstr;
using testing::Not;

namespace {

class SettingsFileTest : public testing::Test {
protected:
    // The settings file the import uses, in the test's own folder.
    std::filesystem::path Settings() const { return m_program.Folder() / "settings.conf"; }

    RunResult Import(const std::filesystem::path& settings) const
    {
        return m_program.Run({"--settings", settings.string(), "--format", "summary", m_line.Path().string()});
    }

    // Without --settings: the file in the configuration folder.
    RunResult ImportWithSavedSetting() const
    {
        return m_program.Run({"--format", "summary", m_line.Path().string()});
    }

    CTa5Import m_program;
    // One 108-character line: one record for the 4TA5, two for the 3TA5.
    CTempFile m_line{RecordBytes({L"1000", L"ST", L"", L"1", L"2", L"3", L"", L"", L""}) + "\r\n"};
};

struct UnreadableCase {
    const char* name;
    const char* reason;
};

class UnreadableSettingsTest : public SettingsFileTest, public testing::WithParamInterface<UnreadableCase> {
protected:
    // A settings path that cannot be read for the case's reason.
    std::filesystem::path UnreadablePath() const
    {
        const std::string name = GetParam().name;
        const std::filesystem::path folder = m_program.Folder();
        if (name == "LinkLoop") {
            std::filesystem::create_symlink("settings.conf", Settings());
            return Settings();
        }
        if (name == "ThroughAFile") {
            CTa5Import::WriteFile(folder / "file", "");
            return folder / "file" / "settings.conf";
        }
        if (name == "TooLong")
            return folder / std::string(PATH_MAX, 'x');
        if (name == "AFolder") {
            std::filesystem::create_directory(Settings());
            return Settings();
        }
        if (name == "Missing")
            return folder / "missing.conf";
        if (name == "OverSize") {
            CTa5Import::WriteFile(Settings(), "DeviceType=1\n" + std::string(64 * 1024, '\n'));
            return Settings();
        }
        return "/dev/zero";
    }
};

TEST_P(UnreadableSettingsTest, StopsTheRunWithTheReason)
{
    const std::filesystem::path path = UnreadablePath();

    const RunResult result = Import(path);

    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr(path.string()));
    EXPECT_THAT(result.err, HasSubstr(GetParam().reason));
    EXPECT_EQ(result.out, "");
}

const UnreadableCase kUnreadableCases[] = {
    {"LinkLoop", ": Too many levels of symbolic links\n"},
    {"ThroughAFile", ": Not a directory\n"},
    {"TooLong", ": File name too long\n"},
    {"AFolder", ": Is a directory\n"},
    {"Missing", ": No such file or directory\n"}, // named by --settings: no silent "no settings"
    {"OverSize", " is larger than 64 KiB: it is not a settings file\n"},
    {"EndlessDevice", " is larger than 64 KiB: it is not a settings file\n"},
};

INSTANTIATE_TEST_SUITE_P(SettingsFile, UnreadableSettingsTest, testing::ValuesIn(kUnreadableCases),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// The configuration folder itself in the way: a file in its place, or a
// folder the user may not enter (which binds no one running as root).
TEST_F(SettingsFileTest, AConfigurationFolderThatCannotBeEnteredStopsTheRun)
{
    std::filesystem::remove_all(m_program.ConfigFolder());
    CTa5Import::WriteFile(m_program.ConfigFolder(), "");

    const RunResult result = ImportWithSavedSetting();

    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("/ta5-import/settings.conf: Not a directory\n"));
}

TEST_F(SettingsFileTest, AConfigurationFolderWithoutPermissionStopsTheRun)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    std::filesystem::create_directories(m_program.ConfigFolder() / "ta5-import");
    CTa5Import::WriteFile(m_program.ConfigFolder() / "ta5-import" / "settings.conf", "DeviceType=1\n");
    chmod(m_program.ConfigFolder().c_str(), 0);

    const RunResult result = ImportWithSavedSetting();
    chmod(m_program.ConfigFolder().c_str(), 0700);

    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("/ta5-import/settings.conf: Permission denied\n"));
}

TEST_F(SettingsFileTest, AByteOrderMarkIsSkipped)
{
    CTa5Import::WriteFile(Settings(), "\xEF\xBB\xBF" "DeviceType=1\n");

    const RunResult result = Import(Settings());

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.err, HasSubstr("; read as the 4TA5 as the saved setting asks\n"));
    EXPECT_THAT(result.out, HasSubstr(": 4TA5, records 1"));
}

// Keys are case-sensitive: 'devicetype' is not the instrument setting, and
// the user is told so, with the line.
TEST_F(SettingsFileTest, AnUnknownKeyIsWarnedOf)
{
    CTa5Import::WriteFile(Settings(), "DeviceType=0\n" "devicetype=1\n");

    const RunResult result = Import(Settings());

    EXPECT_EQ(result.status, 0);
    // The file's 108-character line, read as the 3TA5 the setting names, is
    // warned of after it.
    EXPECT_THAT(result.err, testing::StartsWith("ta5-import: warning: the settings file " + Settings().string()
                                                + ", line 2: unknown key 'devicetype' (the plug-in reads "
                                                  "DeviceType; keys are case-sensitive)\n"));
    EXPECT_THAT(result.out, HasSubstr("records 2"));
}

TEST_F(SettingsFileTest, ALineIsQuotedWithItsControlCharactersEscaped)
{
    CTa5Import::WriteFile(Settings(), std::string("DeviceType=1\nDevice\x1b[2JType\0 1\n", 31));

    const RunResult result = Import(Settings());

    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("line 2, is not a setting of the form KEY=INTEGER: "
                                      "'Device\\x1b[2JType\\x00 1'\n"));
    EXPECT_THAT(result.err, Not(HasSubstr("\x1b")));
    EXPECT_EQ(result.err.find('\0'), std::string::npos);
}

} // namespace
