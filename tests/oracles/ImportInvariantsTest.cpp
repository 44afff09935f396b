// The checks of the fuzzing and hostile-input host: each must see a broken
// import for what it is, and let a sound one pass.
#include "tests/oracles/ImportInvariants.h"
#include "resources/Messages.h"
#include "sdk/RefPtr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


namespace {

// A host call as a test writes it: the op, a number (record index, progress percent or value) and
// a text (file name or message). FaultsOf copies all three into a HostCall.
struct Call {
    HostOp op;
    double number = 0.0;
    std::wstring text = {};
};

class CNoSink : public IHostCallSink {
public:
    void OnCall(const HostCall&) override {}
};

// Replays the calls in order, then ends the import, so faults that only the end of the last file
// shows count too. {kFile, kParser, Record(0), Progress(100)} passes call by call and fails only
// at OnImportEnd, because it lacks the closing progress value.
std::vector<std::string> FaultsOf(const std::vector<Call>& calls, CHostObjects& objects)
{
    CImportInvariants invariants(objects);
    for (const Call& call : calls) {
        HostCall hostCall{call.op};
        hostCall.number = call.number;
        hostCall.text = call.text;
        invariants.OnCall(hostCall);
    }
    invariants.OnImportEnd();
    return invariants.Faults();
}

const Call kFile{HostOp::SetCurrentFile, 0, L"a.txt"};
// GetConverterProvider is what marks a file as opened; without it, kFile then kCannotOpen makes a
// file that could not be opened.
const Call kParser{HostOp::GetConverterProvider};
const Call kLastRecordDone{HostOp::SetCurrentRecord, -1};
const Call kUnknownFormat{HostOp::ReportError, 0, TEXT_UNKNOWN_FILE_FORMAT};
const Call kCannotOpen{HostOp::ReportError, 0, TEXT_CANNOT_OPEN_FILE};
// A call that hands the host a value, allowed only before a file's last progress value.
const Call kValue{HostOp::SetX, 1.5};

Call Record(int index)
{
    return {HostOp::SetCurrentRecord, static_cast<double>(index)};
}

Call Progress(double percent)
{
    return {HostOp::SetProgress, percent};
}

// sound: the calls must yield no fault; otherwise at least one.
struct Sequence {
    const char* name;
    std::vector<Call> calls;
    bool sound;
};

TEST(ImportInvariants, TellSoundImportsFromBrokenOnes)
{
    // In "two records" the value after the first Progress(100) is allowed, because another
    // progress value follows it. An equal value counts as not lower, and a file with no records
    // needs just one progress value, at the end.
    const Sequence sequences[] = {
        {"an unrecognised file", {kFile, kParser, Progress(100), kLastRecordDone, kUnknownFormat}, true},
        {"two records",
         {kFile, kParser, Record(0), kValue, Progress(50), Record(1), Progress(100), kValue, Progress(100)},
         true},
        {"a file that cannot be opened, then one that can",
         {kFile, kCannotOpen, kFile, kParser, Progress(100)},
         true},
        {"no file at all", {}, true},
        {"a call before the first file", {kValue, kFile, kCannotOpen}, false},
        {"progress that falls", {kFile, kParser, Record(0), Progress(50), Record(1), Progress(40), Progress(100)}, false},
        {"progress above 100", {kFile, kParser, Record(0), Progress(101), Progress(101)}, false},
        {"no progress at the end", {kFile, kParser, Record(0), Progress(100)}, false},
        {"a record without its progress", {kFile, kParser, Record(0), Record(1), Progress(100), Progress(100)}, false},
        {"records out of order", {kFile, kParser, Record(1), Progress(100), Progress(100)}, false},
        {"a value after the last progress", {kFile, kParser, Progress(100), kValue}, false},
        {"a value after the message", {kFile, kParser, Progress(100), kLastRecordDone, kUnknownFormat, kValue}, false},
        {"the message without record -1", {kFile, kParser, Progress(100), kUnknownFormat}, false},
        {"record -1 without the message", {kFile, kParser, Progress(100), kLastRecordDone}, false},
        {"the open failure for an opened file",
         {kFile, kParser, Progress(100), kLastRecordDone, kCannotOpen},
         false},
        {"an unopened file without a message", {kFile, kFile, kCannotOpen}, false},
        {"a value before the parser", {kFile, kValue, kCannotOpen}, false},
    };
    for (const Sequence& sequence : sequences) {
        CNoSink sink;
        CHostObjects objects(sink);
        // The sequence name goes into the failure message, so a broken case names itself.
        EXPECT_EQ(FaultsOf(sequence.calls, objects).empty(), sequence.sound) << sequence.name;
    }
}

TEST(ImportInvariants, AHostObjectStillHeldWhenTheImportEndsIsAFault)
{
    CNoSink sink;
    CHostObjects objects(sink);
    int id = 0;
    CImportInvariants invariants(objects);
    // The provider pointer lives to the end of the test, so the object it holds is still held when
    // OnImportEnd runs.
    const auto provider = Plugin::CRefPtr<Plugin::IConverterProvider>::Adopt(objects.CreateProvider(id));
    for (const Call& call : {kFile, kParser, Progress(100)}) {
        HostCall hostCall{call.op};
        hostCall.number = call.number;
        invariants.OnCall(hostCall);
    }
    invariants.OnImportEnd();
    // Nothing else fails: the calls form a sound file with no records and its one closing
    // Progress(100), so the held provider is the only fault.
    EXPECT_THAT(invariants.Faults(), testing::ElementsAre(testing::HasSubstr("1 host object(s) still held")));
}

} // namespace
