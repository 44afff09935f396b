// Names from a data file and file names reach the output safe to show: no
// control character reaches a terminal raw, and JSON stays valid UTF-8
// whatever bytes a file name holds.
#include "tests/cli/CsvReader.h"
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

namespace {

// Every byte sequence of the text is well-formed UTF-8.
bool IsValidUtf8(const std::string &text) {
  // Walks the text one sequence at a time and checks only each sequence's shape, so overlong forms
  // and surrogate code points still pass.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte fixes the sequence's length: 0xC3 >> 5 is 0x6, so 2 bytes, while 0xFF >> 3 is
    // 0x1F, which matches no pattern and gives 0.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Length 0 rejects a stray continuation byte or an impossible lead, and the size check rejects
    // a sequence cut off at the end of the text.
    if (length == 0 || i + length > text.size())
      return false;
    // Every byte after the lead must have 10 as its top two bits.
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
        return false;
    i += length;
  }
  return true;
}

// nlohmann-json refuses a lone surrogate's escape, which JSON's grammar
// allows: read the escape of a file name's byte back as a marker.
json ParseWithByteEscapes(const std::string &text) {
  return json::parse(std::regex_replace(
      text, std::regex(R"(\\udc([89a-f][0-9a-f]))"), "<byte $1>"));
}

TEST(SafeText, ControlCharactersOfANameAreShownEscaped) {
  const CTempFile file(
      RecordBytes({L"2010", L"A\x1b[2J\a", L"", L"1000", L"0100000"}) + "\r\n");
  const CTa5Import program;

  const RunResult table =
      program.Run({"--device", "3TA5", file.Path().string()});
  const RunResult csv = program.Run(
      {"--device", "3TA5", "--format", "csv", file.Path().string()});
  const RunResult jsonRun = program.Run(
      {"--device", "3TA5", "--format", "json", file.Path().string()});

  // The table shows ESC as \x1b and BEL as \x07.
  EXPECT_THAT(table.out, HasSubstr(R"(A\x1b[2J\x07)"));
  EXPECT_THAT(table.out, Not(HasSubstr("\x1b")));
  // Row 0 holds the CSV field names, so row 1 is the record, and its fifth field carries the
  // escaped name.
  EXPECT_EQ(ReadCsv(csv.out).at(1).at(4), R"(A\x1b[2J\x07)");
  // JSON keeps the name's real characters, and parsing must give back exactly the bytes the file
  // held.
  EXPECT_EQ(json::parse(jsonRun.out)[0]["rows"][0]["name"], "A\x1b[2J\a");
}

TEST(SafeText, AFileNameIsShownEscapedInEveryTextFormat) {
  const CTempFile file(RecordBytes({L"0010", L"A"}) + "\r\n",
                       "esc\x1b[31m\a\xffred.txt");
  const std::string path = file.Path().string();
  const std::string shown = file.Path().parent_path().string() +
                            R"(/esc\x1b[31m\x07\xffred.txt)";
  const CTa5Import program;

  for (const char *format : {"table", "csv", "summary"}) {
    SCOPED_TRACE(format);
    const RunResult result =
        program.Run({"--device", "3TA5", "--format", format, path});
    EXPECT_THAT(result.out, HasSubstr(shown));
    // None of the three raw bytes may appear anywhere in the output, not just in the file name.
    EXPECT_EQ(result.out.find_first_of("\x1b\a\xff"), std::string::npos);
  }
}

TEST(SafeText, AFileNameThatIsNotUtf8StaysValidJson) {
  const CTempFile file(RecordBytes({L"2010", L"P1", L"", L"1000", L"0100000"}) +
                           "\r\n",
                       "bad\xff\xc3name.txt");
  const CTa5Import program;
  const std::string path = file.Path().string();
  // "bad\xff\xc3name.txt" is 13 bytes, so the folder part of the path is kept and only the name is
  // swapped for its escaped form.
  const std::string escapedPath =
      path.substr(0, path.size() - 13) + R"(bad\udcff\udcc3name.txt)";

  const RunResult jsonRun =
      program.Run({"--device", "3TA5", "--format", "json", path});
  const RunResult trace =
      program.Run({"--device", "3TA5", "--format", "trace", path});

  ASSERT_EQ(jsonRun.status, 0);
  EXPECT_TRUE(IsValidUtf8(jsonRun.out));
  EXPECT_THAT(jsonRun.out, HasSubstr(escapedPath));
  EXPECT_EQ(ParseWithByteEscapes(jsonRun.out)[0]["rows"][0]["name"], "P1");
  EXPECT_TRUE(IsValidUtf8(trace.out));
  EXPECT_THAT(trace.out, HasSubstr(escapedPath));
  // Each trace line is a JSON document of its own, so every line is parsed on its own.
  std::istringstream lines(trace.out);
  for (std::string line; std::getline(lines, line);)
    EXPECT_NO_THROW(ParseWithByteEscapes(line)) << line;
}

} // namespace
