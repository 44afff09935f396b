// The settings page on a host's property list: its caption, its one combo
// property, the references of the choices, and the value it reads back.
#include "host/recording/SettingsStore.h"
#include "resources/Instruments.h"
#include "plugin/ImportPlugin.h"
#include "sdk/RefPtr.h"
#include "sdk/UniqueBstr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using testing::_;
using testing::ElementsAre;
using testing::NiceMock;
using testing::NotNull;
using testing::Pair;
using testing::Return;
using testing::StrEq;
using testing::StrictMock;

using Choices = Plugin::IEnumerator<Plugin::IComboItem*>;

class MockPropertyList : public Plugin::IPropertyList {
public:
    MOCK_METHOD(bool, SetCaption, (const wchar_t* caption), (override));
    MOCK_METHOD(bool, AddComboProperty,
                (int id, bool flag, const wchar_t* label, Choices* choices, int current), (override));
    MOCK_METHOD(bool, GetValue, (int id, int* value), (override));
};

// The choices as the host reads them during AddComboProperty, from where the
// enumerator stands.
std::vector<std::pair<int, std::wstring>> ReadChoices(Choices* choices)
{
    std::vector<std::pair<int, std::wstring>> read;
    for (; choices->HasCurrent(); choices->MoveNext()) {
        Plugin::IComboItem* item = choices->Current();
        read.emplace_back(item->GetId(), Plugin::CUniqueBstr::Adopt(item->GetText()).Text());
    }
    return read;
}

class DeviceTypePage : public testing::Test {
protected:
    Plugin::IPropertyListViewController& Page() { return *m_plugin->GetPropertyListViewController(); }

    void LoadDeviceType(int deviceType)
    {
        CSettingsStore settings;
        settings.Set(DeviceType::kKey, deviceType);
        m_plugin->LoadSettings(&settings);
    }

    int SavedDeviceType()
    {
        CSettingsStore settings;
        m_plugin->SaveSettings(&settings);
        return settings.Find(DeviceType::kKey).value_or(-100);
    }

    const Plugin::CRefPtr<CImportPluginImpl> m_plugin{new CImportPluginImpl};
};

TEST_F(DeviceTypePage, InitializeShowsTheTwoInstrumentsWithTheDeviceTypeChosen)
{
    for (int deviceType : {0, 1, 7}) {
        LoadDeviceType(deviceType);
        StrictMock<MockPropertyList> list;
        std::vector<std::pair<int, std::wstring>> choices;
        {
            testing::InSequence order;
            EXPECT_CALL(list, SetCaption(StrEq(L"Выбор типа прибора"))).WillOnce(Return(true));
            EXPECT_CALL(list, AddComboProperty(0, true, StrEq(L"Тип прибора"), NotNull(), deviceType))
                .WillOnce([&choices](int, bool, const wchar_t*, Choices* enumerator, int) {
                    choices = ReadChoices(enumerator);
                    return true;
                });
        }
        Page().Initialize(&list);
        EXPECT_THAT(choices, ElementsAre(Pair(0, L"3TA5"), Pair(1, L"4TA5"))) << "device type " << deviceType;
    }
}

TEST_F(DeviceTypePage, ChoicesLiveOnOnlyWhileTheHostHoldsThem)
{
    NiceMock<MockPropertyList> list;
    Plugin::IComboItem* kept = nullptr;
    EXPECT_CALL(list, AddComboProperty(_, _, _, NotNull(), _))
        .WillOnce([&kept](int, bool, const wchar_t*, Choices* choices, int) {
            choices->MoveNext();
            kept = choices->Current();
            kept->AddRef();
            return false; // the page does not depend on the answer
        });
    Page().Initialize(&list);
    ASSERT_NE(kept, nullptr);

    // The page released its own reference once: the host's is the last. (The
    // item the host did not keep is gone; the leak checker sees it.)
    EXPECT_EQ(kept->GetId(), 1);
    const auto first = Plugin::CUniqueBstr::Adopt(kept->GetText());
    const auto second = Plugin::CUniqueBstr::Adopt(kept->GetText());
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first.Text(), L"4TA5");
    EXPECT_EQ(second.Text(), L"4TA5");
    EXPECT_TRUE(kept->Release());
}

TEST_F(DeviceTypePage, ValueChangesAreReadFromTheLatestList)
{
    LoadDeviceType(7);
    NiceMock<MockPropertyList> earlier;
    NiceMock<MockPropertyList> latest;
    EXPECT_CALL(earlier, GetValue(_, _)).Times(0);
    Page().Initialize(&earlier);
    Page().Initialize(&latest);

    // The list writes its value into an int that holds 0, or writes nothing.
    EXPECT_CALL(latest, GetValue(0, NotNull()))
        .WillOnce([](int, int* value) {
            EXPECT_EQ(*value, 0);
            *value = 1;
            return true;
        })
        .WillOnce(Return(false));
    Page().OnValueChanged(0);
    EXPECT_EQ(SavedDeviceType(), 1);
    Page().OnValueChanged(0);
    EXPECT_EQ(SavedDeviceType(), 0);
}

// A host may call the page's operations in any order. Without an open page,
// before the first Initialize or after OnClose, a value change reads no list
// and keeps the choice; a page opened again reads its new list.
TEST_F(DeviceTypePage, CallsInAnyOrderUseNoListButTheOpenPagesOne)
{
    LoadDeviceType(7);
    Page().OnValueChanged(0);
    Page().OnClose(false);
    EXPECT_EQ(SavedDeviceType(), 7);

    StrictMock<MockPropertyList> closed;
    EXPECT_CALL(closed, SetCaption(_)).WillOnce(Return(true));
    EXPECT_CALL(closed, AddComboProperty(_, _, _, _, _)).WillOnce(Return(true));
    Page().Initialize(&closed);
    Page().OnClose(true);
    Page().OnValueChanged(0); // the closed page's list is not asked
    EXPECT_EQ(SavedDeviceType(), 7);

    NiceMock<MockPropertyList> reopened;
    EXPECT_CALL(reopened, GetValue(0, NotNull())).WillOnce([](int, int* value) {
        *value = 1;
        return true;
    });
    Page().Initialize(&reopened);
    Page().OnValueChanged(0);
    EXPECT_EQ(SavedDeviceType(), 1);
}

TEST_F(DeviceTypePage, AcceptsAndCancelsWhateverTheState)
{
    EXPECT_TRUE(Page().CanAccept());
    EXPECT_TRUE(Page().CanCancel());
    LoadDeviceType(7);
    NiceMock<MockPropertyList> list;
    Page().Initialize(&list);
    EXPECT_TRUE(Page().CanAccept());
    EXPECT_TRUE(Page().CanCancel());
    Page().OnClose(true);
    EXPECT_EQ(SavedDeviceType(), 7);
}

} // namespace
