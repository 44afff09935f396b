// A host built with Microsoft's C++ ABI and its synchronous exception model
// (/EHsc) that loads the plug-in library and makes imports fail: with its
// own exceptions, thrown from the target and a converter, and with failures
// of the plug-in, provoked through the library's import table. Each scenario
// checks what the host's catch got, that every host object was released
// exactly once, that the plug-in's heap and the input file were released,
// and that the same plug-in object then imports normally. It prints every
// exception raised (its code, as the system dispatches it) and the ledger;
// the exit status is the number of failed checks.
//
// Run in a folder holding the library, site-3ta5.txt (a 3TA5 data file) and
// unknown.txt (a file of no known format).
#include "tests/msvc-host/HostObjects.h"
#include "tests/msvc-host/ImportPatch.h"
#include "tests/msvc-host/PluginHeap.h"
#include "tests/msvc-host/Runtime.h"
#include "sdk/HResultException.h"
#include "sdk/Plugin.h"

namespace {

constexpr wchar_t kLibrary[] = L"3TA5_4TA5.dll";
constexpr wchar_t kData[] = L"site-3ta5.txt";
constexpr wchar_t kUnknown[] = L"unknown.txt";
// Every import reads a fresh copy, which the check then deletes.
constexpr wchar_t kInput[] = L"import.txt";

constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);
constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000E);

constinit int g_failedChecks = 0;

void Check(bool ok, const char* what)
{
    if (ok)
        return;
    ++g_failedChecks;
    Print("\n    FAILED: ");
    Print(what);
}

