#include "boundary/MicrosoftExceptions.h"
#include "boundary/PluginCallCatching.h"

#include "sdk/HResultException.h"
#include "services/HResultError.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

extern "C" {
// msvcrt.dll: raises a Microsoft C++ exception of object as throwInfo
// describes it.
[[noreturn]] void _CxxThrowException(void* object, const void* throwInfo);
// msvcrt.dll: the type_info of an object of a polymorphic class of
// Microsoft's compiler.
const void* __RTtypeid(const void* object);
// The start of this module's image, from which the RVAs below count.
extern const IMAGE_DOS_HEADER __ImageBase;
}

namespace {

using Boundary::Detail::CThrownObject;

constexpr DWORD kMicrosoftCppException = 0xE06D7363;
// The versions of the parameter records that _CxxThrowException writes.
constexpr ULONG_PTR kFirstMagic = 0x19930520;
constexpr ULONG_PTR kLastMagic = 0x19930522;
// The magic, the object, its ThrowInfo and the thrower's image base.
constexpr DWORD kThrowParameters = 4;

// The records that describe a thrown object on x64; each reference in them
// is an RVA from the image base of the module that holds them.
struct CCatchableType {
    std::uint32_t properties;
    std::int32_t type;
    std::int32_t memberDisplacement; // where the type sits in the thrown object
    std::int32_t vbtableDisplacement; // -1: not in a virtual base
    std::int32_t vbaseDisplacement;
    std::int32_t size;
    std::int32_t copyFunction; // 0: copied as bytes
};

constexpr std::uint32_t kSimpleType = 1;
constexpr std::uint32_t kHasVirtualBase = 4;

template <int N>
struct CCatchableTypeArray {
    std::int32_t count;
    std::int32_t types[N]; // the thrown object's own type first
};

struct CThrowInfo {
    std::uint32_t attributes;
    std::int32_t destructor; // 0: nothing to destroy
    std::int32_t forwardCompat;
    std::int32_t catchableTypes;
};

template <std::size_t N>
struct CTypeDescriptor {
    const void* typeInfoVftable;
    void* spare;
    char decoratedName[N];
};

template <class T>
const T* At(const void* imageBase, std::int32_t rva)
{
    return reinterpret_cast<const T*>(static_cast<const char*>(imageBase) + rva);
}

const CCatchableType& ThrownType(const CThrowInfo& info, const void* imageBase)
{
    const auto* types = At<CCatchableTypeArray<1>>(imageBase, info.catchableTypes);
    return *At<CCatchableType>(imageBase, types->types[0]);
}

// Copy constructs the thrown object at target, as the host's runtime copies
// it for a catch by value.
void CopyObject(const CCatchableType& type, const void* imageBase, void* target, const void* source)
{
    if ((type.properties & kSimpleType) || type.copyFunction == 0) {
        std::memcpy(target, source, static_cast<std::size_t>(type.size));
    } else if (type.properties & kHasVirtualBase) {
        // The last argument tells the constructor that it builds the most
        // derived object, virtual bases included.
        At<std::remove_pointer_t<void (*)(void*, const void*, int)>>(imageBase, type.copyFunction)(target, source, 1);
    } else {
        At<std::remove_pointer_t<void (*)(void*, const void*)>>(imageBase, type.copyFunction)(target, source);
    }
}

void DestroyObject(const CThrowInfo& info, const void* imageBase, void* object)
{
    if (info.destructor != 0)
        At<std::remove_pointer_t<void (*)(void*)>>(imageBase, info.destructor)(object);
}

bool IsMicrosoftCppThrow(const EXCEPTION_RECORD& record)
{
    // A ThrowInfo of null is a rethrow (throw;) whose record no frame of the
    // host has filled in with the exception rethrown (Wine's runtime does):
    // only the host's runtime knows its object, and it passes untouched.
    return record.ExceptionCode == kMicrosoftCppException && record.NumberParameters >= kThrowParameters
        && record.ExceptionInformation[0] >= kFirstMagic && record.ExceptionInformation[0] <= kLastMagic
        && record.ExceptionInformation[2] != 0;
}

// Copies the thrown object to the heap and destroys the original, which dies
// with the host's frames: the host's runtime never learns that it was caught.
CThrownObject TakeThrownObject(const EXCEPTION_RECORD& record)
{
    auto* object = reinterpret_cast<void*>(record.ExceptionInformation[1]);
    const auto& info = *reinterpret_cast<const CThrowInfo*>(record.ExceptionInformation[2]);
    const auto* imageBase = reinterpret_cast<const void*>(record.ExceptionInformation[3]);
    const CCatchableType& type = ThrownType(info, imageBase);
    const CThrownObject thrown{std::malloc(static_cast<std::size_t>(type.size)), &info, imageBase};
    if (thrown.object)
        CopyObject(type, imageBase, thrown.object, object);
    DestroyObject(info, imageBase, object);
    return thrown;
}

} // namespace

