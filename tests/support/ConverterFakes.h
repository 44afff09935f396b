// Stand-ins for the host's converter provider and converters, for tests that
// look at what the plug-in's converters hand the host.
#pragma once

#include "sdk/Converters.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

class CMockConverterProvider : public Plugin::IConverterProvider {
public:
    MOCK_METHOD(void, AddRef, (), (override));
    MOCK_METHOD(bool, Release, (), (override));
    MOCK_METHOD(Plugin::IAngleConverter*, GetAngleConverter, (int), (override));
    MOCK_METHOD(Plugin::IDistanceConverter*, GetDistanceConverter, (int), (override));
};

// A host converter that keeps every text it is handed, writes `written` to
// the caller's value and returns `answer`. It lives on the test's stack, so
// Release only counts; it starts with the one reference handed out with it.
template <class I>
struct CFakeHostConverter final : I {
    void AddRef() override { ++addRefs; }
    bool Release() override
    {
        ++releases;
        return false;
    }
    bool Convert(const wchar_t* text, double* value) override
    {
        texts.emplace_back(text);
        *value = written;
        return answer;
    }

    bool answer = true;
    double written = 0.0;
    std::vector<std::wstring> texts;
    int addRefs = 0;
    int releases = 0;
};
