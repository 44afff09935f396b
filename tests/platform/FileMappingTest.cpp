// A file held as a mapping: its stored bytes, where it is a regular file; a
// read of a page that the file lost (another program truncated it) ends as a
// failed read instead of ending the process, after the lines before it; and
// the process's own SIGBUS handler stays in charge of every other bus error.
#include "platform/MappedLineReader.h"
#include "platform/TextFile.h"
#include "tests/support/Records.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <utility>
#include <unistd.h>

namespace {

constexpr std::size_t kPage = 4096;

// The mapping outlives the stream it was made from.
Platform::CFileMapping MapFile(const CTempFile& file)
{
    Platform::CTextFile text;
    EXPECT_TRUE(text.Open(file.WidePath()));
    return text.Map();
}

TEST(FileMapping, HoldsTheStoredBytesOfARegularFileOnly)
{
    const std::string bytes = "ab\r\ncd\x1A" "ef";
    const CTempFile file(bytes);
    EXPECT_EQ(MapFile(file).Bytes(), bytes) << "stored, not translated";

    const CTempFile empty("");
    EXPECT_FALSE(MapFile(empty).Mapped());

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const Platform::CTextFile piped(fdopen(ends[0], "rb"));
    EXPECT_FALSE(piped.Map().Mapped());
    close(ends[1]);
}

TEST(FileMapping, AReadOfAPageTheFileLostFailsInsteadOfCrashing)
{
    const CTempFile file(std::string(4 * kPage, 'x'));
    const Platform::CFileMapping mapping = MapFile(file);
    ASSERT_TRUE(mapping.Mapped());
    volatile char seen = 0;
    auto firstPage = [&] { seen = mapping.Bytes()[0]; };
    EXPECT_TRUE(mapping.Guard(firstPage));
    EXPECT_EQ(seen, 'x');

    auto truncateThenRead = [&] {
        std::filesystem::resize_file(file.Path(), kPage);
        seen = mapping.Bytes()[3 * kPage];
    };
    EXPECT_FALSE(mapping.Guard(truncateThenRead));
    // The failed read leaves the next one guarded as well.
    auto lostPage = [&] { seen = mapping.Bytes()[2 * kPage]; };
    EXPECT_FALSE(mapping.Guard(lostPage));
}

// The lines read where they lie before a page the file lost are kept, up to
// the last that ended before the file's new end: the bytes after that end
// read as zeros up to the end of its page.
TEST(FileMapping, TheLinesBeforeALostPageAreRead)
{
    std::string bytes;
    while (bytes.size() < 8 * kPage)
        bytes += std::string(99, 'x') + '\n';
    for (const std::size_t kept : {std::size_t{0}, std::size_t{150}, kPage, 3 * kPage + 50, 7 * kPage}) {
        const CTempFile file(bytes);
        const Platform::CFileMapping mapping = MapFile(file);
        std::filesystem::resize_file(file.Path(), kept);
        std::size_t lines = 0;
        auto read = [&] {
            Platform::CMappedLineReader reader(mapping.Bytes());
            for (std::string_view line; reader.Next(line);)
                ++lines;
        };
        EXPECT_FALSE(mapping.Guard(read));
        EXPECT_EQ(lines, kept / 100) << "the file cut to " << kept << " bytes";
    }
}

TEST(FileMapping, ReleasedBytesAreReadAgainFromTheFile)
{
    std::string bytes(std::size_t{12} << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    const CTempFile file(bytes);
    const Platform::CFileMapping mapping = MapFile(file);
    ASSERT_TRUE(mapping.Mapped());
    EXPECT_EQ(mapping.Bytes(), bytes);
    mapping.Release(bytes.size() - 1);
    EXPECT_EQ(mapping.Bytes(), bytes) << "after the first pass";
    mapping.Release(std::size_t{5} << 20);
    EXPECT_EQ(mapping.Bytes(), bytes) << "after a second pass began";
}

// The stored bytes read from the file itself, at any offset, also once the
// stream the mapping was made from is closed; a file cut short fails a read
// of what it lost.
TEST(FileMapping, ReadsStoredBytesFromTheFileItself)
{
    std::string bytes(3 * kPage, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    const CTempFile file(bytes);
    const Platform::CFileMapping mapping = MapFile(file);
    ASSERT_TRUE(mapping.Mapped());
    const std::pair<std::size_t, std::size_t> reads[] = {
        {0, 1}, {kPage - 3, 10}, {0, 3 * kPage}, {2 * kPage + 7, kPage - 7}};
    for (const auto& [offset, size] : reads) {
        std::string out(size, '?');
        EXPECT_TRUE(mapping.ReadStored(offset, out.data(), size));
        EXPECT_EQ(out, bytes.substr(offset, size)) << "at " << offset;
    }
    std::filesystem::resize_file(file.Path(), kPage);
    std::string out(10, '?');
    EXPECT_TRUE(mapping.ReadStored(kPage - 10, out.data(), out.size()));
    EXPECT_FALSE(mapping.ReadStored(kPage - 5, out.data(), out.size())) << "past the file's new end";
}

volatile std::sig_atomic_t g_busErrors = 0;

void CountBusError(int)
{
    g_busErrors = g_busErrors + 1;
}

TEST(FileMapping, LeavesEveryOtherBusErrorToTheProcesssOwnHandler)
{
    struct sigaction own {}, saved {}, after {};
    own.sa_handler = CountBusError;
    sigemptyset(&own.sa_mask);
    ASSERT_EQ(sigaction(SIGBUS, &own, &saved), 0);
    const CTempFile file("ab\n");
    const Platform::CFileMapping mapping = MapFile(file);
    g_busErrors = 0;

    auto raiseOne = [] { std::raise(SIGBUS); };
    EXPECT_TRUE(mapping.Guard(raiseOne));
    EXPECT_EQ(g_busErrors, 1) << "a bus error that is no read of the mapping";
    sigaction(SIGBUS, nullptr, &after);
    EXPECT_EQ(after.sa_handler, &CountBusError) << "the handler put back after the read";

    sigaction(SIGBUS, &saved, nullptr);
}

} // namespace
