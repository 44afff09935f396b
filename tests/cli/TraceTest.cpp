// The trace format, a contract read by tools outside the project: every call
// the plug-in makes on the host, one JSON object a line. The expected traces
// are worked out from the record layouts, the converters' texts and the
// serial ids of the host objects.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

// Builds the line each file's trace opens with, a SetCurrentFile call whose one argument is the
// path string exactly as the test passes it on the command line.
std::string CurrentFileLine(const CTempFile& file)
{
    return R"({"op":"SetCurrentFile","args":[")" + file.Path().string() + R"("]})";
}

// A job record with a back-sight that no observation names, a polar
// observation in gon with the angle mode on, and a two-distance observation
// in degrees-minutes-seconds that takes the job record's height.
TEST(Trace, Of3TA5File)
{
    // Three records, each ended by CR LF. The job record's date 150313 is sent as "20130315", its
    // back-sight angle 1234530 as "123.45.30", which is 123 + 45/60 + 30/3600 = 123.7583…°, and
    // its height 1500 as "1.500". The gon angles 1500000 and 1000000 are sent as "150.0000" and
    // "100.0000" and come back as 135° and 90°. The last record has no height word of its own, so
    // it gets the job record's 1.5.
    const CTempFile file(RecordBytes({L"0010", L"СТ1", L"K1", L"150313", L"B", L"1234530", L"1500"}) + "\r\n"
                             + RecordBytes({L"2000", L"P1", L"", L"12345", L"1500000", L"1000000", L"1600"}) + "\r\n"
                             + RecordBytes({L"2311", L"P2", L"K2", L"5000", L"0453000", L"0900000", L"5010"})
                             + "\r\n",
                         "участок.txt");
    // The same program object could run again; each Run here is given its own options and file
    // list.
    const CTa5Import program;

    // The trace format writes the calls to standard output, so out holds the whole trace and err
    // only warnings and errors.
    const RunResult result = program.Run({"--device", "3TA5", "--format", "trace", file.Path().string()});

    // Every value here is one the converters accept and inside its range, so the run has no
    // warning and a zero status.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Ids are given in call order: the provider is 1, the first angle converter 2 and the distance
    // converter 3. Each record asks for its own angle converter before the previous one is
    // released; the argument is 1 for the degrees-minutes-seconds records and 4 for the gon
    // record. Progress is sent after each record as a single-precision percentage, so one record
    // in three gives 33.333332. After the last record, the back-sight B is reported with the
    // orientation angle. A final SetProgress of 100 follows, then the distance converter, the last
    // angle converter and the provider are released, in that order.
    EXPECT_THAT(Lines(result.out),
                ElementsAreArray(std::vector<std::string>{
                    CurrentFileLine(file),
                    R"({"op":"GetConverterProvider","args":[],"id":1})",
                    R"({"op":"GetAngleConverter","args":[1],"id":2})",
                    R"({"op":"GetDistanceConverter","args":[0],"id":3})",
                    R"({"op":"SetCurrentRecord","args":[0]})",
                    R"({"op":"GetAngleConverter","args":[1],"id":4})",
                    R"({"op":"Release","args":[],"id":2})",
                    R"({"op":"SetStationName","args":["СТ1"]})",
                    R"({"op":"SetCode","args":["K1"]})",
                    R"({"op":"SetDate","args":["20130315"]})",
                    R"({"op":"SetBacksightName","args":["B"]})",
                    R"({"op":"SetOrientation","args":["СТ1","B"]})",
                    R"({"op":"Convert","args":["123.45.30"],"id":4,"result":true})",
                    R"({"op":"SetOrientationAngle","args":[123.75833333333334]})",
                    R"({"op":"Convert","args":["1.500"],"id":3,"result":true})",
                    R"({"op":"SetStationHeight","args":[1.5]})",
                    R"({"op":"SetProgress","args":[33.333332]})",
                    R"({"op":"SetCurrentRecord","args":[1]})",
                    R"({"op":"GetAngleConverter","args":[4],"id":5})",
                    R"({"op":"Release","args":[],"id":4})",
                    R"({"op":"SetPointName","args":["P1"]})",
                    R"({"op":"Convert","args":["12.345"],"id":3,"result":true})",
                    R"({"op":"SetDistance","args":[12.345]})",
                    R"({"op":"Convert","args":["150.0000"],"id":5,"result":true})",
                    R"({"op":"SetHorizontalAngle","args":[135]})",
                    R"({"op":"SetAngleMode","args":[true]})",
                    R"({"op":"Convert","args":["100.0000"],"id":5,"result":true})",
                    R"({"op":"SetVerticalAngle","args":[90]})",
                    R"({"op":"Convert","args":["1.600"],"id":3,"result":true})",
                    R"({"op":"SetHeight","args":[1.6]})",
                    R"({"op":"SetProgress","args":[66.666664]})",
                    R"({"op":"SetCurrentRecord","args":[2]})",
                    R"({"op":"GetAngleConverter","args":[1],"id":6})",
                    R"({"op":"Release","args":[],"id":5})",
                    R"({"op":"SetPointName","args":["P2"]})",
                    R"({"op":"SetCode","args":["K2"]})",
                    R"({"op":"Convert","args":["5.000"],"id":3,"result":true})",
                    R"({"op":"SetDistanceA","args":[5]})",
                    R"({"op":"Convert","args":["045.30.00"],"id":6,"result":true})",
                    R"({"op":"SetHorizontalAngle","args":[45.5]})",
                    R"({"op":"SetAngleMode","args":[false]})",
                    R"({"op":"Convert","args":["090.00.00"],"id":6,"result":true})",
                    R"({"op":"SetVerticalAngle","args":[90]})",
                    R"({"op":"SetHeight","args":[1.5]})",
                    R"({"op":"Convert","args":["5.010"],"id":3,"result":true})",
                    R"({"op":"SetDistanceB","args":[5.01]})",
                    R"({"op":"SetProgress","args":[100]})",
                    R"({"op":"SetPointName","args":["B"]})",
                    R"({"op":"SetHorizontalAngle","args":[123.75833333333334]})",
                    R"({"op":"SetProgress","args":[100]})",
                    R"({"op":"Release","args":[],"id":3})",
                    R"({"op":"Release","args":[],"id":6})",
                    R"({"op":"Release","args":[],"id":1})",
                }));
}

