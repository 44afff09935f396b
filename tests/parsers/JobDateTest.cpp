// The job record's date word as the eight digits handed to the host.
#include "parsers/JobDate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DateCase {
    std::wstring word;
    std::optional<std::wstring> date; // nothing: no date is sent
};

void ExpectDates(const std::vector<DateCase>& cases)
{
    for (const DateCase& c : cases)
        EXPECT_EQ(FormatJobDate(c.word), c.date) << "word \"" << c.word << '"';
}

TEST(JobDate, ReadsDayMonthAndYearPairs)
{
    ExpectDates({
        {L"150313", L"20130315"},
        {L"311299", L"19991231"},
        {L"010180", L"19800101"},
        {L"010100", L"20000101"},
        {L"150379", L"20790315"},
        {L"150380", L"19800315"},
        {L"10313", L"20130301"},   // filled to 010313
        {L"1503131", L"20130315"}, // only six characters count
        {L"15031999", L"20190315"},
        {L"310213", L"20130231"},  // the day is not checked against the month
        {L"", std::nullopt},
        {L"1503", std::nullopt},   // filled to 001503: day 0
        {L"000313", std::nullopt},
        {L"320113", std::nullopt},
        {L"150013", std::nullopt},
        {L"301313", std::nullopt},
        {L"15.03.13", std::nullopt},
        {L"15 313", std::nullopt}, // a blank inside a pair
        {L"1a0313", std::nullopt},
        {L"\uFF11\uFF15\uFF10\uFF13\uFF11\uFF13", std::nullopt}, // full-width digits
    });
}

// Each pair is an integer with an optional sign: a signed pair counts by its
// value, and a negative year falls before 2000.
TEST(JobDate, ReadsSignedPairsByTheirValue)
{
    ExpectDates({
        {L"+1+3+5", L"20050301"},
        {L"1503+9", L"20090315"},
        {L"1503-1", L"19990315"},
        {L"1503-0", L"20000315"},
        {L"-1+313", std::nullopt},
        {L"+0+313", std::nullopt},
        {L"15-313", std::nullopt},
        {L"15+-13", std::nullopt},
        {L"1503+-", std::nullopt},
        {L"1503--", std::nullopt},
    });
}

TEST(JobDate, AcceptsDay31InEveryMonth)
{
    std::vector<DateCase> cases;
    for (int month = 1; month <= 12; ++month) {
        const std::wstring mm = (month < 10 ? L"0" : L"") + std::to_wstring(month);
        cases.push_back({L"31" + mm + L"13", L"2013" + mm + L"31"});
    }
    ExpectDates(cases);
}

} // namespace
