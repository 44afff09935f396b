// The row formats and the summary, read back as their readers read them: CSV
// by an RFC 4180 reader, JSON by a JSON parser, the table as text.
#include "tests/cli/CsvReader.h"
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using nlohmann::json;

namespace {

// A job record whose station name needs quoting in CSV and escaping in JSON,
// with a back-sight and its angle but no height, and one polar observation.
// At the end the back-sight, which no observation named, becomes a point of
// the last record.
class FormatsTest : public testing::Test {
protected:
    FormatsTest()
        : m_file(RecordBytes({L"0010", L"A,\"1\"", L"K1", L"150313", L"B", L"1234530"}) + "\r\n"
                 + RecordBytes({L"2010", L"P1", L"", L"12345", L"0451530", L"-0012010", L"1600"}) + "\r\n")
    {
    }

    RunResult Run(const std::string& format) const
    {
        return m_program.Run({"--device", "3TA5", "--format", format, Path()});
    }

    std::string Path() const { return m_file.Path().string(); }

    // The rows the file yields, in decimal degrees and metres to 12
    // significant digits, the date as YYYY-MM-DD.
    static json ExpectedRows()
    {
        const double backsightAngle = 123.758333333; // 123°45'30"
        json job = Row(0, "job", "A,\"1\"");
        job["code"] = "K1";
        job["date"] = "2013-03-15";
        job["backsight"] = "B";
        job["orientation_angle"] = backsightAngle;
        json point = Row(1, "point", "P1");
        point["distance"] = 12.345;
        point["horizontal_angle"] = 45.2583333333; // 45°15'30"
        point["angle_mode"] = true;
        point["vertical_angle"] = -1.33611111111; // -1°20'10"
        point["height"] = 1.6;
        json backsight = Row(1, "point", "B");
        backsight["horizontal_angle"] = backsightAngle;
        return json::array({job, point, backsight});
    }

    static std::vector<std::string> RowColumnNames()
    {
        return {"record", "kind", "name", "code", "date", "backsight", "x", "y", "z", "horizontal_angle",
                "vertical_angle", "angle_mode", "distance", "distance_a", "distance_b", "height",
                "orientation_angle", "station_height"};
    }

    static std::vector<std::string> ColumnNames()
    {
        std::vector<std::string> names = {"file", "device"};
        for (const std::string& name : RowColumnNames())
            names.push_back(name);
        return names;
    }

    CTa5Import m_program;

private:
    static json Row(int record, const char* kind, const char* name)
    {
        json row;
        for (const std::string& column : RowColumnNames())
            row[column] = nullptr;
        row["record"] = record;
        row["kind"] = kind;
        row["name"] = name;
        return row;
    }

