// The reference balance the recording host checks at the end of each file.
#include "host/recording/ReferenceBalance.h"
#include "sdk/RefPtr.h"
#include "tests/support/TraceRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

// Discards every host call, so objects are only counted.
class CNoSink : public IHostCallSink {
public:
    void OnCall(const HostCall&) override {}
};

TEST(ReferenceBalance, IsCheckedWhereAFileEndsAndHoldsOnceEveryObjectIsReleased)
{
    CNoSink sink;
    CHostObjects objects(sink);
    const CReferenceBalance balance(objects);
    int id = 0;
    auto provider = Plugin::CRefPtr<Plugin::IConverterProvider>::Adopt(objects.CreateProvider(id));

    // SetProgress ends no file, so nothing is checked; SetCurrentFile does, and the provider is
    // still held.
    EXPECT_EQ(balance.OnCall(HostCall{HostOp::SetProgress}), "");
    EXPECT_EQ(balance.OnCall(HostCall{HostOp::SetCurrentFile}), "1 host object(s) still held");
    provider.Reset();
    EXPECT_EQ(balance.Check(), "");
}

// The provider exists before the balance is taken, so releasing it leaves the count one below its
// start.
TEST(ReferenceBalance, CountsFromWhereTheRunStoodWhenItBegan)
{
    CNoSink sink;
    CHostObjects objects(sink);
    int id = 0;
    auto hostsOwn = Plugin::CRefPtr<Plugin::IConverterProvider>::Adopt(objects.CreateProvider(id));
    const CReferenceBalance balance(objects);
    EXPECT_EQ(balance.Check(), "");
    hostsOwn.Reset();
    EXPECT_EQ(balance.Check(), "-1 host object(s) still held");
}

TEST(TraceRecorder, ClearForgetsWhichLinesWereCallsOnTheTarget)
{
    CTraceRecorder recorder;
    int id = 0;
    // The provider's line comes before Clear, so only SetX remains.
    recorder.Objects().CreateProvider(id)->Release();
    recorder.Clear();
    recorder.Target()->SetX(1.5);
    EXPECT_THAT(recorder.TargetLines(), ElementsAre(R"({"op":"SetX","args":[1.5]})"));
}

} // namespace
