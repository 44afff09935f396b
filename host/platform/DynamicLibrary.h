// A shared library loaded by path and the address of one of its exports.
#pragma once

#include <filesystem>
#include <string>

namespace HostPlatform {

// The loaded library; null, with the system's reason in error, when it cannot
// be loaded.
void* OpenLibrary(const std::filesystem::path& path, std::string& error);

// The address of the library's export; null when it has none by that name.
void* FindExport(void* library, const char* name);

// Whether the export at the address is code. False where the platform can
// tell that it is not: the symbol's type in the dynamic symbol table (Linux),
// the section of its module that holds it (Windows).
bool IsFunction(const void* address);

void CloseLibrary(void* library);

} // namespace HostPlatform
