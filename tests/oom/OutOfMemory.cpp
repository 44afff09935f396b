// A large line where memory runs out. A regular file's records are places of
// its stored bytes: its import takes no allocation of the line's size at
// all. A line read into the record list's own block (from a stream, or
// converted, as a multi-byte code page has it read) fails cleanly whichever
// large allocation fails: as the allocator's std::bad_alloc or, for a
// converted line's buffer, as the HRESULT E_OUTOFMEMORY; nothing the reading
// allocated stays behind and the file is closed.
#include "tests/oom/FailingAllocator.h"
#include "tests/hostile/OpenFiles.h"
#include "tests/oracles/CheckedHost.h"
#include "host/recording/FileList.h"
#include "import/RecordReading.h"
#include "services/HResultError.h"
#include "services/Texts.h"
#include "resources/Messages.h"
#include "sdk/RefPtr.h"
#include "tests/support/Records.h"

#include <gtest/gtest.h>

#include <set>

extern "C" Plugin::IGroundBasedMIP* CreatePlugin();

namespace {

// The line is large enough that its bytes as read, the records, the converted
// line and the parser's record each take allocations of at least kLarge bytes.
constexpr std::size_t kLineBytes = std::size_t{6} << 20;
constexpr std::size_t kLarge = std::size_t{4} << 20;

enum class Outcome { Imported, AllocatorFailure, OutOfMemoryError, OtherError };

template <class Run>
Outcome Catching(Run run)
{
    try {
        run();
        return Outcome::Imported;
    } catch (const std::bad_alloc&) {
        return Outcome::AllocatorFailure;
    } catch (const CHResultError& error) {
        return error.Code() == kOutOfMemory ? Outcome::OutOfMemoryError : Outcome::OtherError;
    } catch (...) {
        return Outcome::OtherError;
    }
}

// Runs attempt with the nth large allocation failing, for n = 1, 2, ... until
// it completes; each failure must leave no block behind and the file closed.
// Returns the ways in which the failing attempts ended.
template <class Attempt>
std::set<Outcome> FailEachLargeAllocation(const CTempFile& file, Attempt attempt)
{
    std::set<Outcome> failures;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("large allocation " + std::to_string(nth) + " fails");
        if (nth == 50) {
            ADD_FAILURE() << "the import never completed";
            return failures;
        }
        const std::int64_t blocksBefore = FailingAllocator::LiveBlocks();
        FailingAllocator::FailNthLarge(kLarge, nth);
        const Outcome outcome = attempt();
        FailingAllocator::Disarm();
        EXPECT_EQ(FailingAllocator::LiveBlocks(), blocksBefore);
        EXPECT_FALSE(IsOpenInThisProcess(file.Path()));
        if (outcome == Outcome::Imported) {
            EXPECT_FALSE(FailingAllocator::Failed());
            return failures;
        }
        failures.insert(outcome);
    }
}

TEST(OutOfMemory, ALargeLineOfARegularFileTakesNoLargeAllocation)
{
    const CTempFile file(std::string(kLineBytes, 'A'));
    const auto plugin = Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(CreatePlugin());
    CFileList files({file.WidePath()});
    CCheckedHost host;
    FailingAllocator::FailNthLarge(kLarge, 1);
    const Outcome outcome = Catching([&] { host.Import(*plugin, files); });
    FailingAllocator::Disarm();
    EXPECT_EQ(outcome, Outcome::Imported);
    EXPECT_FALSE(FailingAllocator::Failed());
    EXPECT_TRUE(host.Faults().empty());
    EXPECT_EQ(host.Objects().LiveObjects(), 0);
}

TEST(OutOfMemory, ALargeLineReadIntoTheListsOwnBlockFailsCleanly)
{
    std::string line(kLineBytes, 'A');
    const CTempFile file(line);
    for (const bool asBytes : {true, false}) {
        SCOPED_TRACE(asBytes ? "records as bytes, from a stream" : "converted lines");
        const std::set<Outcome> failures = FailEachLargeAllocation(file, [&] {
            return Catching([&] {
                // A stream in memory has no file to map.
                Platform::CTextFile text(asBytes ? fmemopen(line.data(), line.size(), "rb") : nullptr);
                if (!asBytes) {
                    ASSERT_TRUE(text.Open(file.WidePath()));
                }
                EXPECT_EQ(ReadRecords(text, 84, asBytes ? Platform::AnsiByteTable() : std::nullopt).Count(),
                          (kLineBytes + 83) / 84);
            });
        });
        EXPECT_TRUE(failures.count(asBytes ? Outcome::AllocatorFailure : Outcome::OutOfMemoryError))
            << "no large allocation ever failed";
        EXPECT_FALSE(failures.count(Outcome::OtherError));
    }
}

// A file's size only bounds what it holds. Two records, then the zeros of a
// sparse gigabyte, which are one line that ends at its first zero byte: the
// records are read without any allocation near the file's size.
TEST(OutOfMemory, ASparseFileIsReadWithoutRoomForItsSize)
{
    const std::string records = RecordBytes({L"2000", L"P1"}) + "\r\n" + RecordBytes({L"2000", L"P2"}) + "\r\n";
    const CTempFile file(records);
    std::filesystem::resize_file(file.Path(), std::uintmax_t{1} << 30);
    for (const bool asBytes : {true, false}) {
        SCOPED_TRACE(asBytes ? "records as bytes" : "converted lines");
        FailingAllocator::FailNthLarge(std::size_t{512} << 20, 1);
        const Outcome outcome = Catching([&] {
            Platform::CTextFile text;
            ASSERT_TRUE(text.Open(file.WidePath()));
            EXPECT_EQ(ReadRecords(text, 84, asBytes ? Platform::AnsiByteTable() : std::nullopt).Count(), 2u);
        });
        FailingAllocator::Disarm();
        EXPECT_EQ(outcome, Outcome::Imported);
    }
}

TEST(OutOfMemory, AMessageTextThatCannotBeCopiedRaisesOutOfMemory)
{
    const std::wstring text = LoadText(IDS_CANNOT_OPEN_FILE); // the table is reached once before
    ASSERT_FALSE(text.empty());
    FailingAllocator::FailNthLarge(text.size() * sizeof(wchar_t), 1);
    const Outcome outcome = Catching([] { LoadText(IDS_CANNOT_OPEN_FILE); });
    FailingAllocator::Disarm();
    EXPECT_TRUE(FailingAllocator::Failed());
    EXPECT_EQ(outcome, Outcome::OutOfMemoryError);
}

} // namespace
