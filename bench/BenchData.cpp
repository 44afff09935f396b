/*
 * Builds the benchmarks' inputs from a CDataGenerator that always starts from the same seed.
 * ByteRecords takes count records in order, and WideRecords converts each of those byte records to
 * wide text. CDataFile writes a generated file to a fresh temporary path, measures it, and deletes
 * it when the object is destroyed. The same instrument and count give the same records on every
 * call.
 */
#include "bench/BenchData.h"

#include "platform/AnsiToWide.h"

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {

// Used by both ByteRecords and CDataFile, so the records in memory and the records in a file of
// one instrument follow the same sequence.
constexpr std::uint64_t kSeed = 1;

// A name no other data file of this process or another one uses.
std::filesystem::path UniqueTempPath()
{
    static int serial = 0;
    // The process id keeps names of different processes apart, and the serial keeps names within
    // one process apart: the second file of process 4242 is ta5-bench-4242-2.txt.
    const std::string name = "ta5-bench-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".txt";
    return std::filesystem::temp_directory_path() / name;
}

} // namespace

std::vector<std::string> ByteRecords(Instrument instrument, std::size_t count)
{
    CDataGenerator generator(instrument, kSeed);
    // Each record gets its own empty string, and AppendRecord pads it to the instrument's record
    // length.
    std::vector<std::string> records(count);
    for (std::string& record : records)
        generator.AppendRecord(record);
    return records;
}

std::vector<std::wstring> WideRecords(Instrument instrument, std::size_t count)
{
    std::vector<std::wstring> records;
    for (const std::string& bytes : ByteRecords(instrument, count)) {
        // The output buffer holds one wide character per input byte, and its size is the capacity
        // passed to AnsiToWide.
        std::wstring& record = records.emplace_back(bytes.size(), L'\0');
        Platform::AnsiToWide(bytes.data(), static_cast<int>(bytes.size()), record.data(),
                             static_cast<int>(record.size()));
    }
    return records;
}

CDataFile::CDataFile(Instrument instrument, std::size_t recordCount)
    : m_path(UniqueTempPath())
{
    std::FILE* out = std::fopen(m_path.c_str(), "wb");
    // A failed fopen short-circuits, so WriteDataFile never gets a null stream, and the file is
    // closed before any throw.
    const bool written = out && WriteDataFile(out, instrument, recordCount, kSeed);
    if (out)
        std::fclose(out);
    if (!written)
        throw std::runtime_error("cannot write " + m_path.string());
    // Read from disk after closing, so the count includes the CR LF that ends each line.
    m_bytes = std::filesystem::file_size(m_path);
}

CDataFile::~CDataFile()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}