// The places in the thunks where their handlers resume.
extern "C" const char MicrosoftExceptionCaught[];
extern "C" const char HostMethodExceptionCaught[];

namespace {

// Where each thunk keeps its thrown argument in its frame: above the
// argument room of the function it calls.
constexpr std::size_t kCallThrownSlot = 32;
constexpr std::size_t kHostMethodThrownSlot = 48;

// The handler of a thunk, called while the system looks for a frame that
// handles an exception (and not again while the frames unwind). A Microsoft
// C++ exception it takes, unwinding the frames above the thunk, the host's
// own with their destructors, and resuming at caught; everything else it
// lets pass. The thunks' frames have no frame register, so the frame the
// handler gets is rsp after their prologue.
EXCEPTION_DISPOSITION TakeMicrosoftException(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                             DISPATCHER_CONTEXT* dispatch, std::size_t thrownSlot,
                                             const char* caught)
{
    if (IS_UNWINDING(record->ExceptionFlags) || !IsMicrosoftCppThrow(*record))
        return ExceptionContinueSearch;
    auto* thrown = *reinterpret_cast<CThrownObject**>(static_cast<char*>(frame) + thrownSlot);
    *thrown = TakeThrownObject(*record);
    RtlUnwindEx(frame, const_cast<char*>(caught), record, reinterpret_cast<void*>(1), context,
                dispatch->HistoryTable);
    return ExceptionContinueSearch;
}

} // namespace

extern "C" EXCEPTION_DISPOSITION MicrosoftExceptionFilter(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                                          DISPATCHER_CONTEXT* dispatch)
{
    return TakeMicrosoftException(record, frame, context, dispatch, kCallThrownSlot, MicrosoftExceptionCaught);
}

extern "C" EXCEPTION_DISPOSITION HostMethodExceptionFilter(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                                           DISPATCHER_CONTEXT* dispatch)
{
    return TakeMicrosoftException(record, frame, context, dispatch, kHostMethodThrownSlot, HostMethodExceptionCaught);
}

// int CallCatchingMicrosoftException(call, context, thrown): rcx, rdx, r8.
// The unwind to MicrosoftExceptionCaught returns there with eax 1.
asm(R"(
    .text
    .p2align 4
    .globl CallCatchingMicrosoftException
    .def CallCatchingMicrosoftException; .scl 2; .type 32; .endef
    .seh_proc CallCatchingMicrosoftException
CallCatchingMicrosoftException:
    subq $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler MicrosoftExceptionFilter, @except
    movq %r8, 32(%rsp)
    movq %rcx, %rax
    movq %rdx, %rcx
    callq *%rax
    xorl %eax, %eax
    .globl MicrosoftExceptionCaught
MicrosoftExceptionCaught:
    addq $40, %rsp
    retq
    .seh_endproc
)");

// CallHostMethodCatchingMicrosoftException(thrown, method, self, a, b, c, d,
// e): rcx, rdx, r8, r9 (xmm3 for a floating a) and the stack. It calls
// method(self, a, b, c, d, e): self, a, b and c in the four registers of
// their places (an argument is read both as an integer and as a floating
// value, and the callee takes the one its type names), d and e on the stack.
// Arguments a method does not take are read from the caller's frame and
// passed on unused. On entry b lies at rsp + 40; after the prologue's 56
// bytes at rsp + 96. The nop keeps the call's return address off the
// epilogue: the system's unwinder takes a frame whose address lies on one
// for a frame already leaving, and calls no handler for it.
asm(R"(
    .text
    .p2align 4
    .globl CallHostMethodCatchingMicrosoftException
    .def CallHostMethodCatchingMicrosoftException; .scl 2; .type 32; .endef
    .seh_proc CallHostMethodCatchingMicrosoftException
CallHostMethodCatchingMicrosoftException:
    subq $56, %rsp
    .seh_stackalloc 56
    .seh_endprologue
    .seh_handler HostMethodExceptionFilter, @except
    movq %rcx, 48(%rsp)
    movq %rdx, %rax
    movq %r8, %rcx
    movq %r9, %rdx
    movaps %xmm3, %xmm1
    movq 96(%rsp), %r8
    movq %r8, %xmm2
    movq 104(%rsp), %r9
    movq %r9, %xmm3
    movq 112(%rsp), %r10
    movq %r10, 32(%rsp)
    movq 120(%rsp), %r10
    movq %r10, 40(%rsp)
    callq *%rax
    nop
    .globl HostMethodExceptionCaught
HostMethodExceptionCaught:
    addq $56, %rsp
    retq
    .seh_endproc
)");

