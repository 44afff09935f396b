// The plug-in's objects as the host reaches them: each operation of their
// virtual tables runs in RunForHost, and the host objects the plug-in is lent
// reach its code through CLent: as stand-ins whose calls pass through
// CallHost where the guards carry exceptions.
#pragma once

#include "boundary/GuardedHostObjects.h"
#include "boundary/Guards.h"
#include "sdk/ComboItem.h"
#include "sdk/EnumeratorImpl.h"
#include "sdk/Plugin.h"

namespace Boundary {

// A plug-in object of class Impl (a CPluginImpl of the IGroundBasedMIP
// chain), with its settings page's controller.
template <class Impl>
class CGuardedPlugin final : public Impl {
public:
    void AddRef() override
    {
        RunForHost([&] { Impl::AddRef(); });
    }

    bool Release() override
    {
        return RunForHost([&] { return Impl::Release(); });
    }

    Plugin::IRefCounted* GetInterface(int id) override
    {
        return RunForHost([&] { return Impl::GetInterface(id); });
    }

    BSTR GetName() override
    {
        return RunForHost([&] { return Impl::GetName(); });
    }

#ifdef PLUGIN_GUID_BY_RESULT_POINTER
    GUID* GetGuid(GUID* result) override
    {
        return RunForHost([&] { return Impl::GetGuid(result); });
    }
    using Plugin::IPlugin::GetGuid;
#else
    GUID GetGuid() override
    {
        return RunForHost([&] { return Impl::GetGuid(); });
    }
#endif

    int GetType() override
    {
        return RunForHost([&] { return Impl::GetType(); });
    }

    void LoadSettings(Plugin::ISettingsReader* reader) override
    {
        RunForHost([&] { Impl::LoadSettings(CLent<CGuardedSettingsReader, Plugin::ISettingsReader>(reader).Get()); });
    }

    void SaveSettings(Plugin::ISettingsWriter* writer) override
    {
        RunForHost([&] { Impl::SaveSettings(CLent<CGuardedSettingsWriter, Plugin::ISettingsWriter>(writer).Get()); });
    }

    Plugin::IPropertyListViewController* GetPropertyListViewController() override
    {
        return RunForHost([&] { return Impl::GetPropertyListViewController(); });
    }

    BSTR GetFileFilter() override
    {
        return RunForHost([&] { return Impl::GetFileFilter(); });
    }

    BSTR GetDescription() override
    {
        return RunForHost([&] { return Impl::GetDescription(); });
    }

    void Import(Plugin::IEnumerator<const wchar_t*>* files, Plugin::IImportTarget* target) override
    {
        RunForHost([&] {
            CLent<CGuardedFiles, Plugin::IEnumerator<const wchar_t*>> lentFiles(files);
            CLent<CGuardedTarget, Plugin::IImportTarget> lentTarget(target);
            Impl::Import(lentFiles.Get(), lentTarget.Get());
        });
    }

    // The page keeps its list while it is open: the stand-in lives here.
    void Initialize(Plugin::IPropertyList* list) override
    {
        RunForHost([&] {
            m_propertyList = CLent<CGuardedPropertyList, Plugin::IPropertyList>(list);
            Impl::Initialize(m_propertyList.Get());
        });
    }

    bool CanAccept() override
    {
        return RunForHost([&] { return Impl::CanAccept(); });
    }

    bool CanCancel() override
    {
        return RunForHost([&] { return Impl::CanCancel(); });
    }

    void OnValueChanged(int propertyId) override
    {
        RunForHost([&] { Impl::OnValueChanged(propertyId); });
    }

    void OnClose(bool accepted) override
    {
        RunForHost([&] { Impl::OnClose(accepted); });
    }

private:
    CLent<CGuardedPropertyList, Plugin::IPropertyList> m_propertyList{nullptr};
};

// One choice of a combo property.
class CGuardedComboItem final : public Plugin::Detail::CComboItem {
public:
    using CComboItem::CComboItem;

    void AddRef() override
    {
        RunForHost([&] { CComboItem::AddRef(); });
    }

    bool Release() override
    {
        return RunForHost([&] { return CComboItem::Release(); });
    }

    int GetId() override
    {
        return RunForHost([&] { return CComboItem::GetId(); });
    }

    BSTR GetText() override
    {
        return RunForHost([&] { return CComboItem::GetText(); });
    }
};

// The enumerator over the choices handed to the host's property list.
template <class Container>
class CGuardedEnumerator final : public Plugin::CEnumeratorImpl<Container> {
public:
    using Base = Plugin::CEnumeratorImpl<Container>;
    using Base::Base;

    bool HasCurrent() override
    {
        return RunForHost([&] { return Base::HasCurrent(); });
    }

    void MoveNext() override
    {
        RunForHost([&] { Base::MoveNext(); });
    }

    Plugin::Detail::BorrowedElement<Container> Current() override
    {
        return RunForHost([&] { return Base::Current(); });
    }

    void Reset() override
    {
        RunForHost([&] { Base::Reset(); });
    }
};

} // namespace Boundary
