// A read error in the middle of a data file, as ta5-import meets it: the
// records of the complete lines before it, then the read-error message, and
// exit status 1. The error comes from a library preloaded into the program
// that fails the second block read of the file by the plug-in, or by the
// host's own reading.
#include "tests/cli/Ta5Import.h"
#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Sets an environment variable for the programs this test starts, and
// restores it after.
class CScopedVariable {
public:
    CScopedVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        setenv(name, value.c_str(), 1);
    }
    ~CScopedVariable()
    {
        if (m_previous)
            setenv(m_name, m_previous->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

// Runs ta5-import on 2,000 lines of 84 characters and CR LF, the first block
// of 65,536 bytes holding 762 of them whole, with the second block read of
// the module whose file name holds reader failing.
RunResult RunWithAFailingBlockRead(const char* reader, const std::vector<std::string>& options)
{
    std::string bytes;
    for (int i = 0; i < 2000; ++i)
        bytes += RecordBytes({L"2000", L"P" + std::to_wstring(i), L"", L"", L"", L"", L""}) + "\r\n";
    const CTempFile file(bytes);
    const CTa5Import program;
    const CScopedVariable preload("LD_PRELOAD", FAILING_BLOCK_READ_PATH);
    const CScopedVariable failing("TA5_FAIL_BLOCK_READ", "2");
    const CScopedVariable failingReader("TA5_FAIL_READER", reader);
    const CScopedVariable failingFile("TA5_FAIL_READ_FILE", std::filesystem::canonical(file.Path()).string());
    // A sanitized program would refuse a library loaded before its runtime.
    const CScopedVariable sanitizer("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
    std::vector<std::string> arguments = options;
    arguments.push_back(file.Path().string());
    return program.Run(arguments);
}

TEST(ReadErrorEndToEnd, TheRecordsBeforeTheErrorThenItsMessageAndExitOne)
{
    const RunResult result = RunWithAFailingBlockRead("3TA5_4TA5", {"--device", "3TA5", "--format", "trace"});

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, testing::HasSubstr(": a read error cut the file short (Ошибка при чтении файла)\n"));
    const std::vector<std::string> lines = Lines(result.out);
    const auto records = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(R"("op":"SetPointName")") != std::string::npos;
    });
    EXPECT_EQ(records, 762);
    // The message about the whole file ends the file's calls; only the
    // release of the parser's host objects follows.
    const auto message = std::find(lines.begin(), lines.end(),
                                   R"({"op":"ReportError","args":["Ошибка при чтении файла"]})");
    ASSERT_NE(message, lines.end());
    EXPECT_EQ(*std::prev(message), R"({"op":"SetCurrentRecord","args":[-1]})");
    EXPECT_TRUE(std::all_of(std::next(message), lines.end(), [](const std::string& line) {
        return line.find(R"("op":"Release")") != std::string::npos;
    }));
}

// The host's own reading of the file fails where the plug-in's does not: the
// file is imported whole, and fails all the same, for its checks are
// incomplete.
TEST(ReadErrorEndToEnd, AReadErrorInTheHostsOwnReadingFailsTheFile)
{
    const RunResult result = RunWithAFailingBlockRead("ta5-import", {"--device", "3TA5", "--format", "summary"});

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, testing::HasSubstr("records 2000,"));
    EXPECT_THAT(result.err, testing::HasSubstr(": a read error stopped the host's own reading of the file: its "
                                               "checks are incomplete\n"));
}

} // namespace
