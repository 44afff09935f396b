// The 4TA5's station and observation records: 108 characters, 9 words.
#include "parsers/Parser4TA5.h"
#include "tests/support/AngleValues.h"
#include "tests/support/ParserHarness.h"
#include "tests/support/Records.h"

using testing::DoubleEq;
using testing::StrEq;

namespace {

// Nine words of 12 characters: 9 × 12 = 108.
TEST(Parser4TA5, RecordLengthIs108)
{
    CParserHarness<CParser4TA5> harness;
    EXPECT_EQ(harness.Parser().GetRecordLength(), 108);
}

// Words 6 to 8 of a station record are not read.
TEST(Parser4TA5, StationRecordSendsNameCodeAndCoordinates)
{
    // Cut at 6 words or at all 9, the count stays at 5: after Z in word 6 nothing more is sent,
    // and unlike the 3TA5 there is no height call.
    ExpectCallsOfCuts<CParser4TA5>(
        Record({L"1000", L"ST1", L"K1", L"100000", L"200000", L"30000", L"1500", L"1600", L"1700"}),
        {
            TARGET_CALL(SetStationName, StrEq(L"ST1")),
            TARGET_CALL(SetCode, StrEq(L"K1")),
            TARGET_CALL(SetX, DoubleEq(100.0)),
            TARGET_CALL(SetY, DoubleEq(200.0)),
            TARGET_CALL(SetZ, DoubleEq(30.0)),
        },
        {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 5}});
}

TEST(Parser4TA5, AngleObservationSendsItsWordsInOrder)
{
    // Type word 2002 has variant '0', character 2 '0', which selects degrees, minutes and seconds
    // on this instrument, and character 3 '2', which sets the mode. Word 5 brings both the mode
    // and the vertical angle, taking 3 calls to 5; word 6 is the height, and words 7 to 9 add
    // nothing.
    ExpectCallsOfCuts<CParser4TA5>(
        Record({L"2002", L"P1", L"K1", L"1234530", L"904530", L"1500", L"1600", L"1700", L"1800"}),
        {
            TARGET_CALL(SetPointName, StrEq(L"P1")),
            TARGET_CALL(SetCode, StrEq(L"K1")),
            TARGET_CALL(SetHorizontalAngle, DoubleEq(Dms(123, 45, 30))),
            TARGET_CALL(SetAngleMode, true),
            TARGET_CALL(SetVerticalAngle, DoubleEq(Dms(90, 45, 30))),
            TARGET_CALL(SetHeight, DoubleEq(1.5)),
        },
        {{2, 1}, {3, 2}, {4, 3}, {5, 5}, {6, 6}, {9, 6}});
}

TEST(Parser4TA5, AngleDistanceObservationSendsItsWordsInOrder)
{
    // Variant '1' puts the distance after the angles, in word 6, and the height in word 7; only
    // the cuts from word 4 on are checked.
    ExpectCallsOfCuts<CParser4TA5>(Record({L"2102", L"P1", L"K1", L"1234530", L"904530", L"12345", L"1500"}),
                                   {
                                       TARGET_CALL(SetPointName, StrEq(L"P1")),
                                       TARGET_CALL(SetCode, StrEq(L"K1")),
                                       TARGET_CALL(SetHorizontalAngle, DoubleEq(Dms(123, 45, 30))),
                                       TARGET_CALL(SetAngleMode, true),
                                       TARGET_CALL(SetVerticalAngle, DoubleEq(Dms(90, 45, 30))),
                                       TARGET_CALL(SetDistance, DoubleEq(12.345)),
                                       TARGET_CALL(SetHeight, DoubleEq(1.5)),
                                   },
                                   {{4, 3}, {5, 5}, {6, 6}, {7, 7}});
}

// Character 3 '2' does not set the angle mode in this variant.
TEST(Parser4TA5, CoordinateObservationSendsItsWordsInOrder)
{
    // Variant '2' has coordinates in words 4 to 6, the horizontal angle in word 7, the mode and
    // vertical angle with word 8, and the distance in word 9. Cut at 7 words, 6 calls arrive.
    ExpectCallsOfCuts<CParser4TA5>(
        Record({L"2202", L"P1", L"K1", L"100000", L"200000", L"30000", L"1234530", L"904530", L"12345"}),
        {
            TARGET_CALL(SetPointName, StrEq(L"P1")),
            TARGET_CALL(SetCode, StrEq(L"K1")),
            TARGET_CALL(SetX, DoubleEq(100.0)),
            TARGET_CALL(SetY, DoubleEq(200.0)),
            TARGET_CALL(SetZ, DoubleEq(30.0)),
            TARGET_CALL(SetHorizontalAngle, DoubleEq(Dms(123, 45, 30))),
            TARGET_CALL(SetAngleMode, false),
            TARGET_CALL(SetVerticalAngle, DoubleEq(Dms(90, 45, 30))),
            TARGET_CALL(SetDistance, DoubleEq(12.345)),
        },
        {{3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 8}, {9, 9}});
}

