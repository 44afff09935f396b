// The byte search reads in runs of bytes where the system's own does not: a
// byte must be found wherever it lies against a run's start, first of its
// kind, and never past the bytes given.
#include "platform/FindByte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// What memchr answers, one byte at a time.
const char* PlainFind(const char* bytes, char byte, std::size_t count)
{
    const char* const end = bytes + count;
    const char* found = std::find(bytes, end, byte);
    return found == end ? nullptr : found;
}

TEST(FindByte, AgreesWithAPlainSearchAtEveryStartAndLength)
{
    // Three of each wanted byte, so that the first must be told from the
    // next, across more than two runs of 64, among bytes equal to none.
    std::string bytes;
    for (const char wanted : {'\0', '\n', '\x1A', '\x80', '\xFF'}) {
        bytes.assign(150, 'x');
        bytes[17] = bytes[40] = bytes[121] = wanted;
        for (std::size_t start = 0; start <= bytes.size(); ++start)
            for (std::size_t count = 0; start + count <= bytes.size(); ++count)
                ASSERT_EQ(Platform::FindByte(bytes.data() + start, wanted, count),
                          PlainFind(bytes.data() + start, wanted, count))
                    << "byte " << int(static_cast<unsigned char>(wanted)) << ", start " << start << ", count " << count;
    }
}

} // namespace
