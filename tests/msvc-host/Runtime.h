// What the freestanding host has instead of a C runtime's start-up and a C++
// library: the C heap of msvcrt.dll and console output.
#pragma once

#include <windows.h>

using size_t = decltype(sizeof 0);

extern "C" {
__declspec(dllimport) void* malloc(size_t bytes);
__declspec(dllimport) void* calloc(size_t count, size_t bytes);
__declspec(dllimport) void* realloc(void* block, size_t bytes);
__declspec(dllimport) void free(void* block);
}

// Writes to standard output: text, a number in decimal or in hex.
void Print(const char* text);
void PrintNumber(long long value);
void PrintHex(unsigned long value);
