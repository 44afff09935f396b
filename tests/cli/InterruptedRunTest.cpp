// A run cut short by a signal, or overtaken by another run, leaves no
// temporary file behind and never loses another run's output. Each run here
// reads standard input from a named pipe that the test holds open, so that
// it waits in the middle of copying it, with the -o file's temporary and the
// copy of standard input both made.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

const std::string kJob = RecordBytes({L"0010", L"ST1", L"", L"150313"}) + "\r\n";

class CWaitingRun {
public:
    CWaitingRun(const CTa5Import& program, const std::vector<std::string>& arguments)
        : m_temporary(program.Folder() / "tmp"), m_err(program.Folder() / "waiting.err")
    {
        const std::filesystem::path pipe = program.Folder() / "input";
        std::filesystem::create_directories(m_temporary);
        mkfifo(pipe.c_str(), 0600);
        setenv("XDG_CONFIG_HOME", program.ConfigFolder().c_str(), 1);
        m_child = fork();
        if (m_child == 0)
            Execute(pipe, arguments);
        m_writer = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
        EXPECT_EQ(write(m_writer, kJob.data(), kJob.size()), static_cast<ssize_t>(kJob.size()));
    }
    CWaitingRun(const CWaitingRun&) = delete;
    CWaitingRun& operator=(const CWaitingRun&) = delete;
    ~CWaitingRun()
    {
        if (m_writer >= 0)
            close(m_writer);
        if (m_child > 0)
            waitpid(m_child, nullptr, 0);
    }

    const std::filesystem::path& TemporaryFolder() const { return m_temporary; }

    // Waits until the folder holds a file, as long as 10 s.
    static bool AppearsIn(const std::filesystem::path& folder)
    {
        for (int attempt = 0; attempt < 1000 && FilesIn(folder).empty(); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !FilesIn(folder).empty();
    }

    // The signal that ended the program after it was sent this one; -1 when
    // it exited instead.
    int Interrupt(int signal)
    {
        kill(m_child, signal);
        const int status = Wait();
        return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    }

    // The end of standard input; the run's exit status and standard error.
    RunResult Finish()
    {
        close(m_writer);
        m_writer = -1;
        const int status = Wait();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", CTa5Import::ReadFile(m_err)};
    }

private:
    [[noreturn]] void Execute(const std::filesystem::path& pipe, const std::vector<std::string>& arguments) const
    {
        setenv("TMPDIR", m_temporary.c_str(), 1);
        dup2(open(pipe.c_str(), O_RDONLY), 0);
        dup2(open("/dev/null", O_WRONLY), 1);
        dup2(open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        std::vector<char*> argv{const_cast<char*>(TA5_IMPORT_PATH)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(TA5_IMPORT_PATH, argv.data());
        _exit(127);
    }

    int Wait()
    {
        int status = 0;
        waitpid(m_child, &status, 0);
        m_child = -1;
        return status;
    }

    std::filesystem::path m_temporary;
    std::filesystem::path m_err;
    pid_t m_child = -1;
    int m_writer = -1;
};

class SignalTest : public testing::TestWithParam<int> {};

// The temporaries are for their owner's eyes alone, and a signal removes them.

TEST_P(SignalTest, RemovesEveryTemporaryFileAndEndsTheProgram)
{
    const CTa5Import program;
    const std::filesystem::path results = program.Folder() / "results";
    std::filesystem::create_directories(results);
    CWaitingRun run(program, {"--device", "3TA5", "-o", (results / "out.txt").string(), "-"});
    ASSERT_TRUE(CWaitingRun::AppearsIn(results));
    ASSERT_TRUE(CWaitingRun::AppearsIn(run.TemporaryFolder()));
    for (const std::filesystem::path& folder : {results, run.TemporaryFolder()}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(entry.status().permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
    }

    EXPECT_EQ(run.Interrupt(GetParam()), GetParam());
    EXPECT_EQ(FilesIn(results), std::vector<std::string>{});
    EXPECT_EQ(FilesIn(run.TemporaryFolder()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(InterruptedRun, SignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// Two runs without --force write one name: the one that ends second finds the
// other's output there and leaves it.
TEST(InterruptedRun, ALaterRunWithoutForceNeverReplacesAnEarlierOnesOutput)
{
    const CTa5Import program;
    const std::filesystem::path results = program.Folder() / "results";
    std::filesystem::create_directories(results);
    const std::string output = (results / "race.txt").string();
    const CTempFile data(kJob);
    CWaitingRun slow(program, {"--device", "3TA5", "--format", "summary", "-o", output, "-"});
    ASSERT_TRUE(CWaitingRun::AppearsIn(results));

    const RunResult fast = program.Run({"--device", "3TA5", "--format", "summary", "-o", output, data.Path().string()});
    const RunResult overtaken = slow.Finish();

    EXPECT_EQ(fast.status, 0);
    EXPECT_EQ(overtaken.status, 2);
    EXPECT_THAT(overtaken.err, HasSubstr("race.txt exists: add --force to replace it\n"));
    EXPECT_THAT(CTa5Import::ReadFile(output), HasSubstr(data.Path().string() + ": 3TA5"));
    EXPECT_EQ(FilesIn(results), std::vector<std::string>{"race.txt"});
    EXPECT_EQ(FilesIn(slow.TemporaryFolder()), std::vector<std::string>{});
}

} // namespace
