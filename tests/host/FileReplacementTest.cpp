// Replacing a file's contents: the new file renamed over the old, nothing
// left beside it, and a failed write leaving the old file as it was with the
// system's reason.
#include "host/platform/HostPlatform.h"

#include "tests/support/Records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t FilesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(FileReplacement, ReplacesTheFileAndLeavesNothingBeside)
{
    const CTempFile file("DeviceType=0\n", "settings.conf");
    std::string error;

    ASSERT_TRUE(HostPlatform::ReplaceFileContents(file.Path(), "DeviceType=1\n", error)) << error;

    EXPECT_EQ(Contents(file.Path()), "DeviceType=1\n");
    EXPECT_EQ(FilesIn(file.Path().parent_path()), 1u);
}

TEST(FileReplacement, AFolderThatIsMissingGivesTheSystemsReason)
{
    const CTempFile file("", "settings.conf");
    std::string error;

    EXPECT_FALSE(HostPlatform::ReplaceFileContents(file.Path().parent_path() / "missing" / "settings.conf",
                                                   "DeviceType=1\n", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FilesIn(file.Path().parent_path()), 1u);
}

#ifndef _WIN32
// The write fails part-way as on a full disk: a child process may write no
// more than 4 bytes to any file (RLIMIT_FSIZE), and reports what it got.
TEST(FileReplacement, AFailedWriteKeepsTheOldFile)
{
    const CTempFile file("DeviceType=0\n", "settings.conf");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool replaced = HostPlatform::ReplaceFileContents(file.Path(), "DeviceType=1\n", error);
        const std::string report = replaced ? "replaced" : error;
        (void)!write(pipeEnds[1], report.data(), report.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    char report[256] = {};
    (void)!read(pipeEnds[0], report, sizeof report - 1);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);

    EXPECT_STREQ(report, "File too large");
    EXPECT_EQ(Contents(file.Path()), "DeviceType=0\n");
    EXPECT_EQ(FilesIn(file.Path().parent_path()), 1u);
}

mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// A new file is the owner's alone; a replaced one keeps its permissions.
TEST(FileReplacement, KeepsTheOldFilesPermissions)
{
    const CTempFile file("DeviceType=0\n", "settings.conf");
    const std::filesystem::path created = file.Path().parent_path() / "new.conf";
    chmod(file.Path().c_str(), 0644);
    std::string error;

    ASSERT_TRUE(HostPlatform::ReplaceFileContents(file.Path(), "DeviceType=1\n", error)) << error;
    ASSERT_TRUE(HostPlatform::ReplaceFileContents(created, "DeviceType=1\n", error)) << error;

    EXPECT_EQ(ModeOf(file.Path()), 0644u);
    EXPECT_EQ(ModeOf(created), 0600u);
}
#endif

} // namespace
