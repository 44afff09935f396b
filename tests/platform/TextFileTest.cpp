// Data files read as Windows' text mode reads them, whatever the size of the
// blocks the caller asks for.
#include "platform/TextFile.h"
#include "tests/support/Records.h"

#include <gtest/gtest.h>

namespace {

// Everything the file yields, read in blocks of blockSize bytes.
std::string ReadAll(const CTempFile& file, std::size_t blockSize)
{
    Platform::CTextFile text;
    if (!text.Open(file.WidePath())) {
        ADD_FAILURE() << "cannot open " << file.Path();
        return {};
    }
    std::string all;
    std::string block(blockSize, '\0');
    while (const std::size_t count = text.Read(block.data(), block.size()))
        all.append(block, 0, count);
    return all;
}

struct Translation {
    const char* name;
    std::string bytes;
    std::string text;
};

const Translation kTranslations[] = {
    {"CR LF becomes LF", "ab\r\ncd\r\n", "ab\ncd\n"},
    {"a lone CR stays", "a\rb\r", "a\rb\r"},
    {"a CR before CR LF stays", "a\r\r\nb\r\r\r\n", "a\r\nb\r\r\n"},
    {"LF CR is no pair", "a\n\rb", "a\n\rb"},
    {"Ctrl-Z ends the input", "ab\x1A" "cd\r\n\x1A", "ab"},
    {"a CR before Ctrl-Z stays", "a\r\x1A\n", "a\r"},
    {"Ctrl-Z first", "\x1A" "abc", ""},
    {"zero bytes pass", std::string("a\0b\r\n", 5), std::string("a\0b\n", 4)},
    {"other bytes pass", "\xFF\x98\x1B\t", "\xFF\x98\x1B\t"},
};

TEST(TextFile, ReadsAsWindowsTextModeInBlocksOfEverySize)
{
    for (const Translation& t : kTranslations) {
        const CTempFile file(t.bytes);
        for (std::size_t blockSize = 1; blockSize <= t.bytes.size() + 1; ++blockSize)
            EXPECT_EQ(ReadAll(file, blockSize), t.text) << t.name << ", blocks of " << blockSize;
    }
}

TEST(TextFile, OpensByAWideNameAndRefusesWhatIsNoReadableFile)
{
    const CTempFile file("x", "данные.txt");
    Platform::CTextFile named;
    EXPECT_TRUE(named.Open(file.WidePath()));

    const std::filesystem::path folder = file.Path().parent_path();
    Platform::CTextFile missing;
    EXPECT_FALSE(missing.Open((folder / "missing.txt").wstring()));
    Platform::CTextFile directory;
    EXPECT_FALSE(directory.Open(folder.wstring()));
    char byte = 0;
    EXPECT_EQ(directory.Read(&byte, 1), 0u);
}

} // namespace

namespace {

// Collects what a sink is shown.
class CRawBytes final : public Platform::IRawBytesSink {
public:
    void OnBytes(std::string_view bytes) override { stored.append(bytes); }
    void OnEndOfInput(std::string_view after, std::uint64_t unreadBytes) override
    {
        afterEnd = after;
        unread = unreadBytes;
    }
    std::string stored;
    std::string afterEnd;
    std::uint64_t unread = 0;
};

// The sink sees every stored byte the text mode reads, CRs included, and of
// what follows a Ctrl-Z only what the block held; the rest is counted from
// the file's size.
TEST(TextFile, ShowsASinkTheStoredBytesAndCountsWhatFollowsCtrlZ)
{
    const std::string tail(100000, 'x');
    const CTempFile file("ab\r\ncd\r\n\x1A" + tail);
    for (const std::size_t blockSize : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 16}) {
        CRawBytes sink;
        Platform::CTextFile text;
        ASSERT_TRUE(text.Open(file.WidePath(), sink));
        std::string translated;
        std::string block(blockSize, '\0');
        while (const std::size_t count = text.Read(block.data(), block.size()))
            translated.append(block, 0, count);

        EXPECT_EQ(translated, "ab\ncd\n") << "blocks of " << blockSize;
        EXPECT_EQ(sink.stored, "ab\r\ncd\r\n") << "blocks of " << blockSize;
        EXPECT_EQ(sink.afterEnd.size() + sink.unread, tail.size()) << "blocks of " << blockSize;
        EXPECT_LE(sink.afterEnd.size(), blockSize);
    }
}

} // namespace
