/*
 * Reads a block of the string table from this module's own resources. ThisModule finds the module
 * that holds this code by one of its function addresses. FindStringBlock looks the block up in the
 * user's UI language first, then through FindResourceW.
 */
#include "platform/StringTable.h"

#include <windows.h>

namespace Platform {
namespace {

HMODULE ThisModule()
{
    HMODULE module = nullptr;
    // The handle adds no reference, so nothing has to free it.
    const auto flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&ThisModule), &module))
        return nullptr;
    return module;
}

} // namespace

std::optional<std::u16string_view> FindStringBlock(unsigned block)
{
    HMODULE module = ThisModule();
    if (!module)
        return std::nullopt;
    const LPCWSTR name = MAKEINTRESOURCEW(block);
    HRSRC resource = FindResourceExW(module, RT_STRING, name, GetUserDefaultUILanguage());
    if (!resource)
        resource = FindResourceW(module, name, RT_STRING);
    if (!resource)
        return std::u16string_view{};
    HGLOBAL loaded = LoadResource(module, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return std::u16string_view{};
    const DWORD bytes = SizeofResource(module, resource);
    return std::u16string_view(static_cast<const char16_t*>(data), bytes / sizeof(char16_t));
}

} // namespace Platform
