// Replaces one entry of a loaded module's import address table while it
// lives: the module's calls of that import reach the replacement.
#pragma once

#include <windows.h>

class CImportPatch {
public:
    // dll as the import table names it, compared without case. Original() is
    // null when the module imports no such function.
    CImportPatch(HMODULE module, const char* dll, const char* function, void* replacement);
    ~CImportPatch();
    CImportPatch(const CImportPatch&) = delete;
    CImportPatch& operator=(const CImportPatch&) = delete;

    void* Original() const { return m_original; }

private:
    void** m_entry = nullptr;
    void* m_original = nullptr;
};
