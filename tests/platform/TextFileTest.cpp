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
