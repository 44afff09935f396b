// The BSTR of OLE Automation, written out (see windows.h beside this file).
#pragma once

using BSTR = wchar_t*;

extern "C" __declspec(dllimport) void __stdcall SysFreeString(BSTR text);
