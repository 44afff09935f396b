// The record layouts the host names fields by are the parsers' own: in every
// layout of both instruments, each word the parsers convert is sent by the
// setter of the field the layout gives it, and every converted field of the
// layout is converted.
#include "host/recording/HostOps.h"
#include "host/recording/RecordingHost.h"
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "resources/RecordLayout.h"
#include "tests/support/Records.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using DeviceType::WordField;

// Word k of a record holds the digit k seven times: a text every converter
// takes, told apart from the others by its digits.
std::wstring WordText(std::size_t k)
{
    return std::wstring(7, static_cast<wchar_t>(L'0' + k));
}

std::wstring Digits(std::wstring_view text)
{
    std::wstring digits;
    for (const wchar_t c : text)
        if (c >= L'1' && c <= L'9')
            digits += c;
    return digits;
}

std::string Named(std::optional<Measure> measure)
{
    return measure ? NameOf(*measure) : "no setter";
}

// For each word converted, the measure of the setter that follows it.
class CConvertedWords : public IHostCallSink {
public:
    void OnCall(const HostCall& call) override
    {
        if (call.op == HostOp::Convert) {
            const std::wstring digits = Digits(call.text);
            m_pending = digits.empty() ? 0 : static_cast<std::size_t>(digits[0] - L'0');
            m_sent[m_pending] = std::nullopt;
        } else if (const auto measure = Describe(call.op).measure; measure && m_pending) {
            m_sent[std::exchange(m_pending, 0)] = measure;
        }
    }
    const std::map<std::size_t, std::optional<Measure>>& Sent() const { return m_sent; }

private:
    std::size_t m_pending = 0;
    std::map<std::size_t, std::optional<Measure>> m_sent;
};

template <class Parser>
std::map<std::size_t, std::optional<Measure>> ConvertedWords(std::size_t recordLength, const std::wstring& typeWord)
{
    std::wstring record = Record({typeWord, L"P1", L"K1"});
    for (std::size_t k = 3; k * DeviceType::kWordLength < recordLength; ++k)
        record += std::wstring(DeviceType::kWordLength - 7, L' ') + WordText(k);
    CConvertedWords words;
    CRecordingHost host(words);
    {
        Parser parser(&host.Target());
        parser.ParseRecord(record);
    }
    EXPECT_EQ(host.Balance().Check(), "");
    return words.Sent();
}

template <class Parser>
void ExpectLayoutOfParser(int deviceType, std::size_t recordLength, const std::wstring& typeWord)
{
    SCOPED_TRACE(testing::Message() << "device type " << deviceType << ", type word " << typeWord.c_str());
    const auto sent = ConvertedWords<Parser>(recordLength, typeWord);
    for (std::size_t k = 1; k * DeviceType::kWordLength < recordLength; ++k) {
        const std::optional<Measure> expected
            = MeasureOf(DeviceType::FieldOfWord(deviceType, typeWord[0], typeWord[1], k));
        const auto converted = sent.find(k);
        ASSERT_EQ(converted != sent.end(), expected.has_value()) << "word " << k;
        if (expected) {
            EXPECT_EQ(Named(converted->second), Named(expected)) << "word " << k;
        }
    }
}

TEST(RecordLayout, HoldsTheWordsEachParserConverts)
{
    for (const wchar_t* typeWord : {L"0010", L"1010", L"2010", L"2110", L"2210", L"2310", L"2410"}) {
        ExpectLayoutOfParser<CParser3TA5>(DeviceType::k3TA5, DeviceType::kRecordLength3TA5, typeWord);
        ExpectLayoutOfParser<CParser4TA5>(DeviceType::k4TA5, DeviceType::kRecordLength4TA5, typeWord);
    }
}

} // namespace
