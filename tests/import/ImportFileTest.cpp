// The import driver as the target sees it: per file, the current file and
// record, the parser's calls, the progress and the file's verdict.
#include "host/recording/FileList.h"
#include "host/recording/SettingsStore.h"
#include "host/recording/TraceFormat.h"
#include "resources/Instruments.h"
#include "plugin/ImportPlugin.h"
#include "sdk/RefPtr.h"
#include "tests/support/Records.h"
#include "tests/support/TraceRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The text as a JSON string, as the trace writes it, so expected lines compare exactly.
std::string Quoted(std::wstring_view text)
{
    std::string json;
    AppendJsonString(json, text);
    return json;
}

// The trace line of a call on the target.
std::string Call(std::string_view op, std::string_view args = {})
{
    // Call("SetProgress", "100") gives {"op":"SetProgress","args":[100]}.
    return R"({"op":")" + std::string(op) + R"(","args":[)" + std::string(args) + "]}";
}

std::string ProviderCall(int id)
{
    // The provider request's line carries the id of the object handed out after its empty args;
    // ProviderCall(1) ends in "id":1}.
    return R"({"op":"GetConverterProvider","args":[],"id":)" + std::to_string(id) + "}";
}

// The expected trace lines of the open-failure and unknown-format messages, with the Russian text
// the plug-in sends.
const std::string kOpenError = Call("ReportError", Quoted(L"Ошибка при открытии файла"));
const std::string kUnknownFormat = Call("ReportError", Quoted(L"Неизвестный формат файла"));

std::string OpOf(const std::string& line)
{
    // 6 is the length of "op":", so the name runs from there up to the next quote.
    const std::size_t begin = line.find(R"("op":")") + 6;
    return line.substr(begin, line.find('"', begin) - begin);
}

std::vector<std::string> OpsOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> ops;
    std::transform(lines.begin(), lines.end(), std::back_inserter(ops), OpOf);
    return ops;
}

// The lines of the given operations alone.
std::vector<std::string> Only(const std::vector<std::string>& lines, const std::set<std::string>& ops)
{
    // Kept lines stay in trace order, so ElementsAre checks the order among the chosen operations.
    std::vector<std::string> kept;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
                 [&ops](const std::string& line) { return ops.count(OpOf(line)) > 0; });
    return kept;
}

// A 3TA5 observation record that names its point and holds nothing else.
std::string Observation(std::wstring_view point)
{
    // A record of only a type word and a point name, far shorter than a full 3TA5 line.
    return RecordBytes({L"2000", point});
}

class ImportFile : public testing::Test {
protected:
    void TearDown() override
    {
        // Every host object the files' parsers took was released, once.
        EXPECT_EQ(m_host.Objects().LiveObjects(), 0);
        EXPECT_EQ(m_host.Objects().ExcessReleases(), 0);
    }

    // The device type reaches the plug-in through a settings store, as the host hands it over.
    void SelectDevice(int deviceType)
    {
        CSettingsStore settings;
        settings.Set(DeviceType::kKey, deviceType);
        m_plugin->LoadSettings(&settings);
    }

    void Import(CFileList& files) { m_plugin->Import(&files, m_host.Target()); }

    void Import(std::vector<std::wstring> paths)
    {
        CFileList files(std::move(paths));
        Import(files);
    }

    CTraceRecorder m_host;
    const Plugin::CRefPtr<CImportPluginImpl> m_plugin{new CImportPluginImpl};
};

TEST_F(ImportFile, APathThatCannotBeOpenedGetsTheOpenErrorAndNothingElse)
{
    // The empty file is made only for its folder, which holds it, and no import reads it.
    const CTempFile file("");
    const std::filesystem::path folder = file.Path().parent_path();
    for (const std::filesystem::path& path : {folder / "missing.txt", folder}) {
        m_host.Clear();
        Import({path.wstring()});
        // Lines includes every call, so nothing at all may follow the failed open, not even a
        // provider request.
        EXPECT_THAT(m_host.Lines(), ElementsAre(Call("SetCurrentFile", Quoted(path.wstring())), kOpenError)) << path;
    }
}

TEST_F(ImportFile, AnEmptyFileIsFinishedThenReportedUnknown)
{
    const CTempFile file("");
    Import({file.WidePath()});
    // An empty file still gets the provider and a final progress of 100, then record -1 before the
    // unknown-format message.
    EXPECT_THAT(m_host.TargetLines(),
                ElementsAre(Call("SetCurrentFile", Quoted(file.WidePath())), ProviderCall(1), Call("SetProgress", "100"),
                            Call("SetCurrentRecord", "-1"), kUnknownFormat));
}

TEST_F(ImportFile, UnrecognisedRecordsAreAllFedBeforeTheFileIsReportedUnknown)
{
    const CTempFile file("not a survey\r\nfile\r\n");
    Import({file.WidePath()});
    // Progress after each record is its count over the total: 1 of 2 gives 50, 2 of 2 gives 100. A
    // further 100 ends the file.
    EXPECT_THAT(m_host.TargetLines(),
                ElementsAre(Call("SetCurrentFile", Quoted(file.WidePath())), ProviderCall(1),
                            Call("SetCurrentRecord", "0"), Call("SetProgress", "50"),
                            Call("SetCurrentRecord", "1"), Call("SetProgress", "100"),
                            Call("SetProgress", "100"), Call("SetCurrentRecord", "-1"), kUnknownFormat));
}

