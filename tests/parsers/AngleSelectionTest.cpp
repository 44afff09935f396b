// The type word's angle characters, which the two instruments read
// differently: character 2 selects the angle converter, character 3 together
// with the variant sets the angle-mode flag.
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "tests/support/AngleValues.h"
#include "tests/support/ParserHarness.h"
#include "tests/support/Records.h"

using testing::_;
using testing::AnyNumber;
using testing::DoubleEq;
using testing::StrEq;

namespace {

// The word 1234530 as each converter reads it.
constexpr double kDms = Dms(123, 45, 30);
constexpr double kGon = GonAsDegrees(123.4530); // format 4
constexpr double kDecimal = 123.4530;           // format 3

struct UnitRecord {
    wchar_t unit;
    double degrees;
};

// Feeds one parser a record per entry, made by recordOf, whose only value is
// the horizontal angle 1234530, and expects each angle as the entry says.
template <class Parser>
void ExpectAnglesByUnit(std::wstring (*recordOf)(wchar_t unit), std::initializer_list<UnitRecord> records)
{
    CParserHarness<Parser> harness;
    {
        const testing::InSequence order;
        for (const UnitRecord& record : records)
            EXPECT_CALL(harness.Target(), SetHorizontalAngle(DoubleEq(record.degrees)));
    }
    for (const UnitRecord& record : records)
        harness.Feed({recordOf(record.unit)});
}

// Any other character keeps the converter in use, at first the one for
// degrees, minutes and seconds; each recognised one selects anew.
TEST(Parser3TA5, AngleUnitSelectsTheConverterUntilAnotherIsSelected)
{
    ExpectAnglesByUnit<CParser3TA5>(
        [](wchar_t unit) { return Record({std::wstring(L"23") + unit + L"0", L"", L"", L"", L"1234530"}); },
        {{L'7', kDms}, {L'0', kGon}, {L'7', kGon}, {L'1', kDms}, {L'2', kDecimal}, {L'9', kDecimal}, {L'0', kGon}});
}

TEST(Parser4TA5, AngleUnitSelectsTheConverterUntilAnotherIsSelected)
{
    ExpectAnglesByUnit<CParser4TA5>(
        [](wchar_t unit) { return Record({std::wstring(L"20") + unit + L"0", L"", L"", L"1234530"}); },
        {{L'7', kDms}, {L'2', kGon}, {L'7', kGon}, {L'0', kDms}, {L'1', kDecimal}, {L'9', kDecimal}, {L'2', kGon}});
}

TEST(Parser3TA5, JobRecordReadsItsOwnAngleWithItsUnit)
{
    ExpectCallsOf<CParser3TA5>(Record({L"0020", L"S", L"", L"", L"B", L"1234530"}),
                               {TARGET_CALL(SetStationName, StrEq(L"S")), TARGET_CALL(SetBacksightName, StrEq(L"B")),
                                TARGET_CALL(SetOrientation, StrEq(L"S"), StrEq(L"B")),
                                TARGET_CALL(SetOrientationAngle, DoubleEq(kDecimal))});
}

struct ModeCase {
    const wchar_t* typeWord;
    bool mode;
};

// Feeds each type word in a record of blank words, which sends the flag
// between its two (absent) angles and at most a distance read as "0".
template <class Parser>
void ExpectAngleModes(std::size_t words, std::initializer_list<ModeCase> cases)
{
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type word " << c.typeWord);
        CParserHarness<Parser> harness;
        EXPECT_CALL(harness.Target(), SetDistance(_)).Times(AnyNumber());
        EXPECT_CALL(harness.Target(), SetAngleMode(c.mode));
        harness.Feed({Record({c.typeWord}) + std::wstring((words - 1) * 12, L' ')});
    }
}

// True in variants '0' and '2' with character 3 '0'.
TEST(Parser3TA5, AngleModeFollowsVariantAndCharacter3)
{
    ExpectAngleModes<CParser3TA5>(6, {{L"2000", true}, {L"2210", true}, {L"2001", false}, {L"2209", false},
                                      {L"2300", false}, {L"2301", false}});
}

// True in variants '0' and '1' with character 3 '2'.
TEST(Parser4TA5, AngleModeFollowsVariantAndCharacter3)
{
    ExpectAngleModes<CParser4TA5>(8, {{L"2002", true}, {L"2192", true}, {L"2000", false}, {L"2101", false},
                                      {L"2202", false}, {L"2302", false}});
}

} // namespace
