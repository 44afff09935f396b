// The plug-in object as the host sees it: IPlugin, IFileImportPlugin and
// IGroundBasedMIP form one chain of ten operations after AddRef and Release.
//
// Threads: AddRef and Release, from any thread (the count is interlocked);
// every other operation from one thread at a time, as they share the chosen
// instrument without a lock. Re-entry: the host may call any operation from
// inside a callback the plug-in made to it, Import included (the boundary's
// guards keep no state per thread), but must not release its last reference
// there. A host object passed in is borrowed: the plug-in calls it only
// during the operation, on the calling thread, unless its line says longer.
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
    // The plug-in's name: a new BSTR, which the host frees.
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
    // The plug-in's identity, returned by value.
    virtual GUID GetGuid() = 0;
#endif
    // The kind of plug-in, returned by value.
    virtual int GetType() = 0;
    // Reads the chosen instrument from reader, borrowed for the call.
    virtual void LoadSettings(ISettingsReader* reader) = 0;
    // Writes the chosen instrument to writer, borrowed for the call.
    virtual void SaveSettings(ISettingsWriter* writer) = 0;
    // The settings page's controller, part of this object: no reference is
    // added, and it lives as long as the object.
    virtual IPropertyListViewController* GetPropertyListViewController() = 0;

protected:
    ~IPlugin() = default;
};

class IFileImportPlugin : public IPlugin {
public:
    // The file name patterns, separated by ';': a new BSTR, which the host
    // frees.
    virtual BSTR GetFileFilter() = 0;

protected:
    ~IFileImportPlugin() = default;
};

class IGroundBasedMIP : public IFileImportPlugin {
public:
    // A new BSTR, which the host frees.
    virtual BSTR GetDescription() = 0;
    // Imports every file of the list, in order, into target. Both are
    // borrowed for the call; problems with a file are reported to target.
    // A failure of the plug-in's own leaves as Plugin::CHResultException.
    virtual void Import(IEnumerator<const wchar_t*>* files, IImportTarget* target) = 0;

protected:
    ~IGroundBasedMIP() = default;
};

} // namespace Plugin

// The library's one export: a new plug-in object holding one reference,
// which belongs to the caller.
using CreatePluginFunction = Plugin::IGroundBasedMIP* (*)();
