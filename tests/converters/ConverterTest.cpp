// The plug-in's converters: the text each word becomes on its way to the host
// converter, and how they wrap that host converter.
#include "converters/AngleDMSConverter.h"
#include "converters/AngleGonDXXConverter.h"
#include "converters/DistanceConverter.h"
#include "sdk/RefPtr.h"
#include "tests/support/ConverterFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

using Plugin::CRefPtr;
using Plugin::IAngleConverter;
using Plugin::IConverterProvider;
using Plugin::IDistanceConverter;
using testing::NiceMock;
using testing::Return;
using testing::StrictMock;

namespace {

// How each converter is made and which host converter it asks the provider for.
struct DmsConverter {
    using Host = IAngleConverter;
    static auto* Make(IConverterProvider* provider) { return new CAngleDMSConverter(provider); }
    static auto& ExpectAsked(CMockConverterProvider& provider) { return EXPECT_CALL(provider, GetAngleConverter(1)); }
};

template <int Code>
struct GonConverter {
    using Host = IAngleConverter;
    static auto* Make(IConverterProvider* provider) { return new CAngleGonDXXConverter(provider, Code); }
    static auto& ExpectAsked(CMockConverterProvider& provider) { return EXPECT_CALL(provider, GetAngleConverter(Code)); }
};

struct DistanceConverter {
    using Host = IDistanceConverter;
    static auto* Make(IConverterProvider* provider) { return new CDistanceConverter(provider); }
    static auto& ExpectAsked(CMockConverterProvider& provider) { return EXPECT_CALL(provider, GetDistanceConverter(0)); }
};

struct Sample {
    const wchar_t* word;
    const wchar_t* handedOn;
};

// The plug-in's converter that Kind makes.
template <class Kind>
using ConverterOf = std::remove_pointer_t<decltype(Kind::Make(nullptr))>;

// Converts every word and expects the host converter to receive the sample's
// text, once; a word short enough is converted a second time where it lies,
// with digits after it that must not be read, and must give the same text.
template <class Kind>
void ExpectHandedOn(std::initializer_list<Sample> samples)
{
    CFakeHostConverter<typename Kind::Host> host;
    StrictMock<CMockConverterProvider> provider;
    Kind::ExpectAsked(provider).WillOnce(Return(&host));
    const CRefPtr<ConverterOf<Kind>> converter(Kind::Make(&provider));
    for (const Sample& sample : samples) {
        host.texts.clear();
        double value = 0.0;
        converter->Convert(sample.word, &value);
        const std::wstring_view word(sample.word);
        if (word.size() > ConverterOf<Kind>::kShortWord) {
            EXPECT_THAT(host.texts, testing::ElementsAre(sample.handedOn)) << "word \"" << sample.word << '"';
            continue;
        }
        const std::wstring lying = std::wstring(word) + std::wstring(kBlock, L'9');
        converter->ConvertWord({lying.data(), word.size()}, &value);
        EXPECT_THAT(host.texts, testing::ElementsAre(sample.handedOn, sample.handedOn)) << "word \"" << sample.word << '"';
    }
}

TEST(AngleDMSConverter, SetsThePointsBehindDegreesAndMinutes)
{
    ExpectHandedOn<DmsConverter>({
        {L"1234530", L"123.45.30"},
        {L"12345305", L"123.45.305"},
        {L"904530", L"090.45.30"},
        {L"4530", L"000.45.30"},
        {L"123", L"000.01.23"},
        {L"5", L"000.00.05"},
        {L"0001234", L"000.12.34"},
        {L"-1234530", L"-123.45.30"},
        {L"-5", L"-000.00.05"},
        {L"--5", L"-000.00.05"},
        {L"+1234530", L"123.45.30"},
        {L"-+12", L"-000.00.12"},
        {L"+-12", L"000.00.12"},
        {L"-", L"-000.00.00"},
        {L"12.5", L"000.12..5"},
    });
}

// Both format codes get the same text: the code only picks the host converter.
template <class Kind>
void ExpectGonTexts()
{
    ExpectHandedOn<Kind>({
        {L"1234530", L"123.4530"},
        {L"12345305", L"123.45305"},
        {L"904530", L"904.530"},
        {L"4530", L"453.0"},
        {L"123", L"012.3"},
        {L"5", L"000.5"},
        {L"-1234530", L"-123.4530"},
        {L"-5", L"-000.5"},
        {L"+1234530", L"+12.34530"},
        {L"-+12", L"-0+1.2"},
        {L"-", L"-000.0"},
        {L"12.5", L"12..5"},
    });
}

TEST(AngleGonDXXConverter, SetsThePointBehindTheThirdDigitForBothCodes)
{
    ExpectGonTexts<GonConverter<3>>();
    ExpectGonTexts<GonConverter<4>>();
}

TEST(DistanceConverter, SetsThePointBeforeTheThousandths)
{
    ExpectHandedOn<DistanceConverter>({
        {L"123456", L"123.456"},
        {L"1234", L"1.234"},
        {L"987", L"0.987"},
        {L"42", L"0.042"},
        {L"7", L"0.007"},
        {L"0", L"0.000"},
        {L"-5", L"-0.005"},
        {L"-1234567", L"-1234.567"},
        {L"0001500", L"0001.500"},
        {L"12.5", L"12.5"},
        {L"-0.75", L"-0.75"},
        {L"-", L"-0.000"},
        {L"+42", L"0.+42"},
    });
}

// Words longer than the parser's 12 characters, up to one that fills the
// converter's own room (16) and past it, follow the same rules; so do 12
// characters of signs and a digit that still need filling.
TEST(Converters, ApplyTheirRulesToWordsOfAnyLength)
{
    ExpectHandedOn<DmsConverter>({
        {L"-+-+-+-+-+-5", L"-000.00.05"},
        {L"+-+-+-+-+-12", L"000.00.12"},
        {L"1234567890123456", L"123.45.67890123456"},
        {L"-1234567890123456", L"-123.45.67890123456"},
        {L"--------------------------------------12", L"-000.00.12"},
        {L"123456789012345678901234567890123456789", L"123.45.6789012345678901234567890123456789"},
    });
    ExpectHandedOn<GonConverter<4>>({
        {L"-00000000012", L"-000.00000012"},
        {L"1234567890123456", L"123.4567890123456"},
        {L"-1234567890123456", L"-123.4567890123456"},
        {L"123456789012345678901234567890123456789", L"123.456789012345678901234567890123456789"},
    });
    ExpectHandedOn<DistanceConverter>({
        {L"-12345678901", L"-12345678.901"},
        {L"1234567890123456", L"1234567890123.456"},
        {L"-1234567890123456", L"-1234567890123.456"},
        {L"1234567890123456789.0123456789", L"1234567890123456789.0123456789"},
        {L"-123456789012345678901234567890123456789", L"-123456789012345678901234567890123456.789"},
    });
}

// What every converter does around its text rule.
template <class Kind>
class WrappingConverter : public testing::Test {
protected:
    using Host = typename Kind::Host;

