// The README agrees with the program: every option --help lists, every field
// CSV writes and every table heading stand in it, and the commands it shows
// on the examples run as it says.
#include "tests/cli/CsvReader.h"
#include "tests/cli/Ta5Import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

using testing::HasSubstr;

namespace {

std::string Readme()
{
    return CTa5Import::ReadFile(TA5_EXAMPLES_DIR "/../README.md");
}

TEST(Readme, NamesEveryOptionOfTheHelp)
{
    const CTa5Import program;
    const std::string help = program.Run({"--help"}).out;
    const std::string readme = Readme();

    const std::regex option("--[a-z]+");
    for (auto match = std::sregex_iterator(help.begin(), help.end(), option); match != std::sregex_iterator(); ++match)
        EXPECT_NE(readme.find(match->str()), std::string::npos) << match->str();
}

// Each field's table heading and CSV name in one row of the glossary.
TEST(Readme, GlossaryHasEveryFieldWithItsHeading)
{
    const CTa5Import program;
    const RunResult csv = program.Run({"--format", "csv", TA5_EXAMPLES_DIR "/site-3ta5.txt"});
    const std::string readme = Readme();

    const std::vector<CsvRecord> records = ReadCsv(csv.out);
    ASSERT_FALSE(records.empty());
    for (const std::string& name : records[0]) {
        if (name == "file" || name == "device")
            continue;
        const std::regex row("\n\\| [^\n]*\\| [^\n|]*`" + name + "`[^\n|]*\\| [^\n]*\n");
        EXPECT_TRUE(std::regex_search(readme, row)) << name;
    }
    for (const char* heading : {"`Rec.`", "`Kind`", "`Name`", "`Code`", "`X (m)`", "`Hz (°)`", "`V (°)`",
                                "`Dist. (m)`", "`h (m)`", "`mode`", "`dist. A`", "`orientation`", "`station height`"})
        EXPECT_NE(readme.find("\n| " + std::string(heading)), std::string::npos) << heading;
}

// The version, the CSV numbers and the table details the README quotes.
TEST(Readme, ExamplesGiveWhatItShows)
{
    const CTa5Import program;
    const std::string readme = Readme();

    const std::string version = program.Run({"--version"}).out;
    const std::string versionLine = "the program's name and version: " + version.substr(0, version.size() - 1);
    EXPECT_NE(readme.find(versionLine), std::string::npos) << versionLine;
    const std::string csv = program.Run({"--format", "csv", TA5_EXAMPLES_DIR "/site-3ta5.txt"}).out;
    for (const char* value : {",45.27,", ",215.504166667,", ",2023-05-12,"})
        EXPECT_THAT(csv, HasSubstr(value));
    EXPECT_NE(readme.find("45°16′12″ is `45.27`, 215°30′15″ `215.504166667`"), std::string::npos);
    const std::string table = program.Run({TA5_EXAMPLES_DIR "/site-3ta5.txt"}).out;
    EXPECT_THAT(table, HasSubstr("date 2023-05-12, back-sight Ст.Юг,"));
    EXPECT_THAT(table, HasSubstr("orientation 215°30'15.0\", station height 1.452 m"));
    EXPECT_NE(readme.find("2023-05-12, back-sight Ст.Юг, orientation 215°30'15.0\", station height 1.452 m"),
              std::string::npos);
}

} // namespace
