/*
 * Swaps the plug-in library's msvcrt.dll heap functions for counting versions through four import
 * patches that the constructor builds. Each allocating call passes Refused first, and
 * g_pluginHeap.live follows the non-null blocks.
 */
#include "tests/msvc-host/PluginHeap.h"

#include "tests/msvc-host/Runtime.h"

constinit CHeapCounts g_pluginHeap;

namespace {

bool Refused()
{
    // Counting starts at 1, so refused 0 matches no call; refused 3 fails only the third
    // allocating call.
    return ++g_pluginHeap.allocations == g_pluginHeap.refused;
}

void* Counted(void* block)
{
    g_pluginHeap.live += block != nullptr;
    return block;
}

void* PluginMalloc(size_t bytes)
{
    return Refused() ? nullptr : Counted(malloc(bytes));
}

void* PluginCalloc(size_t count, size_t bytes)
{
    return Refused() ? nullptr : Counted(calloc(count, bytes));
}

void PluginFree(void* block)
{
    g_pluginHeap.live -= block != nullptr;
    free(block);
}

void* PluginRealloc(void* block, size_t bytes)
{
    if (!block)
        return PluginMalloc(bytes);
    if (bytes == 0) {
        PluginFree(block);
        return nullptr;
    }
    // A resized or refused block is still one live block, so live stays as it is.
    return Refused() ? nullptr : realloc(block, bytes);
}

} // namespace

CPluginHeap::CPluginHeap(HMODULE library)
    : m_malloc(library, "msvcrt.dll", "malloc", reinterpret_cast<void*>(&PluginMalloc)),
      m_calloc(library, "msvcrt.dll", "calloc", reinterpret_cast<void*>(&PluginCalloc)),
      m_realloc(library, "msvcrt.dll", "realloc", reinterpret_cast<void*>(&PluginRealloc)),
      m_free(library, "msvcrt.dll", "free", reinterpret_cast<void*>(&PluginFree))
{
}