// Device type 5 imports as the 4TA5: records of 108 characters, type word
// character 2 '0' selecting degrees-minutes-seconds and '1' the decimal
// converter of format code 3, the angle mode on for variant '1' with
// character 3 '2', and a blank distance read as "0".
TEST(Trace, OfDeviceType5ImportingAs4TA5)
{
    // Records of nine 12-character words, 108 characters in all. The blank seventh word of the
    // observation is its distance, which is sent as "0.000". The date 010180 becomes 19800101, and
    // 0905000 and -0012500 are sent through the decimal converter as "090.5000" and "-001.2500".
    const CTempFile file(
        RecordBytes({L"0000", L"ST2", L"", L"010180", L"", L"", L"1450"}) + "\r\n"
            + RecordBytes({L"2112", L"P7", L"KOD", L"0905000", L"-0012500", L"", L"1700", L"", L""}) + "\r\n",
        "ход.rsv");
    const CTa5Import program;

    // The device is named by its type number here rather than by its model name.
    const RunResult result = program.Run({"--device", "5", "--format", "trace", file.Path().string()});

    EXPECT_EQ(result.status, 0);
    // The job record names no back-sight, so nothing is reported after the observation.
    // SetProgress 100 still comes twice: once for the last of the two records, which is why the
    // first gives 50, and once at the end.
    EXPECT_THAT(Lines(result.out),
                ElementsAreArray(std::vector<std::string>{
                    CurrentFileLine(file),
                    R"({"op":"GetConverterProvider","args":[],"id":1})",
                    R"({"op":"GetAngleConverter","args":[1],"id":2})",
                    R"({"op":"GetDistanceConverter","args":[0],"id":3})",
                    R"({"op":"SetCurrentRecord","args":[0]})",
                    R"({"op":"GetAngleConverter","args":[1],"id":4})",
                    R"({"op":"Release","args":[],"id":2})",
                    R"({"op":"SetStationName","args":["ST2"]})",
                    R"({"op":"SetDate","args":["19800101"]})",
                    R"({"op":"Convert","args":["1.450"],"id":3,"result":true})",
                    R"({"op":"SetStationHeight","args":[1.45]})",
                    R"({"op":"SetProgress","args":[50]})",
                    R"({"op":"SetCurrentRecord","args":[1]})",
                    R"({"op":"GetAngleConverter","args":[3],"id":5})",
                    R"({"op":"Release","args":[],"id":4})",
                    R"({"op":"SetPointName","args":["P7"]})",
                    R"({"op":"SetCode","args":["KOD"]})",
                    R"({"op":"Convert","args":["090.5000"],"id":5,"result":true})",
                    R"({"op":"SetHorizontalAngle","args":[90.5]})",
                    R"({"op":"SetAngleMode","args":[true]})",
                    R"({"op":"Convert","args":["-001.2500"],"id":5,"result":true})",
                    R"({"op":"SetVerticalAngle","args":[-1.25]})",
                    R"({"op":"Convert","args":["0.000"],"id":3,"result":true})",
                    R"({"op":"SetDistance","args":[0]})",
                    R"({"op":"Convert","args":["1.700"],"id":3,"result":true})",
                    R"({"op":"SetHeight","args":[1.7]})",
                    R"({"op":"SetProgress","args":[100]})",
                    R"({"op":"SetProgress","args":[100]})",
                    R"({"op":"Release","args":[],"id":3})",
                    R"({"op":"Release","args":[],"id":5})",
                    R"({"op":"Release","args":[],"id":1})",
                }));
}

