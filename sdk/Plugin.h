// The plug-in object as the host sees it: IPlugin, IFileImportPlugin and
// IGroundBasedMIP form one chain of ten operations after AddRef and Release.
#pragma once

#include "sdk/Enumerator.h"
#include "sdk/ImportTarget.h"
#include "sdk/PropertyList.h"
#include "sdk/RefCounted.h"
#include "sdk/Settings.h"
#include "sdk/Types.h"

// Set where GCC builds for Windows: GetGuid takes its result pointer
// explicitly (see IPlugin).
#if defined(_WIN32) && defined(__GNUC__)
#define PLUGIN_GUID_BY_RESULT_POINTER
#endif

namespace Plugin {

class IPlugin : public IRefCounted {
public:
    // Ids 0, 1 and 2 stand for IPlugin, IFileImportPlugin and
    // IGroundBasedMIP: the object itself with one more reference. Any other
    // id: null, no reference.
    virtual IRefCounted* GetInterface(int id) = 0;
    // A new BSTR; the receiver frees it.
    virtual BSTR GetName() = 0;
#ifdef PLUGIN_GUID_BY_RESULT_POINTER
    // Microsoft's compiler returns a structure from a member function through
    // a result pointer passed after this; GCC would pass it before this. The
    // slot is declared in the explicit form of the host's convention: it
    // writes the GUID to *result and returns result.
    virtual GUID* GetGuid(GUID* result) = 0;
    GUID GetGuid()
    {
        GUID guid{};
        return *GetGuid(&guid);
    }
#else
    virtual GUID GetGuid() = 0;
#endif
    virtual int GetType() = 0;
    // The reader and writer are borrowed for the call.
    virtual void LoadSettings(ISettingsReader* reader) = 0;
    virtual void SaveSettings(ISettingsWriter* writer) = 0;
    // The settings page's controller; no reference is added.
    virtual IPropertyListViewController* GetPropertyListViewController() = 0;

protected:
    ~IPlugin() = default;
};

class IFileImportPlugin : public IPlugin {
public:
    // A new BSTR: the file name patterns, separated by ';'.
    virtual BSTR GetFileFilter() = 0;

protected:
    ~IFileImportPlugin() = default;
};

class IGroundBasedMIP : public IFileImportPlugin {
public:
    // A new BSTR.
    virtual BSTR GetDescription() = 0;
    // Imports every file of the list, in order, into target. Both are
    // borrowed for the call; problems with a file are reported to target.
    virtual void Import(IEnumerator<const wchar_t*>* files, IImportTarget* target) = 0;

protected:
    ~IGroundBasedMIP() = default;
};

} // namespace Plugin

// The library's one export: a new plug-in object holding one reference,
// which belongs to the caller.
using CreatePluginFunction = Plugin::IGroundBasedMIP* (*)();