namespace {

constexpr char kHResultExceptionName[] = ".?AVCHResultException@Plugin@@";

static_assert(std::is_trivially_copyable_v<Plugin::CHResultException>
                  && std::is_trivially_destructible_v<Plugin::CHResultException>,
              "the ThrowInfo copies Plugin::CHResultException as bytes and destroys nothing");

std::int32_t Rva(const void* p)
{
    return static_cast<std::int32_t>(static_cast<const char*>(p) - reinterpret_cast<const char*>(&__ImageBase));
}

// type_info's virtual table in msvcrt.dll, where every type descriptor points:
// read from the type_info of msvcrt's own class exception, whose virtual
// table msvcrt exports.
const void* TypeInfoVftable()
{
    const auto exceptionVftable =
        reinterpret_cast<const void*>(GetProcAddress(GetModuleHandleW(L"msvcrt.dll"), "??_7exception@@6B@"));
    if (!exceptionVftable)
        return nullptr;
    const void* const object = exceptionVftable; // an object is its virtual table first
    return *static_cast<const void* const*>(__RTtypeid(&object));
}

// The ThrowInfo of Plugin::CHResultException, in this module's image.
class CHResultThrowInfo {
public:
    CHResultThrowInfo()
    {
        m_type.typeInfoVftable = TypeInfoVftable();
        std::memcpy(m_type.decoratedName, kHResultExceptionName, sizeof kHResultExceptionName);
        m_catchable = {0, Rva(&m_type), 0, -1, 0, sizeof(Plugin::CHResultException), 0};
        m_types = {1, {Rva(&m_catchable)}};
        m_info = {0, 0, 0, Rva(&m_types)};
    }

    const CThrowInfo& Info() const { return m_info; }

private:
    CTypeDescriptor<sizeof kHResultExceptionName> m_type{};
    CCatchableType m_catchable{};
    CCatchableTypeArray<1> m_types{};
    CThrowInfo m_info{};
};

// Made when the library loads, after msvcrt.dll, which it imports: raising a
// failure must allocate nothing, and the first use of a function's static
// would, as the runtime makes the lock that guards such statics.
const CHResultThrowInfo g_hResultThrowInfo;

[[noreturn]] __attribute__((noinline)) void RaiseHResult(HRESULT code)
{
    Plugin::CHResultException object(code);
    _CxxThrowException(&object, &g_hResultThrowInfo.Info());
}

// The host's catch runs while this frame is still on the stack, so the object
// lives here; the host's runtime destroys it when the catch ends.
[[noreturn]] __attribute__((noinline)) void RaiseThrownObject(CThrownObject& thrown)
{
    const auto& info = *static_cast<const CThrowInfo*>(thrown.throwInfo);
    const CCatchableType& type = ThrownType(info, thrown.imageBase);
    void* object = alloca(static_cast<std::size_t>(type.size));
    CopyObject(type, thrown.imageBase, object, thrown.object);
    DestroyObject(info, thrown.imageBase, thrown.object);
    std::free(std::exchange(thrown.object, nullptr));
    _CxxThrowException(object, &info);
}

// The HRESULT of a Plugin::CHResultException the plug-in raised, nothing
// for an object of any other type. Releases the object.
std::optional<HRESULT> TakePluginFailure(CThrownObject& thrown)
{
    if (!thrown.object)
        return std::nullopt;
    const auto& info = *static_cast<const CThrowInfo*>(thrown.throwInfo);
    const auto& type = *At<CTypeDescriptor<sizeof kHResultExceptionName>>(
        thrown.imageBase, ThrownType(info, thrown.imageBase).type);
    std::optional<HRESULT> code;
    if (std::strncmp(type.decoratedName, kHResultExceptionName, sizeof kHResultExceptionName) == 0)
        code = static_cast<const Plugin::CHResultException*>(thrown.object)->Code();
    DestroyObject(info, thrown.imageBase, thrown.object);
    std::free(std::exchange(thrown.object, nullptr));
    return code;
}

} // namespace

namespace Boundary::Detail {

void CarryMicrosoftException(const CThrownObject& thrown)
{
    if (!thrown.object)
        throw std::bad_alloc();
    throw CCarriedHostException{thrown, nullptr};
}

void CarryCurrentException()
{
    throw CCarriedHostException{{}, std::current_exception()};
}

CFailure TakeCurrentFailure() noexcept
{
    try {
        throw;
    } catch (const CCarriedHostException& carried) {
        return {kFail, carried};
    } catch (const CHResultError& error) {
        return {error.Code(), {}};
    } catch (const std::bad_alloc&) {
        return {kOutOfMemory, {}};
    } catch (...) {
        return {kFail, {}};
    }
}

void RaiseToHost(CFailure& failure)
{
    if (failure.host.sameRuntime)
        std::rethrow_exception(std::exchange(failure.host.sameRuntime, nullptr));
    if (failure.host.thrown.object)
        RaiseThrownObject(failure.host.thrown);
    RaiseHResult(failure.code);
}

} // namespace Boundary::Detail

namespace Boundary {

CPluginCallEnd CallPluginCatchingFailure(void (*call)(void*), void* context)
{
    Detail::CThrownObject thrown;
    if (!Detail::CallCatchingMicrosoftException(call, context, &thrown))
        return {};
    return {true, TakePluginFailure(thrown)};
}

} // namespace Boundary
