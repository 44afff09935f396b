// The plug-in library loaded as a host loads it, importing real files.
#include "host/recording/FileList.h"
#include "host/recording/PluginLibrary.h"
#include "host/recording/TraceFormat.h"
#include "sdk/RefPtr.h"
#include "tests/support/Records.h"
#include "tests/support/TraceRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

// A path in the trace: Windows' has backslashes, which JSON escapes.
std::string JsonText(std::wstring_view text)
{
    std::string json;
    AppendJsonString(json, text);
    return json;
}

TEST(EndToEnd, ImportsA3TA5FileThroughCreatePlugin)
{
    // A station record, then a point record whose code field is empty; the expected calls show the
    // date 150313 coming back as 20130315, and no SetCode for the point.
    const CTempFile file(RecordBytes({L"0010", L"СТ1", L"K1", L"150313", L"B", L"1234530"}) + "\r\n"
                         + RecordBytes({L"2000", L"P1", L"", L"12345", L"904530", L"0450000", L"1500"}) + "\r\n");
    CPluginLibrary library(PLUGIN_LIBRARY_PATH);
    // Adopted, not taken again, because CreatePlugin's result already carries the caller's one
    // reference.
    const auto plugin = Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(library.CreatePlugin());
    CTraceRecorder recorder;
    CFileList files({file.WidePath()});

    plugin->Import(&files, recorder.Target());

    // Each record is announced by its index before its values, and the provider is asked for only
    // after the file is named. Progress is 50 after the first of the two records and 100 after the
    // second. After the last record, the backsight B is reported as a point whose horizontal angle
    // is the orientation angle, followed by a second 100.
    EXPECT_THAT(recorder.TargetLines(),
                ElementsAre(R"({"op":"SetCurrentFile","args":[)" + JsonText(file.WidePath()) + "]}",
                            R"({"op":"GetConverterProvider","args":[],"id":1})",
                            R"({"op":"SetCurrentRecord","args":[0]})",
                            R"({"op":"SetStationName","args":["СТ1"]})",
                            R"({"op":"SetCode","args":["K1"]})",
                            R"({"op":"SetDate","args":["20130315"]})",
                            R"({"op":"SetBacksightName","args":["B"]})",
                            R"({"op":"SetOrientation","args":["СТ1","B"]})",
                            R"({"op":"SetOrientationAngle","args":[123.75833333333334]})",
                            R"({"op":"SetProgress","args":[50]})",
                            R"({"op":"SetCurrentRecord","args":[1]})",
                            R"({"op":"SetPointName","args":["P1"]})",
                            R"({"op":"SetDistance","args":[12.345]})",
                            R"({"op":"SetHorizontalAngle","args":[814.077]})",
                            R"({"op":"SetAngleMode","args":[true]})",
                            R"({"op":"SetVerticalAngle","args":[40.5]})",
                            R"({"op":"SetHeight","args":[1.5]})",
                            R"({"op":"SetProgress","args":[100]})",
                            R"({"op":"SetPointName","args":["B"]})",
                            R"({"op":"SetHorizontalAngle","args":[123.75833333333334]})",
                            R"({"op":"SetProgress","args":[100]})"));
    // No object the recorder counts is still alive once Import returns, so every reference the
    // plug-in took was released.
    EXPECT_EQ(recorder.Objects().LiveObjects(), 0);
}

} // namespace