    CTempFile m_file;
};

// Characters a terminal shows: every byte but UTF-8's continuation bytes.
std::size_t Characters(const std::string& line)
{
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A CSV field against the expected JSON value: numbers compared as numbers,
// an empty field for null.
void ExpectField(const std::string& field, const json& expected, const std::string& column)
{
    SCOPED_TRACE(column);
    if (expected.is_number())
        EXPECT_EQ(std::stod(field), expected.get<double>());
    else if (expected.is_null())
        EXPECT_EQ(field, "");
    else if (expected.is_boolean())
        EXPECT_EQ(field, expected.get<bool>() ? "true" : "false");
    else
        EXPECT_EQ(field, expected.get<std::string>());
}

TEST_F(FormatsTest, CsvHasAHeaderAndOneRecordPerRow)
{
    const RunResult result = Run("csv");
    ASSERT_EQ(result.status, 0);

    const std::vector<CsvRecord> records = ReadCsv(result.out);
    const json expected = ExpectedRows();
    ASSERT_EQ(records.size(), expected.size() + 1);
    EXPECT_EQ(records[0], ColumnNames());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        json fields = expected[row];
        fields["file"] = Path();
        fields["device"] = "3TA5";
        ASSERT_EQ(records[row + 1].size(), ColumnNames().size());
        for (std::size_t k = 0; k < ColumnNames().size(); ++k)
            ExpectField(records[row + 1][k], fields[ColumnNames()[k]], ColumnNames()[k]);
    }
}

TEST_F(FormatsTest, JsonIsOneDocumentOfFilesWithTheirRows)
{
    const RunResult result = Run("json");
    ASSERT_EQ(result.status, 0);

    const json files = json::parse(result.out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["file"], Path());
    EXPECT_EQ(files[0]["device"], "3TA5");
    EXPECT_EQ(files[0]["records"], 2);
    EXPECT_EQ(files[0]["messages"], json::array());
    EXPECT_EQ(files[0]["rows"], ExpectedRows());
}

// The values most rows have in aligned columns, the rest as details after
// the last column or on lines of their own, never under another heading;
// the columns in which nothing was sent are left out.
TEST_F(FormatsTest, TableAlignsTheColumnsInWhichSomethingWasSent)
{
    const RunResult result = Run("table");
    ASSERT_EQ(result.status, 0);

    EXPECT_EQ(result.out, "File: " + Path() + " (3TA5)\n"
                          "Rec.  Kind   Name   Code        Hz (°)        V (°)  Dist. (m)  h (m)\n"
                          "   0  job    A,\"1\"  K1\n"
                          "                          date 2013-03-15, back-sight B,\n"
                          "                          orientation 123°45'30.0\"\n"
                          "   1  point  P1            45°15'30.0\"  -1°20'10.0\"     12.345  1.600  mode yes\n"
                          "   1  point  B            123°45'30.0\"\n"
                              "\n");
}

// A summary wider than the line breaks between words, its later lines
// indented: joined again, they are the one line a wide terminal shows.
TEST_F(FormatsTest, SummaryWrapsBetweenWords)
{
    m_program.SetLineWidth(300);
    const std::string wide = Run("summary").out;
    m_program.SetLineWidth(40);
    const std::string narrow = Run("summary").out;

    std::string joined;
    for (const std::string& line : Lines(narrow)) {
        EXPECT_LE(Characters(line), 40u) << line;
        if (joined.empty()) {
            joined = line;
        } else {
            joined += ' ';
            joined.append(line, line.find_first_not_of(' '));
        }
    }
    EXPECT_EQ(joined + "\n", wide);
    EXPECT_GT(Lines(narrow).size(), 1u);
}

// The example's 45°16'12" is 45.27, not the double's every digit.
TEST(Formats, CsvWritesTheExampleAsMeasured)
{
    const CTa5Import program;

    const RunResult result = program.Run({"--format", "csv", TA5_EXAMPLES_DIR "/site-3ta5.txt"});

    EXPECT_THAT(result.out, testing::HasSubstr(",job,Ст.Север,ОП,2023-05-12,Ст.Юг,"));
    EXPECT_THAT(result.out, testing::HasSubstr(",7,point,106,,,,,,,45.27,89.55,true,8.015,"));
    EXPECT_THAT(result.out, testing::HasSubstr(",215.504166667,1.452\r\n"));
}

TEST_F(FormatsTest, SummaryCountsPerFile)
{
    m_program.SetLineWidth(200); // the summary of a file in the temporary folder on one line
    const RunResult result = Run("summary");

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, Path() + ": 3TA5, records 2, jobs 1, stations 0, points 2, unrecognised 0\n");
}

// Seconds are rounded to a tenth once, carrying into the minutes and the
// degrees: 0°59'59.96" shows as 1°00'00.0", never as 0°59'60.0".
TEST(Formats, TableRoundsSecondsIntoTheNextMinute)
{
    const CTempFile file(RecordBytes({L"2011", L"P", L"", L"1000", L"000595996", L"-000595996"}) + "\r\n");
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", file.Path().string()});

    EXPECT_THAT(result.out, testing::HasSubstr("  1°00'00.0\"  -1°00'00.0\""));
}

