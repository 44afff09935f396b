// make-data's files: fixed-length records on CR LF lines in code page 1251,
// every kind of record in both angle units, all of it read by the plug-in and
// the host's converters as a field crew's file would be.
#include "bench/DataGenerator.h"
#include "host/recording/FileList.h"
#include "host/recording/RecordingHost.h"
#include "host/recording/SettingsStore.h"
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "resources/Instruments.h"
#include "plugin/ImportPlugin.h"
#include "sdk/RefPtr.h"
#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using testing::ElementsAre;

// Each set-up is 7 to 62 records long, so 3000 records give seed 1 room to produce every kind of
// record and every unit.
constexpr std::size_t kRecordCount = 3000;

struct InstrumentCase {
    Instrument instrument;
    std::size_t recordLength;
    int deviceType;
    // The type words' angle-unit characters in the instrument's order:
    // degrees-minutes-seconds, gon of format 3, gon of format 4.
    std::set<char> angleUnits;
};

// 0 and 1 are the settings values the import test stores under DeviceType::kKey for each
// instrument.
const InstrumentCase kInstruments[] = {
    {Instrument::Model3TA5, CParser3TA5::kRecordLength, 0, {'1', '2', '0'}},
    {Instrument::Model4TA5, CParser4TA5::kRecordLength, 1, {'0', '1', '2'}},
};

std::string FileBytes(Instrument instrument, std::size_t records, std::uint64_t seed)
{
    // tmpfile removes itself on close, so each call leaves no file behind.
    std::FILE* file = std::tmpfile();
    EXPECT_TRUE(WriteDataFile(file, instrument, records, seed));
    // After writing, the position is at the end, so ftell gives the file's length; rewind then
    // reads it all back.
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    return bytes;
}

// Fails the test if bytes remain after the last CR LF, since every record is written with one.
std::vector<std::string> CrLfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", begin);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}

// The type word: the first word, right-aligned in its 12 characters.
std::string TypeWord(const std::string& record)
{
    // A four-character type word right-aligned in its 12-character field starts at offset 12 - 4 =
    // 8.
    return record.substr(8, 4);
}

TEST(DataGenerator, WritesEveryKindOfRecordInEveryAngleUnit)
{
    for (const InstrumentCase& c : kInstruments) {
        SCOPED_TRACE(c.recordLength);
        const std::vector<std::string> lines = CrLfLines(FileBytes(c.instrument, kRecordCount, 1));
        ASSERT_EQ(lines.size(), kRecordCount);
        std::set<std::string> kinds;
        std::set<char> units;
        bool cyrillic = false;
        for (const std::string& line : lines) {
            ASSERT_EQ(line.size(), c.recordLength) << line;
            const std::string typeWord = TypeWord(line);
            // Observations are told apart by their variant, other records by the type digit alone,
            // giving kinds such as "0" and "22".
            kinds.insert(typeWord.substr(0, typeWord[0] == '2' ? 2 : 1));
            // The third character of the type word is the set-up's angle unit.
            units.insert(typeWord[2]);
            // The Cyrillic capitals are converted to code page 1251 bytes, so the search matches
            // names and codes as written.
            cyrillic = cyrillic || line.find_first_of(ToCp1251(L"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")) != std::string::npos;
        }
        // ElementsAre on a set compares in sorted order, so exactly these six kinds must appear.
        EXPECT_THAT(kinds, ElementsAre("0", "1", "20", "21", "22", "23"));
        EXPECT_EQ(units, c.angleUnits);
        EXPECT_TRUE(cyrillic);
        EXPECT_EQ(TypeWord(lines[0])[0], '0') << "a file starts with a job record";
    }
}

TEST(DataGenerator, TheSeedChoosesTheFile)
{
    // The same seed must give the same bytes, and another seed must change at least one.
    EXPECT_EQ(FileBytes(Instrument::Model3TA5, 100, 7), FileBytes(Instrument::Model3TA5, 100, 7));
    EXPECT_NE(FileBytes(Instrument::Model3TA5, 100, 7), FileBytes(Instrument::Model3TA5, 100, 8));
}

// What the recording host saw of an import.
class CImportTally : public IHostCallSink {
public:
    // Counts calls per operation and keeps the texts of refused conversions, the angle formats
    // asked for and the error messages.
    void OnCall(const HostCall& call) override
    {
        ++calls[call.op];
        if (call.op == HostOp::Convert && !call.flag)
            refused.emplace_back(call.text);
        if (call.op == HostOp::GetAngleConverter)
            angleFormats.insert(static_cast<int>(call.number));
        if (call.op == HostOp::ReportError)
            errors.emplace_back(call.text);
    }

    std::map<HostOp, std::size_t> calls;
    std::vector<std::wstring> refused;
    std::set<int> angleFormats;
    std::vector<std::wstring> errors;
};

TEST(DataGenerator, ImportsWithEveryRecordRecognisedAndEveryValueRead)
{
    for (const InstrumentCase& c : kInstruments) {
        SCOPED_TRACE(c.recordLength);
        const CTempFile file(FileBytes(c.instrument, kRecordCount, 1));
        CImportTally tally;
        {
            CRecordingHost host(tally);
            CSettingsStore settings;
            settings.Set(DeviceType::kKey, c.deviceType);
            const Plugin::CRefPtr<Plugin::IGroundBasedMIP> plugin(new CImportPluginImpl());
            plugin->LoadSettings(&settings);
            CFileList files({file.WidePath()});
            plugin->Import(&files, &host.Target());
            // Every object the host handed out must have been released by the end of the import.
            EXPECT_EQ(host.Objects().LiveObjects(), 0);
        }
        // One SetCurrentRecord per line shows that no record was skipped.
        EXPECT_EQ(tally.calls[HostOp::SetCurrentRecord], kRecordCount);
        EXPECT_THAT(tally.errors, testing::IsEmpty());
        EXPECT_THAT(tally.refused, testing::IsEmpty());
        // The plug-in asked for exactly these three angle formats across the file's set-ups.
        EXPECT_THAT(tally.angleFormats, ElementsAre(1, 3, 4));
        EXPECT_GT(tally.calls[HostOp::SetOrientationAngle], 0u);
    }
}

} // namespace
