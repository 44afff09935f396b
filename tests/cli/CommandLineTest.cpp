// How ta5-import answers its command line: exit statuses, messages on
// standard error, the device type, the plug-in library and --info.
#include "tests/cli/Ta5Import.h"

#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <dlfcn.h>
#include <sys/stat.h>

using testing::HasSubstr;

namespace {

// A library that loads but has no CreatePlugin: the C++ runtime the test
// program itself uses.
std::string LibraryWithoutCreatePlugin()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&std::terminate), &info);
    return info.dli_fname;
}

struct ExitCase {
    const char* name;
    std::vector<std::string> arguments; // "GOOD", "BAD", "DIR", "MISSING", "NOLIB"... stand for paths
    int status;
    const char* errorText; // expected on standard error
};

class ExitStatusTest : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitStatusTest, TellsWhatHappened)
{
    const CTempFile good(RecordBytes({L"0010", L"A"}) + "\r\n");
    const CTempFile bad("neither a 3TA5 nor a 4TA5 file\r\n");
    const CTempFile settings("DeviceType 1\n", "settings.conf");
    const CTa5Import program;
    const std::map<std::string, std::string> paths = {
        {"GOOD", good.Path().string()},
        {"BAD", bad.Path().string()},
        {"DIR", good.Path().parent_path().string()},
        {"MISSING", (good.Path().parent_path() / "missing.txt").string()},
        {"NOLIB", LibraryWithoutCreatePlugin()},
        {"DATALIB", DATA_CREATE_PLUGIN_PATH},
        {"FAILINGLIB", FAILING_IMPORT_PLUGIN_PATH},
        {"MALFORMED", settings.Path().string()},
    };
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(paths.count(argument) ? paths.at(argument) : argument);

    const RunResult result = program.Run(arguments);

    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_THAT(result.err, HasSubstr(GetParam().errorText));
}

