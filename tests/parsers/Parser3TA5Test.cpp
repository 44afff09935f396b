// The 3TA5's station and observation records: 84 characters, 7 words.
#include "parsers/Parser3TA5.h"
#include "tests/support/AngleValues.h"
#include "tests/support/ParserHarness.h"
#include "tests/support/Records.h"

using testing::DoubleEq;
using testing::StrEq;

namespace {

// Seven words of 12 characters each: 7 × 12 = 84.
TEST(Parser3TA5, RecordLengthIs84)
{
    CParserHarness<CParser3TA5> harness;
    EXPECT_EQ(harness.Parser().GetRecordLength(), 84);
}

TEST(Parser3TA5, StationRecordSendsNameCodeCoordinatesAndHeight)
{
    // Every word from the second on adds one call, as the cuts show. Numeric words reach the host
    // divided by 1000: "100000" becomes 100.0, "30000" 30.0 and "1500" 1.5.
    ExpectCallsOfCuts<CParser3TA5>(Record({L"1000", L"ST1", L"K1", L"100000", L"200000", L"30000", L"1500"}),
                                   {
                                       TARGET_CALL(SetStationName, StrEq(L"ST1")),
                                       TARGET_CALL(SetCode, StrEq(L"K1")),
                                       TARGET_CALL(SetX, DoubleEq(100.0)),
                                       TARGET_CALL(SetY, DoubleEq(200.0)),
                                       TARGET_CALL(SetZ, DoubleEq(30.0)),
                                       TARGET_CALL(SetHeight, DoubleEq(1.5)),
                                   },
                                   {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}});
}

// The height is read whatever happened to the words before it.
TEST(Parser3TA5, StationRecordWithBlankWords)
{
    // A blank name drops the name, code and coordinates alike, yet word 7 still sends the height;
    // with no word 7 the record sends nothing. Blank code, X and Z send nothing, while Y between
    // them still goes.
    ExpectCallsOfEach<CParser3TA5>({
        {"blank name: only the height",
         Record({L"1000", L"", L"K1", L"100000", L"200000", L"30000", L"1500"}),
         {TARGET_CALL(SetHeight, DoubleEq(1.5))}},
        {"blank name, no height word", Record({L"1000", L"", L"K1", L"100000", L"200000", L"30000"}), {}},
        {"blank code and coordinates",
         Record({L"1000", L"ST1", L"", L"", L"200000", L"", L"1500"}),
         {TARGET_CALL(SetStationName, StrEq(L"ST1")), TARGET_CALL(SetY, DoubleEq(200.0)),
          TARGET_CALL(SetHeight, DoubleEq(1.5))}},
    });
}

// Variants '0' and '2' share one layout: distance, the angle pair, height.
TEST(Parser3TA5, PolarObservationSendsItsWordsInOrder)
{
    // In both type words character 2 is '1', which selects degrees, minutes and seconds, and
    // character 3 is '0', which sets the angle mode in these variants.
    for (const wchar_t* typeWord : {L"2010", L"2210"}) {
        SCOPED_TRACE(testing::Message() << "type word " << typeWord);
        // Cut at 5 words the mode is not yet sent: it comes with word 6, so 6 words give 6 calls,
        // the flag falling between the horizontal and vertical angles.
        ExpectCallsOfCuts<CParser3TA5>(Record({typeWord, L"P1", L"K1", L"12345", L"1234530", L"904530", L"1500"}),
                                       {
                                           TARGET_CALL(SetPointName, StrEq(L"P1")),
                                           TARGET_CALL(SetCode, StrEq(L"K1")),
                                           TARGET_CALL(SetDistance, DoubleEq(12.345)),
                                           TARGET_CALL(SetHorizontalAngle, DoubleEq(Dms(123, 45, 30))),
                                           TARGET_CALL(SetAngleMode, true),
                                           TARGET_CALL(SetVerticalAngle, DoubleEq(Dms(90, 45, 30))),
                                           TARGET_CALL(SetHeight, DoubleEq(1.5)),
                                       },
                                       {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 6}, {7, 7}});
    }
}

// A blank distance is read as "0"; blank angles send nothing, but the angle
// mode still goes between them.
TEST(Parser3TA5, PolarObservationWithBlankWords)
{
    // With a blank point name the code K1 is dropped as well, though the distance, angles, mode
    // and height still follow.
    ExpectCallsOfEach<CParser3TA5>({
        {"blank values",
         Record({L"2010", L"P1", L"", L"", L"", L"", L""}),
         {TARGET_CALL(SetPointName, StrEq(L"P1")), TARGET_CALL(SetDistance, DoubleEq(0.0)),
          TARGET_CALL(SetAngleMode, true)}},
        {"blank point name: no code, the values still sent",
         Record({L"2010", L"", L"K1", L"12345", L"1234530", L"904530", L"1500"}),
         {
             TARGET_CALL(SetDistance, DoubleEq(12.345)),
             TARGET_CALL(SetHorizontalAngle, DoubleEq(Dms(123, 45, 30))),
             TARGET_CALL(SetAngleMode, true),
             TARGET_CALL(SetVerticalAngle, DoubleEq(Dms(90, 45, 30))),
             TARGET_CALL(SetHeight, DoubleEq(1.5)),
         }},
    });
}

