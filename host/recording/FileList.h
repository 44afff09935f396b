// The host's list of files to import, handed to the plug-in as an enumerator
// of zero-terminated paths that the list keeps owning.
#pragma once

#include "sdk/Enumerator.h"

#include <string>
#include <vector>

class CFileList : public Plugin::IEnumerator<const wchar_t*> {
public:
    explicit CFileList(std::vector<std::wstring> paths) : m_paths(std::move(paths)) {}

    bool HasCurrent() override { return m_current < m_paths.size(); }
    void MoveNext() override
    {
        if (m_current < m_paths.size())
            ++m_current;
    }
    const wchar_t* Current() override { return m_paths[m_current].c_str(); }
    void Reset() override { m_current = 0; }

private:
    std::vector<std::wstring> m_paths;
    std::size_t m_current = 0;
};