const ExitCase kExitCases[] = {
    {"Imported", {"GOOD"}, 0, ""},
    {"MissingFile", {"MISSING", "GOOD"}, 1, "missing.txt: cannot open: No such file or directory (Ошибка при открытии файла)\n"},
    {"Directory", {"GOOD", "DIR"}, 1, ": cannot open: Is a directory (Ошибка при открытии файла)\n"},
    {"UnrecognisedFile", {"BAD"}, 1, ": no record of the 3TA5 recognised (Неизвестный формат файла)\n"},
    {"NoFile", {}, 2, "no data file given\nUsage: ta5-import"},
    {"UnknownOption", {"--colour", "GOOD"}, 2, "--colour"},
    {"UnknownDevice", {"--device", "5TA4", "GOOD"}, 2, "expected auto, 3TA5, 4TA5 or an integer, not '5TA4'"},
    {"UnknownFormat", {"--format", "xml", "GOOD"}, 2, "not 'xml'"},
    {"InfoWithFiles", {"--info", "GOOD"}, 2, "--info takes no data files"},
    {"ConfigureWithFiles", {"configure", "GOOD"}, 2, "Usage:"},
    {"PluginNotALibrary", {"--plugin", "BAD", "GOOD"}, 2, "cannot load the plug-in library "},
    {"PluginWithoutCreatePlugin", {"--plugin", "NOLIB", "GOOD"}, 2, "has no CreatePlugin export"},
    {"PluginWithCreatePluginAsData", {"--plugin", "DATALIB", "GOOD"}, 2, "exports CreatePlugin as data"},
    {"PluginFailing", {"--plugin", "FAILINGLIB", "GOOD"}, 1, "the plug-in failed: HRESULT 0x80004005\n"},
    {"MalformedSettings", {"--settings", "MALFORMED", "GOOD"}, 2, "line 1, is not a setting"},
    {"Help", {"--help"}, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, ExitStatusTest, testing::ValuesIn(kExitCases),
                         [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// The messages name the path exactly as given.
TEST(CommandLine, PluginErrorsNameTheLibrary)
{
    const CTempFile notALibrary("text\n", "plugin.so");
    const CTa5Import program;

    const RunResult loaded = program.Run({"--plugin", notALibrary.Path().string(), "--info"});
    const RunResult found = program.Run({"--plugin", LibraryWithoutCreatePlugin(), "--info"});

    EXPECT_THAT(loaded.err, HasSubstr(notALibrary.Path().string()));
    EXPECT_THAT(found.err, HasSubstr(LibraryWithoutCreatePlugin()));
    EXPECT_EQ(loaded.out + found.out, "");
}

// A single 108-character line is one 4TA5 record but two 3TA5 records (84
// characters and the 24 left over): every device type but 0 imports as the
// 4TA5.
TEST(CommandLine, DeviceChoosesTheRecordLength)
{
    const CTempFile line(RecordBytes({L"1000", L"ST", L"", L"1", L"2", L"3", L"", L"", L""}) + "\r\n");
    const CTa5Import program;
    const std::string path = line.Path().string();
    const std::pair<const char*, const char*> cases[] = {
        {"3TA5", "records 2"}, {"3ta5", "records 2"}, {"0", "records 2"},  {"4TA5", "records 1"},
        {"1", "records 1"},    {"5", "records 1"},    {"-1", "records 1"},
    };
    for (const auto& [device, records] : cases) {
        SCOPED_TRACE(device);
        const RunResult result = program.Run({"--device", device, "--format", "summary", path});
        EXPECT_THAT(result.out, HasSubstr(records));
    }
}

// The help fits an 80-column terminal, says that - is standard input and
// names every format and every field with its table heading.
TEST(CommandLine, HelpFitsEightyColumnsAndNamesEveryFormatAndField)
{
    const CTa5Import program;

    const RunResult result = program.Run({"--help"});

    EXPECT_EQ(result.status, 0);
    for (const std::string& line : Lines(result.out))
        EXPECT_LE(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }), 80) << line;
    EXPECT_THAT(result.out, testing::HasSubstr("FILE...|-"));
    EXPECT_THAT(result.out, testing::HasSubstr("- is standard\n"));
    for (const char* named : {"\n  table: ", "\n  csv: ", "\n  json: ", "\n  summary: ", "\n  trace: ",
                              "\n  Hz (°), horizontal_angle: ", "\n  h (m), height: ", "\n  mode, angle_mode: ",
                              "\n  station height (m), station_height: "})
        EXPECT_THAT(result.out, testing::HasSubstr(named));
}

TEST(CommandLine, VersionIsTheProjects)
{
    const CTa5Import program;

    const RunResult result = program.Run({"--version"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "ta5-import " TA5_VERSION "\n");
}

// Every command tells when what it printed did not arrive: standard output
// on a full disk, or closed.
TEST(CommandLine, EveryCommandChecksItsOutput)
{
    const CTempFile good(RecordBytes({L"0010", L"A"}) + "\r\n");
    const CTa5Import program;
    const std::string settings = (program.Folder() / "settings.conf").string();
    const std::vector<std::string> commands[] = {
        {"--info"}, {"--help"}, {"--version"}, {"configure", "--settings", settings},
        {"configure", "--reset", "--settings", settings}, {good.Path().string()},
    };
    for (const char* redirection : {">/dev/full", ">&-"}) {
        for (const std::vector<std::string>& arguments : commands) {
            SCOPED_TRACE(arguments.front() + redirection);
            const RunResult result = program.RunWithOutput(arguments, redirection, "1\n");
            EXPECT_EQ(result.status, 1);
            EXPECT_THAT(result.err, HasSubstr("the output could not be written in full\n"));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(settings));
}

TEST(CommandLine, InfoPrintsThePluginsIdentity)
{
    const CTa5Import program;

    const RunResult result = program.Run({"--info"});

    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("Name:        3TA5, 4TA5\n"
                                      "Description: 3TA5, 4TA5\n"
                                      "GUID:        {6C51669F-D6A5-4385-8CEA-9BF91BD0E8AC}\n"
                                      "Type:        2\n"
                                      "File filter: *.txt;*.rsv\n"
                                      "Library:     "));
}

// The progress line is for a terminal only: with standard error redirected,
// a large import writes nothing there. The bulk of the file is one line of
// zero bytes, which the plug-in reads quickly and cuts away.
TEST(CommandLine, NoProgressLineWithoutATerminal)
{
    const CTempFile large(RecordBytes({L"0010", L"A"}) + "\r\n" + std::string(40u << 20, '\0'));
    const CTa5Import program;

    const RunResult result =
        program.Run({"--device", "3TA5", "--quiet", "--format", "summary", large.Path().string()});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

} // namespace

namespace {

// On a terminal, each file's progress line takes the whole width of the one
// before it, so that no character of a longer line ("100%") stays behind.
TEST(CommandLine, ProgressLineLeavesNothingBehindBetweenFiles)
{
    const CTempFile first(RecordBytes({L"0010", L"A"}) + "\r\n" + std::string(40u << 20, '\0'), "first.txt");
    const CTempFile second(RecordBytes({L"0010", L"B"}) + "\r\n" + std::string(40u << 20, '\0'), "second.txt");
    const CTa5Import program;
    const std::string command = std::string(TA5_IMPORT_PATH) + " --quiet --device 3TA5 --format summary "
                                + first.Path().string() + " " + second.Path().string() + " >/dev/null";

    // script gives the program a terminal and copies what it writes there.
    const RunResult result = program.Run({"-qec", command, "/dev/null"}, "", "script");

    std::vector<std::string> drawn;
    std::istringstream text(result.out);
    for (std::string piece; std::getline(text, piece, '\r');)
        if (piece.starts_with("file "))
            drawn.push_back(piece);
    ASSERT_GE(drawn.size(), 2u) << result.out;
    EXPECT_TRUE(drawn.front().starts_with("file 1/2 [")) << drawn.front();
    EXPECT_TRUE(drawn.back().starts_with("file 2/2 [")) << drawn.back();
    for (const std::string& line : drawn) {
        EXPECT_EQ(line.size(), drawn.front().size()) << line;
        EXPECT_EQ(line.find("%%"), std::string::npos) << line;
    }
}

} // namespace

namespace {

// After "--" every argument is a file, whatever it begins with; before it,
// an argument that begins with "-" is an option. No argument is ever taken
// for another.
TEST(CommandLine, AfterDoubleDashEveryArgumentIsAFile)
{
    const CTempFile dashed(RecordBytes({L"0010", L"A", L"", L"150313"}) + "\r\n", "-dash.rsv");
    const std::filesystem::path folder = dashed.Path().parent_path();
    CTa5Import::WriteFile(folder / "\x1f" "0", RecordBytes({L"2010", L"P1"}) + "\r\n");
    const CTa5Import program;
    const std::string run = "cd '" + folder.string() + "' && " + TA5_IMPORT_PATH + " --device 3TA5 --format summary ";

    const RunResult separated = program.Run({"-c", run + "-- \"$(printf '\\0370')\" -dash.rsv"}, "", "sh");
    const RunResult unseparated = program.Run({"-c", run + "-dash.rsv"}, "", "sh");
    const RunResult controlByte = program.Run({"-c", run + "\"$(printf '\\037')\""}, "", "sh");

    EXPECT_EQ(separated.status, 0);
    EXPECT_EQ(separated.out, "\\x1f0: 3TA5, records 1, jobs 0, stations 0, points 1, unrecognised 0\n"
                             "-dash.rsv: 3TA5, records 1, jobs 1, stations 0, points 0, unrecognised 0\n");
    EXPECT_EQ(unseparated.status, 2);
    EXPECT_THAT(unseparated.err, HasSubstr("-dash.rsv"));
    EXPECT_EQ(controlByte.status, 1);
    EXPECT_THAT(controlByte.err, HasSubstr("\\x1f: cannot open: No such file or directory"));
}

// A named pipe where a settings file or the plug-in library belongs is
// refused at once: no writer may ever come.
TEST(CommandLine, ANamedPipeIsNoSettingsFileNorLibrary)
{
    const CTempFile good(RecordBytes({L"0010", L"A"}) + "\r\n");
    const CTa5Import program;
    const std::string pipe = (program.Folder() / "pipe").string();
    mkfifo(pipe.c_str(), 0600);

    for (const char* option : {"--settings", "--plugin"}) {
        SCOPED_TRACE(option);
        const RunResult result = program.Run({"10", TA5_IMPORT_PATH, option, pipe, good.Path().string()}, "", "timeout");
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(pipe + ": a named pipe, not a file\n"));
    }
}

} // namespace