TEST_F(ImportFile, ARecognisedFileGetsEveryRecordAndItsProgressAndNoMessage)
{
    const CTempFile file(Observation(L"Пункт1") + "\r\n" + Observation(L"Ёлка2") + "\n" + Observation(L"точка3"));
    Import({file.WidePath()});
    // Progress is a float: 1 of 3 records gives 33.333332 and 2 of 3 gives 66.666664. Mixed CR LF
    // and LF line ends and no end after the last line still give three records.
    EXPECT_THAT(m_host.TargetLines(),
                ElementsAre(Call("SetCurrentFile", Quoted(file.WidePath())), ProviderCall(1),
                            Call("SetCurrentRecord", "0"), Call("SetPointName", Quoted(L"Пункт1")),
                            Call("SetProgress", "33.333332"),
                            Call("SetCurrentRecord", "1"), Call("SetPointName", Quoted(L"Ёлка2")),
                            Call("SetProgress", "66.666664"),
                            Call("SetCurrentRecord", "2"), Call("SetPointName", Quoted(L"точка3")),
                            Call("SetProgress", "100"),
                            Call("SetProgress", "100")));
}

TEST_F(ImportFile, RecordIndexCountsRecordsNotLines)
{
    // Full 84-character 3TA5 lines, with empty lines between them, mixed line
    // ends and no LF after the last.
    const auto line = [](std::wstring_view point) { return RecordBytes({L"2000", point, L"K", L"", L"", L"", L""}); };
    ASSERT_EQ(line(L"P0").size(), 84u);
    // Empty lines are skipped and give no record index.
    const CTempFile file(line(L"P0") + "\n\n" + line(L"P1") + "\r\n\r\n" + line(L"P2"));
    Import({file.WidePath()});
    EXPECT_THAT(Only(m_host.TargetLines(), {"SetCurrentRecord", "SetPointName"}),
                ElementsAre(Call("SetCurrentRecord", "0"), Call("SetPointName", Quoted(L"P0")),
                            Call("SetCurrentRecord", "1"), Call("SetPointName", Quoted(L"P1")),
                            Call("SetCurrentRecord", "2"), Call("SetPointName", Quoted(L"P2"))));
}

TEST_F(ImportFile, DeviceTypeChoosesTheParserAndItsRecordLength)
{
    // Two 108-character 4TA5 lines: two records with the 4TA5, four (84 + 24
    // each) with the 3TA5.
    const std::string line = RecordBytes({L"2000", L"P1", L"", L"", L"", L"", L"", L"", L""});
    ASSERT_EQ(line.size(), 108u);
    const CTempFile file(line + "\r\n" + line + "\r\n");
    const struct {
        int deviceType;
        std::size_t records;
    } cases[] = {{0, 4}, {1, 2}, {5, 2}, {7, 2}, {-1, 2}};
    for (const auto& c : cases) {
        m_host.Clear();
        SelectDevice(c.deviceType);
        Import({file.WidePath()});
        const auto records = Only(m_host.TargetLines(), {"SetCurrentRecord"});
        EXPECT_EQ(records.size(), c.records) << "device type " << c.deviceType;
    }
}

TEST_F(ImportFile, ImportsEveryFileOfTheListInOrderEachWithItsOwnParser)
{
    const CTempFile first(Observation(L"A"));
    const CTempFile empty("");
    const CTempFile last(Observation(L"B"));
    const std::wstring missing = first.WidePath() + L".missing";
    CFileList files({first.WidePath(), missing, empty.WidePath(), last.WidePath()});
    // MoveNext first shows that the import does not start from the list's position.
    files.MoveNext(); // the import starts from the list's first file all the same

    Import(files);

    const std::vector<std::string> lines = m_host.TargetLines();
    // The missing file gets no provider request, and the empty file sends its progress before
    // record -1 and its message.
    EXPECT_THAT(OpsOf(lines),
                ElementsAre("SetCurrentFile", "GetConverterProvider", "SetCurrentRecord", "SetPointName", "SetProgress",
                            "SetProgress",
                            "SetCurrentFile", "ReportError",
                            "SetCurrentFile", "GetConverterProvider", "SetProgress", "SetCurrentRecord", "ReportError",
                            "SetCurrentFile", "GetConverterProvider", "SetCurrentRecord", "SetPointName", "SetProgress",
                            "SetProgress"));
    EXPECT_THAT(Only(lines, {"SetCurrentFile", "ReportError", "SetPointName"}),
                ElementsAre(Call("SetCurrentFile", Quoted(first.WidePath())), Call("SetPointName", Quoted(L"A")),
                            Call("SetCurrentFile", Quoted(missing)), kOpenError,
                            Call("SetCurrentFile", Quoted(empty.WidePath())), kUnknownFormat,
                            Call("SetCurrentFile", Quoted(last.WidePath())), Call("SetPointName", Quoted(L"B"))));
}

TEST_F(ImportFile, AnEmptyListTouchesNothing)
{
    // With no file, not even the provider is requested.
    Import(std::vector<std::wstring>{});
    EXPECT_THAT(m_host.Lines(), IsEmpty());
}

} // namespace
