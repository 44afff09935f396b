// The one reader of a data file's lines: whole lines, and the same lines in
// pieces of a bounded size, whatever the blocks they span; and the same lines
// found as places of the file's stored bytes, whatever the blocks they span.
#include "platform/LineReader.h"
#include "platform/StoredLineReader.h"
#include "tests/support/Records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> WholeLines(const CTempFile& file)
{
    Platform::CTextFile text;
    EXPECT_TRUE(text.Open(file.WidePath()));
    Platform::CLineReader reader(text);
    std::vector<std::string> lines;
    for (std::string line; reader.Next(line);)
        lines.push_back(line);
    return lines;
}

// The lines put together from their pieces; every piece but a line's last
// must be exactly most bytes long.
std::vector<std::string> LinesFromPieces(const CTempFile& file, std::size_t most)
{
    Platform::CTextFile text;
    EXPECT_TRUE(text.Open(file.WidePath()));
    Platform::CLineReader reader(text);
    std::vector<std::string> lines;
    std::string line;
    std::string_view piece;
    for (bool ended = false; reader.NextPiece(piece, most, ended);) {
        EXPECT_LE(piece.size(), most);
        if (!ended) {
            EXPECT_EQ(piece.size(), most) << "a piece that does not end its line is full";
        }
        line.append(piece);
        if (ended)
            lines.push_back(std::exchange(line, {}));
    }
    return lines;
}

// The lines of the file found in its stored bytes, read blockSize at a time,
// and taken from those bytes by their places.
std::vector<std::string> StoredLines(const CTempFile& file, std::string_view stored, std::size_t blockSize)
{
    Platform::CTextFile text;
    EXPECT_TRUE(text.Open(file.WidePath()));
    const Platform::CStoredFile storedFile = text.Stored();
    EXPECT_TRUE(storedFile.Opened() || stored.empty());
    Platform::CStoredLineReader reader(storedFile, blockSize);
    std::vector<std::string> lines;
    for (Platform::StoredLine line; reader.Next(line);)
        lines.emplace_back(stored.substr(line.begin, line.length));
    EXPECT_FALSE(reader.Failed());
    return lines;
}

// Blocks of whole 64-byte stretches, blocks that cut them, and the reader's
// own.
constexpr std::size_t kBlockSizes[] = {64, 100, Platform::CStoredLineReader::kBlockSize};

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

const std::string kLong(200000, 'x'); // spans several blocks of 64 KiB

const LineCase kLineCases[] = {
    {"CrLfAndLf", "ab\r\ncd\nef", {"ab", "cd", "ef"}},
    {"EmptyLinesCount", "\n\r\nx\n", {"", "", "x"}},
    {"NoLastLineAfterTheLastLf", "ab\n", {"ab"}},
    {"ZeroEndsTheLine", std::string("ab\0cd\nef\n", 9), {"ab", "ef"}},
    {"CtrlZEndsTheInput", "ab\ncd\x1A" "ef\n", {"ab", "cd"}},
    {"ALongLine", std::string(kLong).append("\r\nz"), {kLong, "z"}},
    {"ZerosInSeveralLines", std::string("a\0b\nc\nd\0\0e\n\0\nf", 15), {"a", "c", "d", "", "f"}},
    {"AZeroPastTheFirstBlock", std::string(kLong).append("\nx\0y\nz", 7), {kLong, "x", "z"}},
    {"ZerosOfALongLineAreDropped", std::string("a").append(200000, '\0').append("\nb"), {"a", "b"}},
    {"OnlyTheCrOfACrLfGoes", "a\r\r\nb\rc\r", {"a\r", "b\rc\r"}},
    {"ACrBeforeCtrlZStays", "ab\r\x1A\ncd\n", {"ab\r"}},
    {"CtrlZFarIntoALongLine", std::string(kLong).append(kLong).append("\x1A\nz"), {kLong + kLong}},
    {"NothingBeforeCtrlZ", "\x1A" "ab\n", {}},
    {"CtrlZAfterAZero", std::string("a\0b\x1A" "c\n", 6), {"a"}},
    {"AFileOfZeros", std::string(200000, '\0'), {""}},
    {"OtherControlBytesStay", "a\x02\x08\t\x10\x12\x18\x1B" "b\n", {"a\x02\x08\t\x10\x12\x18\x1B" "b"}},
};

class LineReaderTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTest, GivesTheSameLinesWholeAndInPieces)
{
    const LineCase& c = GetParam();
    const CTempFile file(c.bytes);

    EXPECT_EQ(WholeLines(file), c.lines);
    for (const std::size_t most : {std::size_t{1}, std::size_t{84}, std::size_t{65536}, std::size_t{1} << 20})
        EXPECT_EQ(LinesFromPieces(file, most), c.lines) << "pieces of " << most;
    for (const std::size_t blockSize : kBlockSizes)
        EXPECT_EQ(StoredLines(file, c.bytes, blockSize), c.lines) << "found in blocks of " << blockSize;
}

// The stored reader finds the bytes a line stops at 64 bytes at a time, in
// blocks read one after another: each such byte, the CR before an LF and a
// control byte it passes over, at every offset of a stretch and across into
// the next, as the file's last byte and twice, before a last line without
// LF; and so at every offset of a block, a CR LF split between two blocks.
TEST(StoredLineReader, ReadsAStopAtEveryOffsetOfABlock)
{
    const CTempFile file("");
    const std::string stops[] = {"\n", "\r\n", std::string(1, '\0'), "\x1A", "\r", "\x02"};
    for (const std::string& stop : stops) {
        for (std::size_t offset = 0; offset < 80; ++offset) {
            for (const std::string& after : {std::string(), "y" + stop + "z"}) {
                const std::string bytes = std::string(offset, 'x') + stop + after;
                std::ofstream(file.Path(), std::ios::binary)
                    .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                const std::vector<std::string> whole = WholeLines(file);
                for (const std::size_t blockSize : {std::size_t{7}, std::size_t{64}, std::size_t{4096}}) {
                    ASSERT_EQ(StoredLines(file, bytes, blockSize), whole)
                        << testing::PrintToString(stop) << " at " << offset << " before "
                        << testing::PrintToString(after) << " in blocks of " << blockSize;
                }
            }
        }
    }
}

// The reader finds a block's LFs 64 bytes at a time when it reads the block:
// an LF, and the CR LF that becomes one, at every offset of a search word,
// about the end of a 64 KiB block, and as the last byte of the file.
TEST(LineReader, FindsAnLfAtEveryOffsetOfASearchAndOfABlock)
{
    const CTempFile file("");
    std::vector<std::size_t> offsets;
    for (std::size_t offset = 0; offset < 140; ++offset)
        offsets.push_back(offset);
    for (const int fromBlockEnd : {-66, -65, -64, -63, -2, -1, 0, 1, 62, 63, 64, 65})
        offsets.push_back(static_cast<std::size_t>((1 << 16) + fromBlockEnd));
    for (const std::size_t offset : offsets) {
        for (const std::string end : {"\n", "\r\n"}) {
            for (const std::string after : {"", "yy\n"}) {
                const std::string bytes = std::string(offset, 'x') + end + after;
                std::ofstream(file.Path(), std::ios::binary)
                    .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                std::vector<std::string> lines = {std::string(offset, 'x')};
                if (!after.empty())
                    lines.emplace_back("yy");
                ASSERT_EQ(WholeLines(file), lines) << "LF at " << offset << " before " << after.size() << " bytes";
                ASSERT_EQ(LinesFromPieces(file, 84), lines) << "LF at " << offset << " before " << after.size() << " bytes";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LineReader, LineReaderTest, testing::ValuesIn(kLineCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

} // namespace
