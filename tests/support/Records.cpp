/*
 * Builds test records and their code page 1251 bytes, widens bytes back through a character table,
 * copies the records out of a CRecordList in batches, and makes temporary data files. Record pads
 * each word to DeviceType::kWordLength, and RecordBytes encodes that record with ToCp1251.
 * CopiedRecords reads a list batch by batch, widening records of bytes with the list's own table.
 * CTempFile writes its file into a freshly named folder and removes the whole folder when
 * destroyed.
 */
#include "tests/support/Records.h"

#include "platform/Utf8.h"
#include "resources/Instruments.h"

#include <fstream>
#include <random>
#include <stdexcept>

std::wstring Record(std::initializer_list<std::wstring_view> words)
{
    std::wstring record;
    for (std::wstring_view word : words) {
        // A longer word would spill into the next field, so it throws instead.
        if (word.size() > DeviceType::kWordLength)
            throw std::invalid_argument("a word is longer than its field");
        // Left padding right-aligns the word: with 12-character fields, "0010" becomes eight
        // spaces followed by "0010".
        record.append(DeviceType::kWordLength - word.size(), L' ').append(word);
    }
    return record;
}

std::string ToCp1251(std::wstring_view text)
{
    std::string bytes;
    for (wchar_t c : text) {
        // Only ASCII, the letters 0x0410 to 0x044F, Ё and ё are encoded; the letters map in order
        // onto 0xC0 to 0xFF, so 0x0410 gives 0xC0 and 0x044F gives 0xFF.
        if (c < 0x80)
            bytes += static_cast<char>(c);
        else if (c >= 0x0410 && c <= 0x044F)
            bytes += static_cast<char>(0xC0 + (c - 0x0410));
        else if (c == 0x0401)
            bytes += static_cast<char>(0xA8);
        else if (c == 0x0451)
            bytes += static_cast<char>(0xB8);
        else
            throw std::invalid_argument("no such character in the test's code page table");
    }
    return bytes;
}

std::wstring Widened(std::string_view bytes, const Platform::ByteTable& table)
{
    std::wstring text;
    // The cast to unsigned char makes bytes above 0x7F index 128 to 255 rather than a negative
    // position.
    for (const char byte : bytes)
        text += table[static_cast<unsigned char>(byte)];
    return text;
}

std::vector<std::wstring> CopiedRecords(const CRecordList& list, std::size_t batchSize)
{
    std::vector<std::wstring> records;
    CRecordBatch batch(batchSize);
    // first advances by the batch's count after each copy, so each CopyRecords call must leave at
    // least one record in the batch for the loop to progress.
    for (std::size_t first = 0; first < list.Count(); first += batch.Count()) {
        if (!list.CopyRecords(first, batch))
            throw std::runtime_error("the records could not be read");
        for (std::size_t k = 0; k < batch.Count(); ++k)
            records.push_back(list.HoldsBytes() ? Widened(batch.Bytes(k), list.ByteTable()) : batch.Text(k));
    }
    return records;
}

std::string RecordBytes(std::initializer_list<std::wstring_view> words)
{
    return ToCp1251(Record(words));
}

CTempFile::CTempFile(std::string_view bytes, const std::string& name)
{
    std::random_device random;
    // The random number gives each file its own folder, which the destructor removes whole.
    m_folder = std::filesystem::temp_directory_path() / ("ta5-test-" + std::to_string(random()));
    std::filesystem::create_directories(m_folder);
    // u8path reads the name as UTF-8, so a Cyrillic name becomes the right path on any platform.
    m_path = m_folder / std::filesystem::u8path(name);
    std::ofstream out(m_path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CTempFile::~CTempFile()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_folder, ignored);
}

std::wstring CTempFile::WidePath() const
{
#ifdef _WIN32
    return m_path.wstring();
#else
    // The plug-in's platform layer turns the wide name back into these bytes.
    return Platform::FromUtf8(m_path.string());
#endif
}
