// A regular file's stored bytes, read by their place in the file, also once
// the stream it was opened from is closed; and its lines found in them up to
// the size it had when it was opened: a file that another program truncates
// while its lines are read gives the lines that ended before its new end,
// then a read error.
#include "platform/StoredLineReader.h"
#include "platform/TextFile.h"
#include "tests/support/Records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <unistd.h>

namespace {

constexpr std::size_t kPage = 4096;

// The stored file outlives the stream it was opened from.
Platform::CStoredFile StoredFile(const CTempFile& file)
{
    Platform::CTextFile text;
    EXPECT_TRUE(text.Open(file.WidePath()));
    return text.Stored();
}

std::string Letters(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

TEST(StoredFile, OpensARegularFileThatHoldsBytesOnly)
{
    const std::string bytes = "ab\r\ncd\x1A" "ef";
    const CTempFile file(bytes);
    const Platform::CStoredFile stored = StoredFile(file);
    ASSERT_TRUE(stored.Opened());
    EXPECT_EQ(stored.Size(), bytes.size());
    std::string out(bytes.size(), '?');
    EXPECT_EQ(stored.ReadAt(0, out.data(), out.size()), bytes.size());
    EXPECT_EQ(out, bytes) << "stored, not translated";

    const CTempFile empty("");
    EXPECT_FALSE(StoredFile(empty).Opened());

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const Platform::CTextFile piped(fdopen(ends[0], "rb"));
    EXPECT_FALSE(piped.Stored().Opened());
    close(ends[1]);
}

// A file cut short gives what it still holds of a read, and nothing past its
// new end.
TEST(StoredFile, ReadsAtAnyOffsetWhatTheFileHolds)
{
    const std::string bytes = Letters(3 * kPage);
    const CTempFile file(bytes);
    const Platform::CStoredFile stored = StoredFile(file);
    const std::pair<std::size_t, std::size_t> reads[] = {
        {0, 1}, {kPage - 3, 10}, {0, 3 * kPage}, {2 * kPage + 7, kPage - 7}};
    for (const auto& [offset, size] : reads) {
        std::string out(size, '?');
        EXPECT_EQ(stored.ReadAt(offset, out.data(), size), size);
        EXPECT_EQ(out, bytes.substr(offset, size)) << "at " << offset;
    }
    std::filesystem::resize_file(file.Path(), kPage);
    std::string out(10, '?');
    EXPECT_EQ(stored.ReadAt(kPage - 10, out.data(), out.size()), 10u);
    EXPECT_EQ(stored.ReadAt(kPage - 5, out.data(), out.size()), 5u) << "across the file's new end";
    EXPECT_EQ(stored.ReadAt(2 * kPage, out.data(), out.size()), 0u) << "past the file's new end";
    EXPECT_EQ(stored.Size(), 3 * kPage) << "the size it had when opened";
}

// The file is cut after the reader took its size, in blocks of a page: the
// lines that ended before the new end are read, the one it cut is not.
TEST(StoredLineReader, AFileCutWhileItIsReadGivesTheLinesBeforeItsNewEnd)
{
    std::string bytes;
    while (bytes.size() < 8 * kPage)
        bytes += std::string(99, 'x') + '\n';
    for (const std::size_t kept : {std::size_t{0}, std::size_t{150}, kPage, 3 * kPage + 50, 7 * kPage, bytes.size()}) {
        const CTempFile file(bytes);
        const Platform::CStoredFile stored = StoredFile(file);
        Platform::CStoredLineReader reader(stored, kPage);
        std::filesystem::resize_file(file.Path(), kept);
        std::size_t lines = 0;
        for (Platform::StoredLine line; reader.Next(line);) {
            EXPECT_EQ(line.begin, lines * 100);
            EXPECT_EQ(line.length, 99u);
            ++lines;
        }
        EXPECT_EQ(lines, kept / 100) << "the file cut to " << kept << " bytes";
        EXPECT_EQ(reader.Failed(), kept < bytes.size());
    }
}

// A file that grows while it is read is read to the size it had.
TEST(StoredLineReader, AFileThatGrowsIsReadToItsSizeWhenOpened)
{
    const CTempFile file("ab\ncd");
    const Platform::CStoredFile stored = StoredFile(file);
    Platform::CStoredLineReader reader(stored);
    std::filesystem::resize_file(file.Path(), 2 * kPage);
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    for (Platform::StoredLine line; reader.Next(line);)
        lines.emplace_back(line.begin, line.length);
    EXPECT_EQ(lines, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {3, 2}}));
    EXPECT_FALSE(reader.Failed());
}

} // namespace
