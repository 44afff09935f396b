// A small CSV reader after RFC 4180: fields separated by commas, records
// ended by CR LF; a quoted field may hold commas, line ends and doubled
// quotes. Anything else raises an error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

namespace Csv {

inline std::string ReadQuoted(std::string_view text, std::size_t& i)
{
    std::string field;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '"') {
            if (i + 1 >= text.size() || text[i + 1] != '"')
                return ++i, field;
            ++i;
        }
        field += text[i];
    }
    throw std::runtime_error("a quoted field is not closed");
}

inline std::string ReadPlain(std::string_view text, std::size_t& i)
{
    const std::size_t end = text.find_first_of(",\r", i);
    const std::string_view field = text.substr(i, end == std::string_view::npos ? end : end - i);
    if (field.find_first_of("\"\n") != std::string_view::npos)
        throw std::runtime_error("a quote or line feed outside a quoted field");
    i += field.size();
    return std::string(field);
}

} // namespace Csv

inline std::vector<CsvRecord> ReadCsv(std::string_view text)
{
    std::vector<CsvRecord> records(1);
    for (std::size_t i = 0; i < text.size();) {
        records.back().push_back(text[i] == '"' ? Csv::ReadQuoted(text, i) : Csv::ReadPlain(text, i));
        if (i < text.size() && text[i] == ',') {
            ++i;
        } else if (text.substr(i, 2) == "\r\n") {
            i += 2;
            records.emplace_back();
        } else {
            throw std::runtime_error("a field is followed by neither a comma nor CR LF");
        }
    }
    if (!records.back().empty())
        throw std::runtime_error("the last record does not end with CR LF");
    records.pop_back();
    return records;
}
