// A fuzz input as a file the plug-in can open by path: an anonymous file in
// memory, named through /proc/self/fd, so that no input touches the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CMemoryFile {
public:
    CMemoryFile(const std::uint8_t* data, std::size_t size);
    CMemoryFile(const CMemoryFile&) = delete;
    CMemoryFile& operator=(const CMemoryFile&) = delete;
    ~CMemoryFile();

    const std::wstring& Path() const { return m_path; }

private:
    int m_descriptor;
    std::wstring m_path;
};
