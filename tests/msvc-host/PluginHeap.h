// The plug-in library's C heap, seen through its import table: malloc,
// calloc, realloc and free replaced by versions that count the blocks alive
// and can refuse one allocation. (Only one: with every later allocation
// refused too, the plug-in's C++ runtime, whose emergency exception pool
// creates its lock on first use, recurses until the stack overflows.)
#pragma once

#include "tests/msvc-host/ImportPatch.h"

struct CHeapCounts {
    long long live = 0; // blocks allocated and not yet freed
    long long allocations = 0;
    long long refused = 0; // the number of the allocation that fails; 0 none
};

extern CHeapCounts g_pluginHeap;

class CPluginHeap {
public:
    explicit CPluginHeap(HMODULE library);

private:
    CImportPatch m_malloc;
    CImportPatch m_calloc;
    CImportPatch m_realloc;
    CImportPatch m_free;
};
