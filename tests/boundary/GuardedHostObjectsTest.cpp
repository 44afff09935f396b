// The stand-ins of the host's reference-counted objects: the host sees the
// plug-in's AddRef and Release calls one for one, and the stand-in lives as
// long as the plug-in holds a reference.
#include "boundary/GuardedHostObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A host converter that reports its count and the texts it was given.
class CHostConverter : public Plugin::IAngleConverter {
public:
    void AddRef() override { ++m_references; }
    bool Release() override { return --m_references == 0; }

    bool Convert(const wchar_t* text, double* value) override
    {
        m_texts += text;
        *value = 2.5;
        return true;
    }

    int m_references = 1;
    std::wstring m_texts;
};

class CHostProvider : public Plugin::IConverterProvider {
public:
    void AddRef() override { ++m_references; }
    bool Release() override { return --m_references == 0; }
    Plugin::IAngleConverter* GetAngleConverter(int) override { return m_angle; }
    Plugin::IDistanceConverter* GetDistanceConverter(int) override { return nullptr; }

    int m_references = 1;
    Plugin::IAngleConverter* m_angle = nullptr;
};

TEST(GuardedHostObjects, AStandInForwardsEachReferenceAndAnswersAsTheHost)
{
    CHostConverter host;
    Plugin::IAngleConverter* guarded = Boundary::CGuardedConverter<Plugin::IAngleConverter>::Wrap(&host);
    ASSERT_NE(guarded, &host);

    guarded->AddRef();
    EXPECT_EQ(host.m_references, 2);
    double value = 0;
    EXPECT_TRUE(guarded->Convert(L"045.15.30", &value));
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(host.m_texts, L"045.15.30");
    EXPECT_FALSE(guarded->Release());
    EXPECT_EQ(host.m_references, 1);
    // The last reference: the host's answer, and the stand-in is gone (the
    // sanitizers see a leak otherwise).
    EXPECT_TRUE(guarded->Release());
    EXPECT_EQ(host.m_references, 0);
}

TEST(GuardedHostObjects, AProviderHandsOutStandInsAndNullAsNull)
{
    CHostConverter converter;
    CHostProvider host;
    host.m_angle = &converter;
    Plugin::IConverterProvider* provider = Boundary::CGuardedProvider::Wrap(&host);

    Plugin::IAngleConverter* angle = provider->GetAngleConverter(1);
    EXPECT_NE(angle, &converter);
    EXPECT_EQ(provider->GetDistanceConverter(0), nullptr);
    EXPECT_TRUE(angle->Release());
    EXPECT_TRUE(provider->Release());
    EXPECT_EQ(converter.m_references, 0);
    EXPECT_EQ(host.m_references, 0);
    EXPECT_EQ(Boundary::CGuardedProvider::Wrap(nullptr), nullptr);
}

} // namespace