long __stdcall PrintException(EXCEPTION_POINTERS* exception)
{
    Print(" ");
    PrintHex(exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_CONTINUE_SEARCH;
}

struct CSnapshot {
    CLedger ledger;
    long long heapLive;
};

CSnapshot Snapshot()
{
    return {g_ledger, g_pluginHeap.live};
}

// Prints what happened since before and checks that it balances.
void CheckLedger(const CSnapshot& before)
{
    const int created = g_ledger.created - before.ledger.created;
    const int destroyed = g_ledger.destroyed - before.ledger.destroyed;
    const int addRefs = g_ledger.addRefs - before.ledger.addRefs;
    const int releases = g_ledger.releases - before.ledger.releases;
    const long long heap = g_pluginHeap.live - before.heapLive;
    Print("\n    ledger: host objects ");
    PrintNumber(created);
    Print(" handed out, ");
    PrintNumber(destroyed);
    Print(" destroyed, AddRef ");
    PrintNumber(addRefs);
    Print(", Release ");
    PrintNumber(releases);
    Print("; thrown objects alive ");
    PrintNumber(g_ledger.errorsLive);
    Print(", copies ");
    PrintNumber(g_ledger.errorCopies - before.ledger.errorCopies);
    Print("; plug-in heap blocks ");
    PrintNumber(heap);
    Check(destroyed == created, "every host object is destroyed");
    Check(releases == created + addRefs, "every reference is released once");
    Check(g_ledger.excessReleases == before.ledger.excessReleases, "no Release without a reference");
    Check(g_ledger.errorsLive == 0, "every object the host threw is destroyed");
    Check(heap == 0, "the plug-in's heap is as it was");
}

struct CCounts {
    int calls;
    int pointNames;
    int conversions;
    int messages;
    long long allocations;
};

CCounts ImportNormally(Plugin::IGroundBasedMIP& plugin)
{
    CopyFileW(kData, kInput, 0);
    const long long allocations = g_pluginHeap.allocations;
    CTarget target;
    CFileList files(kInput);
    plugin.Import(&files, &target);
    Check(DeleteFileW(kInput) != 0, "the input file is closed");
    return {target.Calls(), target.PointNames(), target.Conversions(), target.Messages(),
            g_pluginHeap.allocations - allocations};
}

void CheckWorksNormally(Plugin::IGroundBasedMIP& plugin, const CCounts& expected)
{
    const CSnapshot before = Snapshot();
    const CCounts counts = ImportNormally(plugin);
    Check(counts.calls == expected.calls && counts.pointNames == expected.pointNames
              && counts.conversions == expected.conversions && counts.messages == 0,
          "the plug-in object then imports as before");
    CPropertyList list;
    plugin.GetPropertyListViewController()->Initialize(&list);
    CheckLedger(before);
}

// The host's own exceptions: thrown by one call of an operation, caught by
// the catch that names what was thrown.
using Run = bool (*)(Plugin::IGroundBasedMIP&, CFileList&, CTarget&);

bool CatchInt(Plugin::IGroundBasedMIP& plugin, CFileList& files, CTarget& target)
{
    try {
        plugin.Import(&files, &target);
    } catch (int value) {
        return value == 42;
    }
    return false;
}

bool CatchByValue(Plugin::IGroundBasedMIP& plugin, CFileList& files, CTarget& target)
{
    try {
        plugin.Import(&files, &target);
    } catch (CHostError error) {
        return error.Code() == 7;
    }
    return false;
}

bool CatchByReference(Plugin::IGroundBasedMIP& plugin, CFileList& files, CTarget& target)
{
    try {
        plugin.Import(&files, &target);
    } catch (CHostError& error) {
        return error.Code() == 7;
    }
    return false;
}

struct CHostThrow {
    const char* name;
    Thrown thrown;
    Run run;
};

struct COperation {
    const char* name;
    HostOp op;
};

void RunHostThrow(Plugin::IGroundBasedMIP& plugin, const CCounts& normal, const COperation& op, const CHostThrow& how)
{
    Print(op.name);
    Print(how.name);
    Print(":");
    const CSnapshot before = Snapshot();
    CopyFileW(kData, kInput, 0);
    {
        CTarget target({op.op, 2, how.thrown});
        CFileList files(kInput);
        bool caught = false;
        try {
            caught = how.run(plugin, files, target);
        } catch (...) {
        }
        Check(caught, "the host's catch gets what it threw");
        Check(target.Calls() < normal.calls, "the import ends at the throw");
    }
    Check(DeleteFileW(kInput) != 0, "the input file is closed");
    CheckLedger(before);
    CheckWorksNormally(plugin, normal);
    Print("\n");
}

void RunHostThrows(Plugin::IGroundBasedMIP& plugin, const CCounts& normal)
{
    const COperation operations[] = {
        {"SetProgress", HostOp::SetProgress},
        {"SetPointName", HostOp::SetPointName},
        {"an angle converter's Convert", HostOp::Convert},
    };
    const CHostThrow throws[] = {
        {" throws 42, catch (int)", Thrown::Int, CatchInt},
        {" throws CHostError, catch (CHostError)", Thrown::HostError, CatchByValue},
        {" throws CHostError, catch (CHostError&)", Thrown::HostError, CatchByReference},
        {" rethrows CHostError, catch (CHostError&)", Thrown::RethrownHostError, CatchByReference},
    };
    for (const COperation& op : operations)
        for (const CHostThrow& how : throws)
            RunHostThrow(plugin, normal, op, how);
}

// Failures of the plug-in, each provoked by one of these while an input file
// (a copy of source) is there.
struct CProvoked {
    HRESULT expected;
    const wchar_t* source;
    void (*provoke)(Plugin::IGroundBasedMIP&, HMODULE library, long long refused);
    long long refused;
};

BOOL __stdcall NoModuleHandle(DWORD, const wchar_t*, HMODULE* module)
{
    *module = nullptr;
    return 0;
}

void ImportWithoutStringTable(Plugin::IGroundBasedMIP& plugin, HMODULE library, long long)
{
    const CImportPatch patch(library, "kernel32.dll", "GetModuleHandleExW", reinterpret_cast<void*>(&NoModuleHandle));
    CTarget target;
    CFileList files(kInput);
    plugin.Import(&files, &target);
}

void OpenPageWithoutStringTable(Plugin::IGroundBasedMIP& plugin, HMODULE library, long long)
{
    const CImportPatch patch(library, "kernel32.dll", "GetModuleHandleExW", reinterpret_cast<void*>(&NoModuleHandle));
    CPropertyList list;
    plugin.GetPropertyListViewController()->Initialize(&list);
}

class CRefusal {
public:
    explicit CRefusal(long long allocation) { g_pluginHeap.refused = g_pluginHeap.allocations + allocation; }
    ~CRefusal() { g_pluginHeap.refused = 0; }
};

void ImportWithoutMemory(Plugin::IGroundBasedMIP& plugin, HMODULE, long long refused)
{
    const CRefusal refusal(refused);
    CTarget target;
    CFileList files(kInput);
    plugin.Import(&files, &target);
}

bool CaughtByAll(const CProvoked& failure, Plugin::IGroundBasedMIP& plugin, HMODULE library)
{
    try {
        failure.provoke(plugin, library, failure.refused);
    } catch (...) {
        return true;
    }
    return false;
}

HRESULT CaughtByType(const CProvoked& failure, Plugin::IGroundBasedMIP& plugin, HMODULE library)
{
    try {
        failure.provoke(plugin, library, failure.refused);
    } catch (Plugin::CHResultException& exception) {
        return exception.Code();
    }
    return 0;
}

void RunPluginFailure(Plugin::IGroundBasedMIP& plugin, HMODULE library, const CCounts& normal, const char* name,
                      const CProvoked& failure)
{
    const bool catchByType[] = {false, true};
    for (const bool byType : catchByType) {
        Print(name);
        Print(byType ? ", catch (Plugin::CHResultException&):" : ", catch (...):");
        const CSnapshot before = Snapshot();
        CopyFileW(failure.source, kInput, 0);
        if (byType) {
            const HRESULT code = CaughtByType(failure, plugin, library);
            Print(" code ");
            PrintHex(static_cast<unsigned long>(code));
            Check(code == failure.expected, "the exception carries the failure's HRESULT");
        } else {
            Check(CaughtByAll(failure, plugin, library), "catch (...) gets the failure");
        }
        Check(DeleteFileW(kInput) != 0, "the input file is closed");
        CheckLedger(before);
        CheckWorksNormally(plugin, normal);
        Print("\n");
    }
}

void RunPluginFailures(Plugin::IGroundBasedMIP& plugin, HMODULE library, const CCounts& normal)
{
    RunPluginFailure(plugin, library, normal, "E_FAIL in Import (no string table for the unknown-format message)",
                     {kFail, kUnknown, ImportWithoutStringTable, 0});
    RunPluginFailure(plugin, library, normal, "out of memory at the first allocation of Import",
                     {kOutOfMemory, kData, ImportWithoutMemory, 1});
    RunPluginFailure(plugin, library, normal, "out of memory at an allocation halfway through Import",
                     {kOutOfMemory, kData, ImportWithoutMemory, normal.allocations / 2});
    RunPluginFailure(plugin, library, normal, "E_FAIL in the settings page's Initialize (no string table)",
                     {kFail, kData, OpenPageWithoutStringTable, 0});
}

// A structured exception that is not a C++ one passes the plug-in as it
// passed before: the host's __except gets it, and the plug-in is not unwound
// (so this comes last, on a file of its own).
void RunAccessViolation(Plugin::IGroundBasedMIP& plugin)
{
    constexpr wchar_t kLeftOpen[] = L"left-open.txt";
    Print("SetPointName raises an access violation, __except:");
    CopyFileW(kData, kLeftOpen, 0);
    CTarget target({HostOp::SetPointName, 2, Thrown::AccessViolation});
    CFileList files(kLeftOpen);
    bool caught = false;
    __try {
        plugin.Import(&files, &target);
    } __except (_exception_code() == EXCEPTION_ACCESS_VIOLATION) {
        caught = true;
    }
    Check(caught, "the host's __except gets the access violation");
    Print("\n");
}

void RunAll(HMODULE library)
{
    const CPluginHeap heap(library);
    const auto create = reinterpret_cast<CreatePluginFunction>(GetProcAddress(library, "CreatePlugin"));
    Plugin::IGroundBasedMIP* plugin = create();
    // The plug-in's C++ runtime keeps per-thread state (thread-local storage,
    // its exception globals) from first use on: an import and a host
    // exception make it before the heap is counted.
    Print("first import and first exception:");
    ImportNormally(*plugin);
    CopyFileW(kData, kInput, 0);
    CTarget target({HostOp::SetProgress, 1, Thrown::Int});
    CFileList files(kInput);
    CatchInt(*plugin, files, target);
    DeleteFileW(kInput);
    Print("\nnormal import:");
    const CSnapshot before = Snapshot();
    const CCounts normal = ImportNormally(*plugin);
    Check(normal.pointNames > 2 && normal.conversions > 2 && normal.messages == 0, "the data file imports");
    CheckLedger(before);
    Print("\n");
    RunHostThrows(*plugin, normal);
    RunPluginFailures(*plugin, library, normal);
    RunAccessViolation(*plugin);
    Check(plugin->Release(), "the plug-in object dies with its last reference");
}

} // namespace

extern "C" void HostMain()
{
    AddVectoredExceptionHandler(1, PrintException);
    const HMODULE library = LoadLibraryW(kLibrary);
    if (!library) {
        Print("cannot load 3TA5_4TA5.dll\n");
        ExitProcess(100);
    }
    RunAll(library);
    Print(g_failedChecks == 0 ? "all checks passed\n" : "checks failed\n");
    ExitProcess(static_cast<unsigned>(g_failedChecks));
}
