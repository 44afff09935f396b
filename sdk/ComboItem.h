// One choice of a combo property, handed to the host's property list.
#pragma once

#include "sdk/Bstr.h"
#include "sdk/PropertyList.h"
#include "sdk/RefCounted.h"

#include <string>

namespace Plugin::Detail {

class CComboItem : public CRefCountedImpl<IComboItem, 0> {
public:
    // Count 0: the first owner takes a reference.
    CComboItem(int id, const wchar_t* text) : m_id(id), m_text(text) {}

    int GetId() override { return m_id; }
    BSTR GetText() override { return SysAllocString(m_text.c_str()); }

private:
    int m_id;
    std::wstring m_text;
};

} // namespace Plugin::Detail
