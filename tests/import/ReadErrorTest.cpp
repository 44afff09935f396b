// A read error in the middle of a file: the input ends there for good, the
// complete lines before it are imported, the line it cut short is not, and
// the file gets the read-error message. The file is a stream whose reads
// fail as chosen (glibc's fopencookie), read as the plug-in reads any file;
// or a regular file that another program truncates while it is imported.
#include "import/ImportFile.h"
#include "import/RecordReading.h"
#include "resources/Instruments.h"
#include "tests/support/MockImportTarget.h"
#include "tests/support/Records.h"
#include "tests/support/TraceRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

using testing::ElementsAre;

// Serves bytes in reads of at most chunk bytes; read number failingRead
// (counted from 1) fails with EIO, and with permanent set every later one
// too.
struct FailingSource {
    std::string bytes;
    std::size_t chunk;
    int failingRead;
    bool permanent;
    std::size_t position = 0;
    int reads = 0;
};

ssize_t ReadSource(void* cookie, char* buffer, std::size_t size)
{
    auto& source = *static_cast<FailingSource*>(cookie);
    ++source.reads;
    if (source.reads == source.failingRead || (source.permanent && source.reads > source.failingRead)) {
        errno = EIO;
        return -1;
    }
    const std::size_t count = std::min({size, source.chunk, source.bytes.size() - source.position});
    std::memcpy(buffer, source.bytes.data() + source.position, count);
    source.position += count;
    return static_cast<ssize_t>(count);
}

Platform::CTextFile OpenSource(FailingSource& source)
{
    std::FILE* stream = fopencookie(&source, "rb", {ReadSource, nullptr, nullptr, nullptr});
    EXPECT_NE(stream, nullptr);
    return Platform::CTextFile(stream);
}

// Ten lines of ten bytes (nine and LF): "line0....\n", "line1....\n", ...
std::string TenLines()
{
    std::string bytes;
    for (char digit = '0'; digit <= '9'; ++digit)
        bytes += std::string("line") + digit + "....\n";
    return bytes;
}

TEST(ReadError, EndsTheInputForGoodAndDropsTheLineItCut)
{
    const struct {
        std::size_t chunk;
        int failingRead;
        bool permanent;
        std::size_t records;
    } cases[] = {
        {12, 1, true, 0},   // nothing read
        {12, 3, true, 2},   // 24 bytes: two lines and four bytes of the third
        {12, 3, false, 2},  // a passing error ends the input all the same
        {12, 5, true, 4},   // 48 bytes: four lines and eight bytes of the fifth
        {9, 2, true, 0},    // the first line whole but for its LF
        {12, 99, true, 10}, // no error: every line, the end of the input as usual
    };
    for (const auto& c : cases) {
        for (const bool asBytes : {true, false}) {
            SCOPED_TRACE("read " + std::to_string(c.failingRead) + (c.permanent ? " and on" : " alone") +
                         (asBytes ? ", records as bytes" : ", converted lines"));
            FailingSource source{TenLines(), c.chunk, c.failingRead, c.permanent};
            Platform::CTextFile file = OpenSource(source);
            const auto byteTable = asBytes ? Platform::AnsiByteTable() : std::nullopt;
            const CRecordList records = ReadRecords(file, 84, byteTable);
            EXPECT_EQ(records.Count(), c.records);
            EXPECT_EQ(file.Failed(), c.failingRead != 99);
            if (records.Count() > 0) {
                EXPECT_EQ(CopiedRecords(records).back(), L"line" + std::to_wstring(c.records - 1) + L"....");
            }
        }
    }
}

TEST(ReadError, TheFileGetsTheRecordsBeforeItThenTheReadErrorMessage)
{
    std::string bytes;
    for (const wchar_t* point : {L"P1", L"P2", L"P3"})
        bytes += RecordBytes({L"2000", point}) + "\r\n";
    // The error cuts the third record's line after its first ten bytes.
    const std::size_t chunk = bytes.size() / 3 * 2 + 10;
    FailingSource source{bytes, chunk, 2, true};
    Platform::CTextFile file = OpenSource(source);
    CTraceRecorder host;

    ImportTextFile(file, DeviceType::k3TA5, host.Target());

    const std::vector<std::string> lines = host.TargetLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(lines.end() - 3, lines.end()),
                ElementsAre(R"({"op":"SetProgress","args":[100]})", R"({"op":"SetCurrentRecord","args":[-1]})",
                            R"({"op":"ReportError","args":["Ошибка при чтении файла"]})"));
    const auto named = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(R"("op":"SetPointName")") != std::string::npos;
    });
    EXPECT_EQ(named, 2);
}

TEST(ReadError, AFileTruncatedWhileItIsImportedEndsWithTheReadErrorMessage)
{
    constexpr int kRecords = 5000;
    std::string bytes;
    for (int i = 0; i < kRecords; ++i)
        bytes += RecordBytes({L"2000", L"P" + std::to_wstring(i)}) + "\r\n";
    const CTempFile file(bytes);
    testing::NiceMock<CMockImportTarget> target;
    int named = 0;
    ON_CALL(target, SetPointName).WillByDefault([&](const wchar_t*) { ++named; });
    // Another program cuts the file to its first record as the second is
    // imported.
    ON_CALL(target, SetCurrentRecord(1)).WillByDefault([&](int) {
        std::filesystem::resize_file(file.Path(), bytes.size() / kRecords);
    });
    std::vector<std::wstring> errors;
    ON_CALL(target, ReportError).WillByDefault([&](const wchar_t* text) { errors.emplace_back(text); });
    Platform::CTextFile text;
    ASSERT_TRUE(text.Open(file.WidePath()));

    ImportTextFile(text, DeviceType::k3TA5, &target);

    EXPECT_THAT(errors, ElementsAre(L"Ошибка при чтении файла"));
    EXPECT_GE(named, 2);
    EXPECT_LT(named, kRecords);
}

} // namespace