    CFakeHostConverter<Host> m_host;
};

using ConverterKinds = testing::Types<DmsConverter, GonConverter<3>, GonConverter<4>, DistanceConverter>;
TYPED_TEST_SUITE(WrappingConverter, ConverterKinds);

// The format code reaches the provider unchanged; the host's reference is
// taken over without AddRef and released once with the converter, and the
// provider itself is neither kept nor counted (the strict mock refuses it).
TYPED_TEST(WrappingConverter, TakesOverTheHostConverterAndReleasesItOnce)
{
    StrictMock<CMockConverterProvider> provider;
    TypeParam::ExpectAsked(provider).WillOnce(Return(&this->m_host));
    auto* converter = TypeParam::Make(&provider);
    converter->AddRef();

    EXPECT_EQ(this->m_host.releases, 0);
    EXPECT_TRUE(converter->Release());
    EXPECT_EQ(this->m_host.addRefs, 0);
    EXPECT_EQ(this->m_host.releases, 1);
}

TYPED_TEST(WrappingConverter, RefusesAnEmptyTextWithoutAskingTheHost)
{
    NiceMock<CMockConverterProvider> provider;
    TypeParam::ExpectAsked(provider).WillOnce(Return(&this->m_host));
    const CRefPtr<ConverterOf<TypeParam>> converter(TypeParam::Make(&provider));
    double value = 7.5;

    EXPECT_FALSE(converter->Convert(L"", &value));
    EXPECT_FALSE(converter->ConvertWord({L"1234530", 0}, &value));
    EXPECT_EQ(value, 7.5);
    EXPECT_TRUE(this->m_host.texts.empty());
}

// The answer and the value are the host's, whichever way it answers.
TYPED_TEST(WrappingConverter, PassesTheHostAnswerBackUnchanged)
{
    NiceMock<CMockConverterProvider> provider;
    TypeParam::ExpectAsked(provider).WillOnce(Return(&this->m_host));
    const CRefPtr<typename TypeParam::Host> converter(TypeParam::Make(&provider));
    for (const bool answer : {true, false}) {
        this->m_host.answer = answer;
        this->m_host.written = answer ? 2.5 : -4.25;
        double value = 0.0;

        EXPECT_EQ(converter->Convert(L"1234530", &value), answer);
        EXPECT_EQ(value, this->m_host.written) << "host answered " << answer;
    }
}

// A missing provider or host converter must not crash the import: the
// converter then reads nothing.
TYPED_TEST(WrappingConverter, AnswersFalseWithoutAHostConverter)
{
    NiceMock<CMockConverterProvider> provider;
    TypeParam::ExpectAsked(provider).WillOnce(Return(nullptr));
    const CRefPtr<ConverterOf<TypeParam>> withoutHostConverter(TypeParam::Make(&provider));
    const CRefPtr<ConverterOf<TypeParam>> withoutProvider(TypeParam::Make(nullptr));
    double value = 7.5;

    EXPECT_FALSE(withoutHostConverter->Convert(L"1234530", &value));
    EXPECT_FALSE(withoutProvider->Convert(L"1234530", &value));
    EXPECT_FALSE(withoutProvider->ConvertWord(L"1234530", &value));
    EXPECT_EQ(value, 7.5);
}

} // namespace
