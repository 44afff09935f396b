// Arbitrary words through the plug-in's three converters to the recording
// host's converters, and arbitrary texts through the host's value readers.
// The first byte modulo 4 picks the converter: 0 the distance converter, 1
// degrees-minutes-seconds, 2 and 3 the three-digit form with format codes 3
// and 4. The rest, read as UTF-8 up to its first zero character, is the word.
#include "converters/AngleDMSConverter.h"
#include "converters/AngleGonDXXConverter.h"
#include "converters/DistanceConverter.h"
#include "host/recording/HostObjects.h"
#include "host/recording/ValueReading.h"
#include "platform/Utf8.h"
#include "sdk/RefPtr.h"
#include "fuzz/FuzzCheck.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

enum class Kind { Distance, Dms, Gon3, Gon4 };

using Reader = TextReading (*)(const wchar_t*);

// Keeps the text and the answer of the host converter's Convert calls.
class CConvertCalls : public IHostCallSink {
public:
    void OnCall(const HostCall& call) override
    {
        if (call.op != HostOp::Convert)
            return;
        ++count;
        text.assign(call.text);
        result = call.flag;
    }

    int count = 0;
    std::wstring text;
    bool result = false;
};

std::wstring Padded(std::wstring_view digits, std::size_t length)
{
    return std::wstring(length > digits.size() ? length - digits.size() : 0, L'0').append(digits);
}

// The text each converter hands the host, built from the word's parts: the
// sign it keeps, the zero-filled digits, and the points where they belong.
std::wstring ExpectedHostText(Kind kind, std::wstring_view word)
{
    const bool negative = word.front() == L'-';
    const std::wstring sign = negative ? L"-" : L"";
    if (kind == Kind::Dms) {
        const std::wstring digits = Padded(word.substr(std::min(word.find_first_not_of(L"+-"), word.size())), 7);
        return sign + digits.substr(0, 3) + L"." + digits.substr(3, 2) + L"." + digits.substr(5);
    }
    if (kind == Kind::Distance && word.find(L'.') != std::wstring_view::npos)
        return std::wstring(word);
    const std::wstring digits = Padded(negative ? word.substr(1) : word, 4);
    const std::size_t point = kind == Kind::Distance ? digits.size() - 3 : 3;
    return sign + digits.substr(0, point) + L"." + digits.substr(point);
}

template <class I>
void CheckConverter(Kind kind, I& converter, CConvertCalls& calls, const std::wstring& word, Reader reader)
{
    constexpr double kUntouched = -7.25;
    double value = kUntouched;
    const bool result = converter.Convert(word.c_str(), &value);
    if (word.empty()) {
        FuzzCheck(!result && calls.count == 0 && value == kUntouched, "an empty word reached the host or was read");
        return;
    }
    FuzzCheck(calls.count == 1, "the host converter was not called exactly once");
    FuzzCheck(result == calls.result, "the converter's answer differs from the host converter's");
    FuzzCheck(calls.text == ExpectedHostText(kind, word), "the host was handed another text than the rule gives");
    const std::optional<double> read = reader(calls.text.c_str()).value;
    FuzzCheck(result == read.has_value(), "the host converter's answer differs from its reader's");
    FuzzCheck(result ? value == *read || (std::isnan(value) && std::isnan(*read)) : value == kUntouched,
              "the value differs from what the host converter wrote");
}

void FuzzConverter(Kind kind, const std::wstring& word)
{
    CConvertCalls calls;
    CHostObjects objects(calls);
    {
        int providerId = 0;
        const auto provider = Plugin::CRefPtr<Plugin::IConverterProvider>::Adopt(objects.CreateProvider(providerId));
        switch (kind) {
        case Kind::Distance:
            CheckConverter(kind, *Plugin::CRefPtr<Plugin::IDistanceConverter>(new CDistanceConverter(provider.Get())),
                           calls, word, ReadDistance);
            break;
        case Kind::Dms:
            CheckConverter(kind, *Plugin::CRefPtr<Plugin::IAngleConverter>(new CAngleDMSConverter(provider.Get())),
                           calls, word, ReadDmsAngle);
            break;
        case Kind::Gon3:
        case Kind::Gon4: {
            const int code = kind == Kind::Gon3 ? 3 : 4;
            CheckConverter(kind,
                           *Plugin::CRefPtr<Plugin::IAngleConverter>(new CAngleGonDXXConverter(provider.Get(), code)),
                           calls, word, code == 3 ? ReadDecimalAngle : ReadGonAngle);
            break;
        }
        }
    }
    FuzzCheck(objects.LiveObjects() == 0 && objects.ExcessReleases() == 0, "host references out of balance");
}

// The readers count the whole text and agree with one another and with the
// C library's reading.
void FuzzReaders(const std::wstring& text)
{
    const auto distance = ReadDistance(text.c_str()).value;
    const auto decimal = ReadDecimalAngle(text.c_str()).value;
    const auto gon = ReadGonAngle(text.c_str()).value;
    const auto dms = ReadDmsAngle(text.c_str()).value;
    for (const Reader read : {ReadDistance, ReadDecimalAngle, ReadGonAngle, ReadDmsAngle})
        FuzzCheck(read(text.c_str()).length == text.size(), "a reader counted another length than the text's");
    if (distance) {
        const std::string narrow(text.begin(), text.end());
        FuzzCheck(*distance == std::strtod(narrow.c_str(), nullptr), "a distance reads otherwise than strtod");
    }
    FuzzCheck(!decimal || (distance && *distance == *decimal), "a decimal angle that is not a decimal number");
    FuzzCheck(gon.has_value() == decimal.has_value() && (!gon || *gon == *decimal * 0.9),
              "gon and decimal degrees disagree");
    if (dms) {
        // Minutes and seconds add less than one degree to the whole degrees
        // (at most one where the sum rounds to whole numbers, past 2^52).
        const std::string wholeDegrees(text.begin(), text.begin() + static_cast<long>(text.find(L'.')));
        const double degrees = std::abs(std::strtod(wholeDegrees.c_str(), nullptr));
        const double magnitude = std::abs(*dms);
        FuzzCheck(std::isfinite(*dms) && magnitude >= degrees && magnitude - degrees <= 1.0,
                  "an angle's minutes and seconds make a degree or more");
        FuzzCheck(std::signbit(*dms) == (text.front() == L'-'), "an angle lost or gained its sign");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return -1;
    std::wstring word = Platform::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    word.resize(std::min(word.find(L'\0'), word.size()));
    FuzzConverter(static_cast<Kind>(data[0] % 4), word);
    FuzzReaders(word);
    return 0;
}
