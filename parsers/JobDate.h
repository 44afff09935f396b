// The job record's date word, DDMMYY, as the eight digits YYYYMMDD.
#pragma once

#include <optional>
#include <string>

// Nothing when the word is empty, a pair does not read as a number, the day
// is outside 1 to 31 or the month outside 1 to 12. A word shorter than six
// characters is filled with leading zeros; characters after the sixth are
// ignored. Years 80 to 99 are 1980 to 1999, the others 2000 onwards.
std::optional<std::wstring> FormatJobDate(const std::wstring& word);