// One Import call for all files, in command-line order: the serial ids go on
// from file to file, a file that cannot be opened gets no parser, and an
// unrecognised one is reported after its records; the import goes on.
TEST(Trace, OfSeveralFilesInOneRun)
{
    // A one-record file, a job record with only a type and a station name, under the default
    // temporary name.
    const CTempFile job(RecordBytes({L"0010", L"A"}) + "\r\n");
    // Holds no line that parses as a record of the 3TA5, so it is opened and read but nothing in
    // it is recognised.
    const CTempFile other("hello\r\n", "other.txt");
    // A path in the same folder as the job file that no test ever creates, so opening it fails.
    const std::string missing = (job.Path().parent_path() / "missing.txt").string();
    const CTa5Import program;

    // The missing file sits between the two real ones, so the trace shows that the run goes on to
    // the third file after failing to open the second.
    const RunResult result =
        program.Run({"--device", "3TA5", "--format", "trace", job.Path().string(), missing, other.Path().string()});

    // The run's status is 1 when it includes the file that cannot be opened and the unrecognised
    // one, even though the first file imports cleanly.
    EXPECT_EQ(result.status, 1);
    // Each error line gives the path, the system's reason and, in parentheses, the text the
    // plug-in passes to ReportError.
    EXPECT_THAT(result.err, HasSubstr(missing + ": cannot open: No such file or directory (Ошибка при открытии файла)\n"));
    EXPECT_THAT(result.err,
                HasSubstr(other.Path().string() + ": no record of the 3TA5 recognised (Неизвестный формат файла)\n"));
    // The missing file gets only SetCurrentFile and ReportError. It asks for no provider, so no id
    // is used and the next file's ids go on from 5. The unrecognised file gets one
    // SetCurrentRecord of 0 and no per-record converter. After its two progress calls, the current
    // record is set to -1 before the error is reported. Its objects are released in the same order
    // as the job file's: distance converter 7, angle converter 6, then provider 5.
    EXPECT_THAT(Lines(result.out),
                ElementsAreArray(std::vector<std::string>{
                    CurrentFileLine(job),
                    R"({"op":"GetConverterProvider","args":[],"id":1})",
                    R"({"op":"GetAngleConverter","args":[1],"id":2})",
                    R"({"op":"GetDistanceConverter","args":[0],"id":3})",
                    R"({"op":"SetCurrentRecord","args":[0]})",
                    R"({"op":"GetAngleConverter","args":[1],"id":4})",
                    R"({"op":"Release","args":[],"id":2})",
                    R"({"op":"SetStationName","args":["A"]})",
                    R"({"op":"SetProgress","args":[100]})",
                    R"({"op":"SetProgress","args":[100]})",
                    R"({"op":"Release","args":[],"id":3})",
                    R"({"op":"Release","args":[],"id":4})",
                    R"({"op":"Release","args":[],"id":1})",
                    R"({"op":"SetCurrentFile","args":[")" + missing + R"("]})",
                    R"({"op":"ReportError","args":["Ошибка при открытии файла"]})",
                    CurrentFileLine(other),
                    R"({"op":"GetConverterProvider","args":[],"id":5})",
                    R"({"op":"GetAngleConverter","args":[1],"id":6})",
                    R"({"op":"GetDistanceConverter","args":[0],"id":7})",
                    R"({"op":"SetCurrentRecord","args":[0]})",
                    R"({"op":"SetProgress","args":[100]})",
                    R"({"op":"SetProgress","args":[100]})",
                    R"({"op":"SetCurrentRecord","args":[-1]})",
                    R"({"op":"ReportError","args":["Неизвестный формат файла"]})",
                    R"({"op":"Release","args":[],"id":7})",
                    R"({"op":"Release","args":[],"id":6})",
                    R"({"op":"Release","args":[],"id":5})",
                }));
}

} // namespace
