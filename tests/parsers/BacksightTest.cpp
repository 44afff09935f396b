// The back-sight that a job record names: reported as an observed point at
// the next job record or at the end of the file, unless an observation named
// it first.
#include "parsers/Parser3TA5.h"
#include "tests/support/AngleValues.h"
#include "tests/support/ParserHarness.h"
#include "tests/support/Records.h"

using testing::DoubleEq;
using testing::StrEq;

namespace {

const double kAngleA = Dms(123, 45, 30);

// Job record at station A naming back-sight B, with its angle.
std::wstring JobA()
{
    return Record({L"0090", L"A", L"", L"", L"B", L"1234530"});
}

std::vector<ExpectedCall> CallsOfJobA()
{
    return {TARGET_CALL(SetStationName, StrEq(L"A")), TARGET_CALL(SetBacksightName, StrEq(L"B")),
            TARGET_CALL(SetOrientation, StrEq(L"A"), StrEq(L"B")),
            TARGET_CALL(SetOrientationAngle, DoubleEq(kAngleA))};
}

// A 3TA5 observation that sends only its point name.
std::wstring Observation(const wchar_t* name)
{
    return Record({L"2000", name});
}

// Feeds the records, then Finish, expecting the calls in order after those of
// job record A, which comes first.
void ExpectAfterJobA(std::initializer_list<std::wstring> records, std::vector<ExpectedCall> calls)
{
    CParserHarness<CParser3TA5> harness;
    std::vector<ExpectedCall> all = CallsOfJobA();
    all.insert(all.end(), calls.begin(), calls.end());
    ExpectInOrder(harness.Target(), all);
    harness.Feed({JobA()});
    harness.Feed(records);
    harness.Parser().Finish();
}

TEST(Backsight, NotNamedByAnObservationIsReportedBeforeTheNextJobRecord)
{
    ExpectAfterJobA({Observation(L"P1"), Record({L"0090", L"C"})},
                    {TARGET_CALL(SetPointName, StrEq(L"P1")), TARGET_CALL(SetPointName, StrEq(L"B")),
                     TARGET_CALL(SetHorizontalAngle, DoubleEq(kAngleA)), TARGET_CALL(SetStationName, StrEq(L"C"))});
}

TEST(Backsight, NotNamedByAnObservationIsReportedAtTheEnd)
{
    ExpectAfterJobA({}, {TARGET_CALL(SetPointName, StrEq(L"B")), TARGET_CALL(SetHorizontalAngle, DoubleEq(kAngleA))});
}

TEST(Backsight, NamedByAnObservationIsNotReported)
{
    ExpectAfterJobA({Observation(L"B"), Record({L"0090", L"C"})},
                    {TARGET_CALL(SetPointName, StrEq(L"B")), TARGET_CALL(SetStationName, StrEq(L"C"))});
}

// Names match character for character: a small b or a Cyrillic В is another
// point, and a station named B does not touch the back-sight.
TEST(Backsight, OnlyAnObservationOfExactlyTheSameNameEndsIt)
{
    const struct {
        const char* name;
        std::wstring record;
        ExpectedCall call;
    } cases[] = {
        {"small letter", Observation(L"b"), TARGET_CALL(SetPointName, StrEq(L"b"))},
        {"Cyrillic letter", Observation(L"В"), TARGET_CALL(SetPointName, StrEq(L"В"))},
        {"station record", Record({L"1000", L"B"}), TARGET_CALL(SetStationName, StrEq(L"B"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAfterJobA({c.record},
                        {c.call, TARGET_CALL(SetPointName, StrEq(L"B")),
                         TARGET_CALL(SetHorizontalAngle, DoubleEq(kAngleA))});
    }
}

TEST(Backsight, JobRecordWithABlankStationStillReportsIt)
{
    ExpectAfterJobA({Record({L"0090", L"", L"K1", L"150313", L"D"})},
                    {TARGET_CALL(SetPointName, StrEq(L"B")), TARGET_CALL(SetHorizontalAngle, DoubleEq(kAngleA))});
}

TEST(Backsight, WithoutAConvertibleAngleIsReportedByNameAlone)
{
    CParserHarness<CParser3TA5> harness;
    ExpectInOrder(harness.Target(), {TARGET_CALL(SetStationName, StrEq(L"A")),
                                     TARGET_CALL(SetBacksightName, StrEq(L"B")),
                                     TARGET_CALL(SetOrientation, StrEq(L"A"), StrEq(L"B")),
                                     TARGET_CALL(SetPointName, StrEq(L"B"))});
    harness.Feed({Record({L"0090", L"A", L"", L"", L"B", L"12a"})});
    harness.Parser().Finish();
}

// The angle belongs to the back-sight it was measured to: once that one is
// done with, a later back-sight without an angle of its own has none.
TEST(Backsight, AngleIsNotCarriedOverToALaterBacksight)
{
    ExpectAfterJobA({Observation(L"B"), Record({L"0090", L"C", L"", L"", L"D"})},
                    {TARGET_CALL(SetPointName, StrEq(L"B")), TARGET_CALL(SetStationName, StrEq(L"C")),
                     TARGET_CALL(SetBacksightName, StrEq(L"D")), TARGET_CALL(SetPointName, StrEq(L"D"))});
}

// After B was reported its name stays, so an angle without a name orients C
// towards B; that angle is dropped at the end, as nothing is pending.
TEST(Backsight, JobRecordWithAnAngleButNoNameOrientsTowardsTheReportedOne)
{
    ExpectAfterJobA({Record({L"0090", L"C", L"", L"", L"", L"904530"})},
                    {TARGET_CALL(SetPointName, StrEq(L"B")), TARGET_CALL(SetHorizontalAngle, DoubleEq(kAngleA)),
                     TARGET_CALL(SetStationName, StrEq(L"C")), TARGET_CALL(SetOrientation, StrEq(L"C"), StrEq(L"B")),
                     TARGET_CALL(SetOrientationAngle, DoubleEq(Dms(90, 45, 30)))});
}

} // namespace
