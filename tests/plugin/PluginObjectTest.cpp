// The plug-in object as a host receives it from the loaded library: its
// references, identity and setting.
#include "host/recording/PluginLibrary.h"
#include "sdk/UniqueBstr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

using testing::ReturnArg;
using testing::StrEq;
using testing::StrictMock;

// A strict mock of this reader fails the test on any read other than the expected key with default
// 0, so each load must ask exactly once and for nothing else.
class MockSettingsReader : public Plugin::ISettingsReader {
public:
    MOCK_METHOD(int, ReadInt, (const wchar_t* key, int defaultValue), (override));
};

class MockSettingsWriter : public Plugin::ISettingsWriter {
public:
    MOCK_METHOD(void, WriteInt, (const wchar_t* key, int value), (override));
};

// Each test gets its own library object; the plug-in object is created only when a test first asks
// for it, and TearDown drops the one reference the test still holds.
class PluginObject : public testing::Test {
protected:
    // Releases what the test did not release itself: the object's last
    // reference, which must destroy it.
    void TearDown() override
    {
        // A test that never called Plugin() created no object, so there is nothing to release.
        if (m_plugin) {
            EXPECT_TRUE(m_plugin->Release());
        }
    }

    Plugin::IGroundBasedMIP* Plugin()
    {
        // Later calls return the same object, so the fixture holds just the one reference
        // CreatePlugin gave.
        if (!m_plugin)
            m_plugin = m_library.CreatePlugin();
        return m_plugin;
    }

    // The strict writer makes SaveSettings write the DeviceType key exactly once with this value,
    // and nothing else.
    void ExpectSaved(int deviceType)
    {
        StrictMock<MockSettingsWriter> writer;
        EXPECT_CALL(writer, WriteInt(StrEq(L"DeviceType"), deviceType));
        Plugin()->SaveSettings(&writer);
    }

    CPluginLibrary m_library{PLUGIN_LIBRARY_PATH};
    Plugin::IGroundBasedMIP* m_plugin = nullptr;
};

TEST_F(PluginObject, EachCreatePluginGivesAnIndependentObjectWithOneReference)
{
    // Created before the fixture's object, so the two CreatePlugin calls must give different
    // pointers.
    Plugin::IGroundBasedMIP* other = m_library.CreatePlugin();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, Plugin());

    StrictMock<MockSettingsReader> reader;
    // Loading 1 into the other object must leave the fixture's object saving 0: the two share no
    // setting.
    EXPECT_CALL(reader, ReadInt(StrEq(L"DeviceType"), 0)).WillOnce(testing::Return(1));
    other->LoadSettings(&reader);
    ExpectSaved(0);

    // Its only reference: this Release must destroy it.
    EXPECT_TRUE(other->Release());
}

TEST_F(PluginObject, GetInterfaceAddsAReferenceForItsThreeIdsOnly)
{
    // Each of the three ids gives back this same pointer and adds one reference.
    Plugin::IRefCounted* const self = Plugin();
    for (int id : {0, 1, 2})
        EXPECT_EQ(Plugin()->GetInterface(id), self) << id;
    for (int id : {3, -1, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(Plugin()->GetInterface(id), nullptr) << id;
    // The page's controller comes without a reference.
    EXPECT_NE(Plugin()->GetPropertyListViewController(), nullptr);

    // Count 4: three Release calls leave it alive; TearDown's destroys it.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Plugin()->Release()) << "count " << 4 - i;
}

TEST_F(PluginObject, IdentityTextsAreNewBstrsForTheHost)
{
    const auto name = Plugin::CUniqueBstr::Adopt(Plugin()->GetName());
    const auto description = Plugin::CUniqueBstr::Adopt(Plugin()->GetDescription());
    const auto filter = Plugin::CUniqueBstr::Adopt(Plugin()->GetFileFilter());
    ASSERT_TRUE(name && description && filter);
    // Equal texts still come as separate allocations, each freed by its own holder.
    EXPECT_NE(name.Get(), description.Get());
    EXPECT_EQ(name.Text(), L"3TA5, 4TA5");
    EXPECT_EQ(description.Text(), L"3TA5, 4TA5");
    EXPECT_EQ(filter.Text(), L"*.txt;*.rsv");
    EXPECT_EQ(Plugin()->GetType(), 2);
}

TEST_F(PluginObject, GuidHasTheStandardMemoryLayout)
{
    // memcmp checks the GUID's raw bytes in memory, so the byte order of its integer fields
    // counts, not only their values.
    const unsigned char expected[16] = {0x9F, 0x66, 0x51, 0x6C, 0xA5, 0xD6, 0x85, 0x43,
                                        0x8C, 0xEA, 0x9B, 0xF9, 0x1B, 0xD0, 0xE8, 0xAC};
    static_assert(sizeof(GUID) == sizeof expected);
    const GUID guid = Plugin()->GetGuid();
    EXPECT_EQ(std::memcmp(&guid, expected, sizeof expected), 0);
}

TEST_F(PluginObject, SavesZeroUntilSettingsAreLoaded)
{
    ExpectSaved(0);
}

TEST_F(PluginObject, LoadsTheDeviceTypeWithDefaultZeroAndSavesItUnchecked)
{
    StrictMock<MockSettingsReader> reader;
    {
        testing::InSequence order;
        EXPECT_CALL(reader, ReadInt(StrEq(L"DeviceType"), 0)).WillOnce(testing::Return(7));
        // Returning the given default acts as an empty store: the second load must reset the type
        // to 0, not keep 7.
        EXPECT_CALL(reader, ReadInt(StrEq(L"DeviceType"), 0)).WillOnce(ReturnArg<1>()); // nothing stored
    }
    Plugin()->LoadSettings(&reader);
    ExpectSaved(7);
    Plugin()->LoadSettings(&reader);
    ExpectSaved(0);
}

} // namespace
