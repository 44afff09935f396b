// A data file as the instruments' users have them: Cyrillic names in code
// page 1251 inside, a Cyrillic file name outside, imported through the
// library under the ANSI code page 1251.
#include "host/recording/FileList.h"
#include "host/recording/PluginLibrary.h"
#include "host/recording/TraceFormat.h"
#include "sdk/RefPtr.h"
#include "tests/support/Records.h"
#include "tests/support/TraceRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

std::string TextCall(const char* op, std::wstring_view text)
{
    std::string line = std::string(R"({"op":")") + op + R"(","args":[)";
    AppendJsonString(line, text);
    return line + "]}";
}

TEST(CyrillicImport, ReadsCodePage1251TextFromAFileWithACyrillicName)
{
    // 'Ω' has no byte in code page 1251: only a file opened by its wide name
    // can be found. A missing file's message comes from the library's own
    // string table.
    const CTempFile file(RecordBytes({L"0010", L"ЁёАЯая", L"Код"}) + "\r\n", "Станция Ω.txt");
    CPluginLibrary library(PLUGIN_LIBRARY_PATH);
    const auto plugin = Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(library.CreatePlugin());
    CTraceRecorder recorder;
    const std::wstring missing = file.WidePath() + L".нет";
    CFileList files({file.WidePath(), missing});

    plugin->Import(&files, recorder.Target());

    EXPECT_THAT(recorder.TargetLines(), ElementsAre(TextCall("SetCurrentFile", file.WidePath()),
                                                    R"({"op":"GetConverterProvider","args":[],"id":1})",
                                                    R"({"op":"SetCurrentRecord","args":[0]})",
                                                    TextCall("SetStationName", L"ЁёАЯая"),
                                                    TextCall("SetCode", L"Код"),
                                                    R"({"op":"SetProgress","args":[100]})",
                                                    R"({"op":"SetProgress","args":[100]})",
                                                    TextCall("SetCurrentFile", missing),
                                                    TextCall("ReportError", L"Ошибка при открытии файла")));
}

} // namespace