TEST(Parser4TA5, TwoDistanceObservationSendsItsWordsInOrder)
{
    // Both distances lead, in words 4 and 5, before the angles in words 6 and 7. Word 8 is a third
    // distance, sent by SetDistance, and word 9 is the height.
    ExpectCallsOfCuts<CParser4TA5>(
        Record({L"2302", L"P1", L"K1", L"12345", L"2000", L"1234530", L"904530", L"3000", L"1500"}),
        {
            TARGET_CALL(SetPointName, StrEq(L"P1")),
            TARGET_CALL(SetCode, StrEq(L"K1")),
            TARGET_CALL(SetDistanceA, DoubleEq(12.345)),
            TARGET_CALL(SetDistanceB, DoubleEq(2.0)),
            TARGET_CALL(SetHorizontalAngle, DoubleEq(Dms(123, 45, 30))),
            TARGET_CALL(SetAngleMode, false),
            TARGET_CALL(SetVerticalAngle, DoubleEq(Dms(90, 45, 30))),
            TARGET_CALL(SetDistance, DoubleEq(3.0)),
            TARGET_CALL(SetHeight, DoubleEq(1.5)),
        },
        {{3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 7}, {8, 8}, {9, 9}});
}

// A blank distance is read as "0" in every variant that has one; a blank
// point name leaves the rest of the record.
TEST(Parser4TA5, ObservationsWithBlankWords)
{
    // Variant 1 with a blank name still sends the mode and a 0 distance. In variant 3 only word 8
    // becomes 0: the blank word 4 sends no SetDistanceA, and K1 goes unsent beside the blank name.
    // Character 3 is '0' in all three, so the mode is false.
    ExpectCallsOfEach<CParser4TA5>({
        {"variant 1",
         Record({L"2100", L"", L"", L"", L"", L""}),
         {TARGET_CALL(SetAngleMode, false), TARGET_CALL(SetDistance, DoubleEq(0.0))}},
        {"variant 2",
         Record({L"2200", L"P1", L"", L"", L"", L"", L"", L"", L""}),
         {TARGET_CALL(SetPointName, StrEq(L"P1")), TARGET_CALL(SetAngleMode, false),
          TARGET_CALL(SetDistance, DoubleEq(0.0))}},
        {"variant 3",
         Record({L"2300", L"", L"K1", L"", L"2000", L"", L"", L""}),
         {TARGET_CALL(SetDistanceB, DoubleEq(2.0)), TARGET_CALL(SetAngleMode, false),
          TARGET_CALL(SetDistance, DoubleEq(0.0))}},
    });
}

// Unlike the 3TA5, the name and code go first whatever the variant.
TEST(Parser4TA5, ObservationOfAnotherVariantSendsOnlyNameAndCode)
{
    // Variant '7' has no layout: after the name and code, every other word, angles and distances
    // included, is left unsent.
    ExpectCallsOf<CParser4TA5>(
        Record({L"2702", L"P1", L"K1", L"1234530", L"904530", L"12345", L"1500", L"1600", L"1700"}),
        {TARGET_CALL(SetPointName, StrEq(L"P1")), TARGET_CALL(SetCode, StrEq(L"K1"))});
}

// The job record's height is the 3TA5's alone: here only word 8 is a height.
TEST(Parser4TA5, TwoDistanceObservationIgnoresTheJobRecordHeight)
{
    // Job record "0000" sets height 1.5, yet the 2300 record, 8 words long, sends no SetHeight.
    // Its blank word 5 sends no second distance, and word 8, "3000", goes as SetDistance.
    CParserHarness<CParser4TA5> harness;
    ExpectInOrder(harness.Target(), {
                                        TARGET_CALL(SetStationName, StrEq(L"S")),
                                        TARGET_CALL(SetStationHeight, DoubleEq(1.5)),
                                        TARGET_CALL(SetDistanceA, DoubleEq(12.345)),
                                        TARGET_CALL(SetAngleMode, false),
                                        TARGET_CALL(SetDistance, DoubleEq(3.0)),
                                    });
    harness.Feed({
        Record({L"0000", L"S", L"", L"", L"", L"", L"1500"}),
        Record({L"2300", L"", L"", L"12345", L"", L"", L"", L"3000"}),
    });
}

} // namespace
