// A host built by Microsoft's compiler calls the plug-in object by virtual
// table slot with Microsoft's x64 convention: this first, and a structure
// result through a hidden pointer passed after this, which the callee
// returns. These tests call the slots so, bypassing the C++ declarations the
// plug-in was built with.
#include "host/recording/PluginLibrary.h"
#include "sdk/UniqueBstr.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

// The IGroundBasedMIP chain in virtual-table order.
enum Slot : std::size_t {
    kRelease = 1,
    kGetName = 3,
    kGetGuid = 4,
    kGetType = 5,
    kGetFileFilter = 9,
    kGetDescription = 10,
};

template <class Function>
Function SlotOf(void* object, Slot slot)
{
    void* const* table = *static_cast<void* const* const*>(object);
    return reinterpret_cast<Function>(table[slot]);
}

class MicrosoftHostCall : public testing::Test {
protected:
    void TearDown() override
    {
        // The object's own Release slot destroys it: the calls left it intact.
        EXPECT_TRUE(SlotOf<bool (*)(void*)>(m_plugin, kRelease)(m_plugin));
    }

    CPluginLibrary m_library{PLUGIN_LIBRARY_PATH};
    void* m_plugin = m_library.CreatePlugin();
};

TEST_F(MicrosoftHostCall, GetGuidWritesThroughTheResultPointerAfterThis)
{
    GUID result;
    std::memset(&result, 0xCD, sizeof result);

    const GUID* returned = SlotOf<GUID* (*)(void*, GUID*)>(m_plugin, kGetGuid)(m_plugin, &result);

    EXPECT_EQ(returned, &result);
    std::array<unsigned char, sizeof(GUID)> bytes;
    std::memcpy(bytes.data(), &result, bytes.size());
    const std::array<unsigned char, sizeof(GUID)> expected = {0x9F, 0x66, 0x51, 0x6C, 0xA5, 0xD6, 0x85, 0x43,
                                                              0x8C, 0xEA, 0x9B, 0xF9, 0x1B, 0xD0, 0xE8, 0xAC};
    EXPECT_EQ(bytes, expected);
}

TEST_F(MicrosoftHostCall, TextsAreBstrsTheHostFreesWithSysFreeString)
{
    const struct {
        Slot slot;
        const wchar_t* text;
    } texts[] = {
        {kGetName, L"3TA5, 4TA5"},
        {kGetFileFilter, L"*.txt;*.rsv"},
        {kGetDescription, L"3TA5, 4TA5"},
    };
    for (const auto& expected : texts) {
        const auto text = Plugin::CUniqueBstr::Adopt(SlotOf<BSTR (*)(void*)>(m_plugin, expected.slot)(m_plugin));
        ASSERT_TRUE(text) << "slot " << expected.slot;
        // The length prefix that OLE Automation wrote.
        EXPECT_EQ(SysStringLen(text.Get()), std::wcslen(expected.text)) << "slot " << expected.slot;
        EXPECT_STREQ(text.Get(), expected.text) << "slot " << expected.slot;
    }
}

TEST_F(MicrosoftHostCall, GetTypeAnswersTwo)
{
    EXPECT_EQ(SlotOf<int (*)(void*)>(m_plugin, kGetType)(m_plugin), 2);
}

} // namespace
