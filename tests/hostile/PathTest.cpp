// The paths a host may hand over: missing, a folder, a name in Cyrillic, a
// file that another program is writing.
#include "tests/hostile/CheckedImport.h"
#include "resources/Messages.h"
#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <cstdio>
#include <share.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The message the host gets for a path that cannot be opened.
const std::wstring kCannotOpen = TEXT_CANNOT_OPEN_FILE;

// Two records, so a successful import counts 2.
std::string DataFile()
{
    return RecordBytes({L"0010", L"СТ1", L"K1", L"150313", L"B", L"1234530", L"1500"}) + "\r\n"
        + RecordBytes({L"2010", L"P1", L"K2", L"12345", L"904530", L"0450000", L"1500"}) + "\r\n";
}

#ifdef _WIN32
// Another writer, as another program holds it: a handle open for appending
// that lets others read but not write.
class CWriterElsewhere {
public:
    // _SH_DENYWR opens the file so that others may still read it but not write it; the file stays
    // null if the open fails.
    explicit CWriterElsewhere(const std::filesystem::path& path) : m_file(_wfsopen(path.c_str(), L"ab", _SH_DENYWR)) {}
    ~CWriterElsewhere()
    {
        if (m_file)
            std::fclose(m_file);
    }
    bool Holding() const { return m_file != nullptr; }

private:
    std::FILE* m_file;
};
#else
// A child process that holds the file open for writing until this goes.
class CWriterElsewhere {
public:
    explicit CWriterElsewhere(const std::filesystem::path& path)
    {
        // ready tells the parent whether the child opened the file; stop keeps the child waiting
        // until the parent closes its write end. If a pipe cannot be made, Holding stays false.
        int ready[2];
        int stop[2];
        if (pipe(ready) != 0 || pipe(stop) != 0)
            return;
        m_child = fork();
        if (m_child == 0) {
            // The child closes the ends it does not use, so the read on stop sees end of file once
            // the parent closes the last write end.
            close(ready[0]);
            close(stop[1]);
            const char opened = open(path.c_str(), O_WRONLY | O_APPEND) >= 0 ? '1' : '0';
            char ignored = 0;
            if (write(ready[1], &opened, 1) == 1)
                (void)!read(stop[0], &ignored, 1); // returns when the parent closes its end
            // _exit ends the child without running the exit handlers or destructors copied from
            // the test process.
            _exit(0);
        }
        close(ready[1]);
        close(stop[0]);
        char opened = '0';
        // Holding is true only if fork succeeded and the child reported an open. When fork fails,
        // the read is skipped.
        m_holding = m_child > 0 && read(ready[0], &opened, 1) == 1 && opened == '1';
        close(ready[0]);
        m_stop = stop[1];
    }
    // Copies would close the same descriptor and wait for the same child twice.
    CWriterElsewhere(const CWriterElsewhere&) = delete;
    CWriterElsewhere& operator=(const CWriterElsewhere&) = delete;
    ~CWriterElsewhere()
    {
        // Closing stop first lets the child's read return. Waiting first would hang, because the
        // child never exits.
        close(m_stop);
        if (m_child > 0)
            waitpid(m_child, nullptr, 0);
    }
    bool Holding() const { return m_holding; }

private:
    pid_t m_child = -1;
    int m_stop = -1;
    bool m_holding = false;
};
#endif

TEST(Paths, AMissingFileOrAFolderGetsTheOpenFailureAndTheNextFileStillImports)
{
    const CTempFile file(DataFile());
    // A missing file in the same folder, and the folder itself, as paths that cannot be opened as
    // files.
    const std::wstring missing = (file.Path().parent_path() / "absent.txt").wstring();
    const std::wstring folder = file.Path().parent_path().wstring();
    CCheckedHost host;
    ImportChecked(host, {missing, folder, file.WidePath()}, DeviceType::k3TA5);
    EXPECT_THAT(host.Faults(), IsEmpty());
    // Each path is named as the current file, including those that fail to open.
    EXPECT_THAT(host.Files(), ElementsAre(missing, folder, file.WidePath()));
    // One message for each of the two paths that cannot be opened, and none for the readable file.
    EXPECT_THAT(host.Messages(), ElementsAre(kCannotOpen, kCannotOpen));
    EXPECT_EQ(host.Records(), 2u);
}

TEST(Paths, AFileWithCyrillicCharactersInItsNameImports)
{
    const CTempFile file(DataFile(), "Полевые данные №1.txt");
    CCheckedHost host;
    ImportChecked(host, {file.WidePath()}, DeviceType::k3TA5);
    EXPECT_THAT(host.Faults(), IsEmpty());
    EXPECT_THAT(host.Files(), ElementsAre(file.WidePath()));
    EXPECT_THAT(host.Messages(), IsEmpty());
    EXPECT_EQ(host.Records(), 2u);
}

TEST(Paths, AFileAnotherProgramHoldsOpenForWritingIsStillRead)
{
    const CTempFile file(DataFile());
    const CWriterElsewhere writer(file.Path());
    // Without a held file the test would prove nothing, so it stops here.
    ASSERT_TRUE(writer.Holding());
    CCheckedHost host;
    ImportChecked(host, {file.WidePath()}, DeviceType::k3TA5);
    EXPECT_THAT(host.Faults(), IsEmpty());
    EXPECT_THAT(host.Messages(), IsEmpty());
    EXPECT_EQ(host.Records(), 2u);
}

} // namespace
