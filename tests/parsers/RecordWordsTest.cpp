// How a record is cut into words and dispatched by its type digit.
#include "parsers/Parser3TA5.h"
#include "tests/support/AngleValues.h"
#include "tests/support/ParserHarness.h"
#include "tests/support/Records.h"

using testing::DoubleEq;
using testing::StrEq;

namespace {

// Station records of the 3TA5 show the words: 1 the name, 2 the code, 3 X.
TEST(RecordWords, CutsWholeTrimmedWordsAndDispatchesByTypeDigit)
{
    // Each case feeds its records in order to one new parser, expects exactly these host calls in
    // this order, and checks whether the parser reports itself valid after its last record.
    const struct {
        const char* name;
        std::vector<std::wstring> records;
        std::vector<ExpectedCall> calls;
        bool valid;
    } cases[] = {
        {"30 characters: two words, the last 6 characters unread",
         {Record({L"1000", L"ST1"}) + L"    K1"},
         {TARGET_CALL(SetStationName, StrEq(L"ST1"))},
         true},
        {"a blank word keeps its index",
         {Record({L"1000", L"ST1", L"", L"100000"})},
         {TARGET_CALL(SetStationName, StrEq(L"ST1")), TARGET_CALL(SetX, DoubleEq(100.0))},
         true},
        {"white space trimmed at both ends only",
         {Record({L"1000", L"\t\v ST 1\f\r"})},
         {TARGET_CALL(SetStationName, StrEq(L"ST 1"))},
         true},
        {"the words of a longer record are not kept",
         {Record({L"1000", L"ST1", L"K1", L"100000"}), Record({L"1000", L"ST2"})},
         {TARGET_CALL(SetStationName, StrEq(L"ST1")), TARGET_CALL(SetCode, StrEq(L"K1")),
          TARGET_CALL(SetX, DoubleEq(100.0)), TARGET_CALL(SetStationName, StrEq(L"ST2"))},
         true},
        {"a recognised record that sends nothing", {Record({L"1000", L""})}, {}, true},
        {"23 characters: one word", {Record({L"1000"}) + L"        ST1"}, {}, false},
        {"a type word of 3 characters", {Record({L"100", L"ST1"})}, {}, false},
        {"a lone type digit", {Record({L"0", L"ST1"})}, {}, false},
        {"other type digits", {Record({L"3000", L"ST1"}), Record({L"9000", L"ST1"}), Record({L"A000", L"ST1"})}, {}, false},
        {"an empty record", {L""}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, so no words, converter or validity carry over from the case
        // before.
        CParserHarness<CParser3TA5> harness;
        ExpectInOrder(harness.Target(), c.calls);
        for (const std::wstring& record : c.records)
            harness.Parser().ParseRecord(record);
        EXPECT_EQ(harness.Parser().IsValid(), c.valid);
        // Checks this case's calls now and clears them, so that a miss is reported against this
        // case before the next one starts.
        testing::Mock::VerifyAndClearExpectations(&harness.Target());
    }
}

// A record of another type digit is not dispatched, but its type word still
// selects the angle converter ('0': gon of format 4 on the 3TA5).
TEST(RecordWords, UndispatchedRecordStillSelectsTheAngleConverter)
{
    CParserHarness<CParser3TA5> harness;
    // Only the second record sends an angle, read as gon: 123.4530 gon is given to the target in
    // degrees.
    EXPECT_CALL(harness.Target(), SetHorizontalAngle(DoubleEq(GonAsDegrees(123.4530))));

    // Type digit '3' is not dispatched, so nothing is sent and the parser is invalid, yet this
    // record's type word still chooses the angle converter.
    harness.Feed({Record({L"3000", L"X"})});
    EXPECT_FALSE(harness.Parser().IsValid());
    // The blank words 1 to 3 keep their places, so the angle is word 4; the converter chosen by
    // the "3000" record reads it, and this dispatched record makes the parser valid again.
    harness.Feed({Record({L"2370", L"", L"", L"", L"1234530"})});
    EXPECT_TRUE(harness.Parser().IsValid());
}

} // namespace
