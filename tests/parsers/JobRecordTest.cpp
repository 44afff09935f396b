// The job record, which both instruments write alike.
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "tests/support/AngleValues.h"
#include "tests/support/ParserHarness.h"
#include "tests/support/Records.h"

using testing::DoubleEq;
using testing::StrEq;

namespace {

// Empty fixture: TYPED_TEST_SUITE needs a class template to instantiate once per parser type.
template <class Parser>
class JobRecord : public testing::Test {};

using Parsers = testing::Types<CParser3TA5, CParser4TA5>;
// Each TYPED_TEST below runs twice, with TypeParam first CParser3TA5, then CParser4TA5.
TYPED_TEST_SUITE(JobRecord, Parsers);

// Unit character '9' selects no converter on either instrument: the angle is
// read as degrees, minutes and seconds.
TYPED_TEST(JobRecord, SendsItsWordsInOrderAndStopsWhereTheRecordEnds)
{
    // Each cut pairs a word count with the number of leading calls expected. With 5 words only 4
    // come, since SetOrientation waits for word 6, the angle, which then brings it and
    // SetOrientationAngle together: 6 calls. "150313" reaches SetDate as "20130315" and "1500"
    // reaches SetStationHeight as 1.5.
    ExpectCallsOfCuts<TypeParam>(Record({L"0090", L"СТ1", L"K1", L"150313", L"B", L"1234530", L"1500"}),
                                 {
                                     TARGET_CALL(SetStationName, StrEq(L"СТ1")),
                                     TARGET_CALL(SetCode, StrEq(L"K1")),
                                     TARGET_CALL(SetDate, StrEq(L"20130315")),
                                     TARGET_CALL(SetBacksightName, StrEq(L"B")),
                                     TARGET_CALL(SetOrientation, StrEq(L"СТ1"), StrEq(L"B")),
                                     TARGET_CALL(SetOrientationAngle, DoubleEq(Dms(123, 45, 30))),
                                     TARGET_CALL(SetStationHeight, DoubleEq(1.5)),
                                 },
                                 {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 6}, {7, 7}});
}

TYPED_TEST(JobRecord, SkipsBlankAndUnreadableWords)
{
    // A blank station name silences the whole record, readable words after it included. Elsewhere
    // a blank or unreadable word drops only its own call: "1503" sends no date and "1.2.3" no
    // height while K1 still goes, and an angle with no back-sight name sends no orientation.
    ExpectCallsOfEach<TypeParam>({
        {"blank station: nothing at all",
         Record({L"0090", L"", L"K1", L"150313", L"B", L"1234530", L"1500"}),
         {}},
        {"blank words after the station",
         Record({L"0090", L"S", L"", L"", L"", L"", L""}),
         {TARGET_CALL(SetStationName, StrEq(L"S"))}},
        {"unreadable date and height",
         Record({L"0090", L"S", L"K1", L"1503", L"", L"", L"1.2.3"}),
         {TARGET_CALL(SetStationName, StrEq(L"S")), TARGET_CALL(SetCode, StrEq(L"K1"))}},
        {"angle without a back-sight name",
         Record({L"0090", L"S", L"", L"", L"", L"1234530"}),
         {TARGET_CALL(SetStationName, StrEq(L"S"))}},
        {"unreadable angle: the orientation stands",
         Record({L"0090", L"S", L"", L"", L"B", L"12a"}),
         {TARGET_CALL(SetStationName, StrEq(L"S")), TARGET_CALL(SetBacksightName, StrEq(L"B")),
          TARGET_CALL(SetOrientation, StrEq(L"S"), StrEq(L"B"))}},
    });
}

} // namespace
