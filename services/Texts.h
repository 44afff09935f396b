// Message texts from the plug-in's string table.
#pragma once

#include <string>

// The text of the given id; empty when the table holds none. Raises E_FAIL
// when the table cannot be reached, E_OUTOFMEMORY when the text cannot be
// copied.
std::wstring LoadText(int id);
