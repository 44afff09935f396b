// Builds records and data files for the tests.
#pragma once

#include "import/RecordList.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A record of 12-character words, each word right-aligned in its field as the
// instruments write them.
std::wstring Record(std::initializer_list<std::wstring_view> words);

// The same record as bytes in code page 1251.
std::string RecordBytes(std::initializer_list<std::wstring_view> words);

// Bytes in code page 1251 for a text of Latin and Cyrillic letters.
std::string ToCp1251(std::wstring_view text);

// Each byte as the character table gives it.
std::wstring Widened(std::string_view bytes, const Platform::ByteTable& table);

// The records of list copied out in batches of batchSize, as the import
// copies them, as wide text: a record of bytes widened through the list's
// table.
std::vector<std::wstring> CopiedRecords(const CRecordList& list, std::size_t batchSize = 3);

// A file in a fresh temporary folder, removed with the object.
class CTempFile {
public:
    explicit CTempFile(std::string_view bytes, const std::string& name = "data.txt");
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;
    ~CTempFile();

    const std::filesystem::path& Path() const { return m_path; }
    // The path as a host names it to the plug-in, whatever the C++ locale.
    std::wstring WidePath() const;

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
};