// Values that arrive before anything in a file was named still get a row;
// a file that yields nothing still gets its place in the table.
TEST(Formats, KeepValuesWithoutANameAndFilesWithoutRows)
{
    const CTempFile unnamed(RecordBytes({L"1010", L"", L"", L"", L"", L"", L"1500"}) + "\r\n");
    const CTempFile empty("");
    const CTa5Import program;

    const RunResult csv = program.Run({"--device", "3TA5", "--format", "csv", unnamed.Path().string()});
    const RunResult table = program.Run({"--device", "3TA5", empty.Path().string()});

    const std::vector<CsvRecord> records = ReadCsv(csv.out);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], (CsvRecord{unnamed.Path().string(), "3TA5", "0", "", "", "", "", "", "", "", "", "", "",
                                     "", "", "", "", "1.5", "", ""}));
    EXPECT_EQ(table.out, "File: " + empty.Path().string() + " (3TA5)\n(no rows)\n\n");
}

} // namespace

namespace {

// Records that name nothing keep their values in rows of their own, and a
// job record's height stays on the job record's row.
TEST(Formats, EachRecordHasRowsOfItsOwn)
{
    const CTempFile file(RecordBytes({L"0010", L"ST1", L"", L"", L"", L"", L"1200"}) + "\r\n"
                         + RecordBytes({L"2010", L"P1", L"", L"5000", L"0100000", L"0900000", L"1500"}) + "\r\n"
                         + RecordBytes({L"2010", L"", L"", L"9999", L"3000000", L"0450000", L"2000"}) + "\r\n"
                         + RecordBytes({L"1010", L"", L"", L"", L"", L"", L"7777"}) + "\r\n");
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", "--format", "json", file.Path().string()});

    const json rows = json::parse(result.out)[0]["rows"];
    const auto row = [&rows](std::size_t i, const char* column) { return rows.at(i).at(column); };
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(row(0, "kind"), "job");
    EXPECT_EQ(row(0, "station_height"), 1.2);
    EXPECT_EQ(row(1, "name"), "P1");
    EXPECT_EQ((std::vector<json>{row(1, "distance"), row(1, "horizontal_angle"), row(1, "vertical_angle"),
                                 row(1, "height")}),
              (std::vector<json>{5.0, 10.0, 90.0, 1.5}));
    EXPECT_EQ((std::vector<json>{row(2, "record"), row(2, "name"), row(2, "distance"), row(2, "horizontal_angle"),
                                 row(2, "vertical_angle"), row(2, "height")}),
              (std::vector<json>{2, nullptr, 9.999, 300.0, 45.0, 2.0}));
    EXPECT_EQ((std::vector<json>{row(3, "record"), row(3, "name"), row(3, "height")}),
              (std::vector<json>{3, nullptr, 7.777}));
}

} // namespace

namespace {

// A file that cannot be imported keeps its place in JSON, with its message
// in English and the plug-in's own text beside it. No instrument read it, so
// no format names one.
TEST(Formats, JsonGivesEachFileItsMessages)
{
    CTa5Import program;
    program.SetLineWidth(200);
    const std::string missing = (program.Folder() / "missing.txt").string();

    const RunResult result = program.Run({"--device", "3TA5", "--format", "json", missing});
    const RunResult table = program.Run({"--device", "3TA5", missing});
    const RunResult summary = program.Run({"--device", "3TA5", "--format", "summary", missing});

    EXPECT_EQ(table.out, "File: " + missing + "\n(no rows)\n\n");
    EXPECT_THAT(summary.out, testing::StartsWith(missing + ": records 0, jobs 0,"));
    EXPECT_EQ(result.status, 1);
    const json files = json::parse(result.out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["file"], missing);
    EXPECT_EQ(files[0]["device"], nullptr);
    EXPECT_EQ(files[0]["rows"], json::array());
    EXPECT_EQ(files[0]["messages"],
              json::array({"cannot open: No such file or directory (Ошибка при открытии файла)"}));
}

} // namespace

