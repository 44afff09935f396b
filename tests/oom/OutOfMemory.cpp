// A large line where memory runs out. Whichever large allocation of the
// import fails, the failure leaves Import as the allocator's std::bad_alloc
// or, for the converted line's buffer, as the HRESULT E_OUTOFMEMORY; nothing
// the import allocated stays behind, every host reference is returned and the
// file is closed.
#include "FailingAllocator.h"
#include "hostile/OpenFiles.h"
#include "host/CheckedHost.h"
#include "host/FileList.h"
#include "plugin/HResultError.h"
#include "support/Records.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

extern "C" Plugin::IGroundBasedMIP* CreatePlugin();

namespace {

// The line is large enough that the records and the converted line each take
// one allocation of at least kLarge bytes, and its bytes take none.
constexpr std::size_t kLineBytes = std::size_t{6} << 20;
constexpr std::size_t kLarge = std::size_t{16} << 20;

enum class Outcome { Imported, AllocatorFailure, OutOfMemoryError, OtherError };

Outcome ImportCatching(CCheckedHost& host, Plugin::IGroundBasedMIP& plugin, Plugin::IEnumerator<const wchar_t*>& files)
{
    try {
        host.Import(plugin, files);
        return Outcome::Imported;
    } catch (const std::bad_alloc&) {
        return Outcome::AllocatorFailure;
    } catch (const CHResultError& error) {
        return error.Code() == kOutOfMemory ? Outcome::OutOfMemoryError : Outcome::OtherError;
    } catch (...) {
        return Outcome::OtherError;
    }
}

struct PluginRelease {
    void operator()(Plugin::IGroundBasedMIP* plugin) const { plugin->Release(); }
};

TEST(OutOfMemory, ALargeLineFailsCleanlyWhereverMemoryRunsOut)
{
    const CTempFile file(std::string(kLineBytes, 'A'));
    const std::unique_ptr<Plugin::IGroundBasedMIP, PluginRelease> plugin(CreatePlugin());
    CFileList files({file.WidePath()});
    {
        CCheckedHost warmUp; // the first import sets up what lives as long as the library
        ASSERT_EQ(ImportCatching(warmUp, *plugin, files), Outcome::Imported);
    }

    std::set<Outcome> failures;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("large allocation " + std::to_string(nth) + " fails");
        ASSERT_LT(nth, 50) << "the import never completed";
        const std::int64_t blocksBefore = FailingAllocator::LiveBlocks();
        Outcome outcome = Outcome::Imported;
        {
            CCheckedHost host;
            FailingAllocator::FailNthLarge(kLarge, nth);
            outcome = ImportCatching(host, *plugin, files);
            FailingAllocator::Disarm();
            EXPECT_EQ(host.Objects().LiveObjects(), 0);
            if (outcome == Outcome::Imported) {
                EXPECT_FALSE(FailingAllocator::Failed());
                EXPECT_TRUE(host.Faults().empty());
            }
        }
        EXPECT_EQ(FailingAllocator::LiveBlocks(), blocksBefore);
        EXPECT_FALSE(IsOpenInThisProcess(file.Path()));
        if (outcome == Outcome::Imported)
            break;
        failures.insert(outcome);
    }
    EXPECT_TRUE(failures.count(Outcome::OutOfMemoryError)) << "the converted line's buffer never failed";
    EXPECT_FALSE(failures.count(Outcome::OtherError));
}

} // namespace
