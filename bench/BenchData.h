// Generated input for the benchmarks: records in memory and data files on disk.
#pragma once

#include "bench/DataGenerator.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// count records of the instrument as the parser receives them, one record a
// string: the bytes of a single-byte code page, or the wide text of a code
// page with characters of more than one byte.
std::vector<std::string> ByteRecords(Instrument instrument, std::size_t count);
std::vector<std::wstring> WideRecords(Instrument instrument, std::size_t count);

// A generated data file in the temporary folder, removed with the object.
class CDataFile {
public:
    CDataFile(Instrument instrument, std::size_t recordCount);
    CDataFile(const CDataFile&) = delete;
    CDataFile& operator=(const CDataFile&) = delete;
    ~CDataFile();

    const std::filesystem::path& Path() const { return m_path; }
    std::size_t Bytes() const { return m_bytes; }

private:
    std::filesystem::path m_path;
    std::size_t m_bytes = 0;
};