namespace {

// Past its first rows the table streams with the columns they chose, names
// as wide as a record's word and record numbers as the file's size allows;
// a value in a column they left out joins the details, with its label.
TEST(Formats, TableKeepsALateValueInAColumnLeftOut)
{
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += RecordBytes({L"2010", L"P" + std::to_wstring(i), L"", L"1000", L"0100000"}) + "\r\n";
    bytes += RecordBytes({L"2010", L"LAST", L"", L"1000", L"0100000", L"", L"1500"}) + "\r\n";
    bytes += RecordBytes({L"1010", L"STATION", L"", L"5432187456", L"7312456789", L"154321", L"1452"}) + "\r\n";
    const CTempFile file(bytes);
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", file.Path().string()});

    const auto has = [&result](const std::string& line) { return result.out.find(line) != std::string::npos; };
    EXPECT_TRUE(has("\n Rec.  Kind     Name               Hz (°)  Dist. (m)\n"));
    EXPECT_TRUE(has("\n  999  point    P999          10°00'00.0\"      1.000\n"));
    EXPECT_TRUE(has("\n 1000  point    LAST          10°00'00.0\"      1.000  mode yes, h 1.500 m\n"));
    EXPECT_TRUE(has("\n 1001  station  STATION\n"
                    "                              X 5432187.456 m, Y 7312456.789 m, Z 154.321 m,\n"
                    "                              h 1.452 m\n"));
}


// Full-width names and codes, coordinates and every detail, past the rows
// that choose the columns: at any width no line is wider than the width, and
// every value stands whole on one line.
TEST(Formats, TableFitsTheLineWidth)
{
    std::string wide;
    for (int i = 0; i < 1100; ++i) {
        const std::wstring name = L"NAME" + std::wstring(8 - std::to_wstring(i).size(), L'0') + std::to_wstring(i);
        wide += RecordBytes({L"0010", name, L"CODE-OF-JOB1", L"120523", L"BACKSIGHT-12", L"2153015", L"1452"}) + "\r\n";
        wide += RecordBytes({L"2110", name, L"CODE-POINT12", L"5432187456", L"7312456789", L"154321", L"1700"}) + "\r\n";
        wide += RecordBytes({L"2310", name, L"CODE-POINT12", L"32100", L"2703010", L"0885955", L"32085"}) + "\r\n";
    }
    const CTempFile generated(wide);
    struct Input {
        std::string path;
        std::vector<std::string> values;
    };
    const Input inputs[] = {
        {TA5_EXAMPLES_DIR "/site-3ta5.txt", {"5432187.456", "215°30'15.0\"", "back-sight Ст.Юг", "station height 1.452 m"}},
        {TA5_EXAMPLES_DIR "/traverse-4ta5.rsv", {"6120400.500", "-2°15'00.0\"", "dist. B 24.610 m"}},
        {generated.Path().string(), {"NAME00001099", "CODE-POINT12", "BACKSIGHT-12", "7312456.789", "270°30'10.0\""}},
    };
    for (const int width : {40, 60, 80, 200}) {
        CTa5Import program;
        program.SetLineWidth(width);
        for (const Input& input : inputs) {
            SCOPED_TRACE(input.path + " in " + std::to_string(width) + " columns");
            const RunResult result = program.Run({input.path});
            ASSERT_EQ(result.status, 0) << result.err;
            for (const std::string& line : Lines(result.out))
                ASSERT_LE(Characters(line), static_cast<std::size_t>(width)) << line;
            for (const std::string& value : input.values)
                EXPECT_THAT(result.out, testing::HasSubstr(value));
        }
    }
}

} // namespace

namespace {

// A job record and a station record that send the same calls, a name and a
// code, are told apart by their type.
TEST(Formats, AJobRecordIsToldFromAStationByItsType)
{
    const CTempFile file(RecordBytes({L"0010", L"ST1", L"K"}) + "\r\n" + RecordBytes({L"1010", L"ST1", L"K"}) + "\r\n");
    const CTa5Import program;

    const RunResult result = program.Run({"--device", "3TA5", "--format", "json", file.Path().string()});

    const json rows = json::parse(result.out)[0]["rows"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["kind"], "job");
    EXPECT_EQ(rows[1]["kind"], "station");
}

} // namespace