TEST(Parser3TA5, CoordinateObservationSendsItsWordsInOrder)
{
    // Variant '1' reads coordinates in words 4 to 6 and the height in word 7, and sends no angles
    // or angle mode.
    ExpectCallsOfCuts<CParser3TA5>(Record({L"2110", L"P1", L"K1", L"100000", L"200000", L"30000", L"1500"}),
                                   {
                                       TARGET_CALL(SetPointName, StrEq(L"P1")),
                                       TARGET_CALL(SetCode, StrEq(L"K1")),
                                       TARGET_CALL(SetX, DoubleEq(100.0)),
                                       TARGET_CALL(SetY, DoubleEq(200.0)),
                                       TARGET_CALL(SetZ, DoubleEq(30.0)),
                                       TARGET_CALL(SetHeight, DoubleEq(1.5)),
                                   },
                                   {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}});
    // A blank coordinate is not read as "0".
    ExpectCallsOf<CParser3TA5>(Record({L"2110", L"P1", L"", L"", L"200000"}),
                               {TARGET_CALL(SetPointName, StrEq(L"P1")), TARGET_CALL(SetY, DoubleEq(200.0))});
}

// Character 3 '0' does not set the angle mode in this variant.
TEST(Parser3TA5, TwoDistanceObservationSendsItsWordsInOrder)
{
    // Word 7, "2000", is the second distance here, not a height, and reaches SetDistanceB as 2.0.
    ExpectCallsOfCuts<CParser3TA5>(Record({L"2310", L"P1", L"K1", L"12345", L"1234530", L"904530", L"2000"}),
                                   {
                                       TARGET_CALL(SetPointName, StrEq(L"P1")),
                                       TARGET_CALL(SetCode, StrEq(L"K1")),
                                       TARGET_CALL(SetDistanceA, DoubleEq(12.345)),
                                       TARGET_CALL(SetHorizontalAngle, DoubleEq(Dms(123, 45, 30))),
                                       TARGET_CALL(SetAngleMode, false),
                                       TARGET_CALL(SetVerticalAngle, DoubleEq(Dms(90, 45, 30))),
                                       TARGET_CALL(SetDistanceB, DoubleEq(2.0)),
                                   },
                                   {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 6}, {7, 7}});
}

// The height of a two-distance observation is that of the last job record
// whose height word converted; it goes just before the second distance.
TEST(Parser3TA5, TwoDistanceObservationTakesTheLastJobRecordHeight)
{
    // S3's height word "x" does not convert, so S2's 2.5 stays in force; no SetStationHeight
    // follows S3's name. The 2310 records leave point name and angles blank, which send nothing.
    CParserHarness<CParser3TA5> harness;
    auto& target = harness.Target();
    {
        // InSequence makes the order part of the check, so SetHeight must land between
        // SetAngleMode and SetDistanceB.
        const testing::InSequence order;
        EXPECT_CALL(target, SetStationName(StrEq(L"S1")));
        EXPECT_CALL(target, SetStationHeight(DoubleEq(1.5)));
        EXPECT_CALL(target, SetStationName(StrEq(L"S2")));
        EXPECT_CALL(target, SetStationHeight(DoubleEq(2.5)));
        EXPECT_CALL(target, SetStationName(StrEq(L"S3")));
        EXPECT_CALL(target, SetDistanceA(DoubleEq(12.345)));
        EXPECT_CALL(target, SetAngleMode(false));
        EXPECT_CALL(target, SetHeight(DoubleEq(2.5)));
        EXPECT_CALL(target, SetDistanceB(DoubleEq(2.0)));
        // The second 2310 record stops at 6 words: with no word 7 it sends neither the job-record
        // height nor a second distance.
        EXPECT_CALL(target, SetDistanceA(DoubleEq(12.345)));
        EXPECT_CALL(target, SetAngleMode(false));
    }
    // Job records here use type word 0090; their word 7 goes out as SetStationHeight only when it
    // converts.
    harness.Feed({
        Record({L"0090", L"S1", L"", L"", L"", L"", L"1500"}),
        Record({L"0090", L"S2", L"", L"", L"", L"", L"2500"}),
        Record({L"0090", L"S3", L"", L"", L"", L"", L"x"}),
        Record({L"2310", L"", L"", L"12345", L"", L"", L"2000"}),
        Record({L"2310", L"", L"", L"12345", L"", L""}),
    });
}

// Variant '5' has no layout here; the test checks only that such a record leaves the parser valid.
TEST(Parser3TA5, ObservationOfAnotherVariantSendsNothingButIsRecognised)
{
    CParserHarness<CParser3TA5> harness;
    harness.Feed({Record({L"2510", L"P1", L"K1", L"12345", L"1234530", L"904530", L"1500"})});
    EXPECT_TRUE(harness.Parser().IsValid());
}

} // namespace
