// A settings-sized file read whole: its size capped, a read error reported
// wherever it comes and never taken for the end. The stream fails where the
// test chooses (glibc's fopencookie).
#include "host/recording/BoundedRead.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

// Serves the bytes in reads of two; the read at failAt fails with EIO.
struct FailingSource {
    std::string bytes;
    std::size_t failAt;
    std::size_t position = 0;
};

ssize_t ReadSource(void* cookie, char* buffer, std::size_t size)
{
    auto& source = *static_cast<FailingSource*>(cookie);
    if (source.position >= source.failAt) {
        errno = EIO;
        return -1;
    }
    const std::size_t count = std::min({size, std::size_t{2}, source.bytes.size() - source.position});
    std::memcpy(buffer, source.bytes.data() + source.position, count);
    source.position += count;
    return static_cast<ssize_t>(count);
}

std::optional<std::string> ReadFrom(FailingSource& source, std::size_t limit)
{
    std::FILE* stream = fopencookie(&source, "rb", {ReadSource, nullptr, nullptr, nullptr});
    std::setvbuf(stream, nullptr, _IONBF, 0);
    try {
        auto bytes = ReadAtMost(stream, limit);
        std::fclose(stream);
        return bytes;
    } catch (...) {
        std::fclose(stream);
        throw;
    }
}

TEST(BoundedRead, ReadsUpToTheLimitAndNoFurther)
{
    FailingSource exact{"DeviceType=1\n", 100};
    FailingSource over{"DeviceType=1\n", 100};

    EXPECT_EQ(ReadFrom(exact, 13), "DeviceType=1\n");
    EXPECT_EQ(ReadFrom(over, 12), std::nullopt);
    EXPECT_EQ(over.position, 13u);
}

TEST(BoundedRead, AReadErrorInTheMiddleIsNoEnd)
{
    FailingSource source{"DeviceType=1\nOther=2\n", 6};

    try {
        ReadFrom(source, 1024);
        ADD_FAILURE() << "the read error was taken for the end of the file";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::error_code(EIO, std::generic_category()));
    }
}

TEST(BoundedRead, AnEndlessDeviceEndsAtTheLimit)
{
    std::FILE* zeros = std::fopen("/dev/zero", "rb");
    ASSERT_NE(zeros, nullptr);

    EXPECT_EQ(ReadAtMost(zeros, 64 * 1024), std::nullopt);
    std::fclose(zeros);
}

} // namespace
