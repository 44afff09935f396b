// Hosts that fail or hand out nothing. An exception of the host leaves Import
// with every host reference returned and the file closed, and leaves the
// plug-in object whole; a missing provider or converter sends no value but
// loses nothing else.
#include "tests/hostile/CheckedImport.h"
#include "tests/hostile/HostStandIns.h"
#include "tests/hostile/OpenFiles.h"
#include "tests/support/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using testing::IsEmpty;

namespace {

// A job record naming back-sight B, a station, and observations with the
// degrees-minutes-seconds and the gon angle units; B is reported at the end.
std::string DataFile()
{
    // Each record is followed by CR LF, so the file ends on a line end, and the last observation
    // leaves its code word empty.
    return RecordBytes({L"0010", L"СТ1", L"K1", L"150313", L"B", L"1234530", L"1500"}) + "\r\n"
        + RecordBytes({L"1010", L"СТ1", L"K1", L"1000000", L"2000000", L"150000", L"1450"}) + "\r\n"
        + RecordBytes({L"2010", L"P1", L"K2", L"12345", L"904530", L"0450000", L"1500"}) + "\r\n"
        + RecordBytes({L"2020", L"P2", L"", L"23456", L"1000000", L"0995000", L"1600"}) + "\r\n";
}

// One case of the test: when labels the scoped trace, plan picks the host call that throws, and
// content is the bytes written to the file.
struct Failure {
    const char* when;
    FailurePlan plan;
    std::string content;
};

TEST(FailingHost, AnExceptionLeavesImportWithEverythingReleasedAndTheFileClosed)
{
    const std::string data = DataFile();
    // Only this content reaches ReportError, since the data file is recognised and draws no
    // message.
    const std::string unknown = "not a data file\r\n";
    // nth counts calls of that one operation from 1. The observations name P1 and P2, so the third
    // SetPointName is the back-sight B that is reported at the end.
    const Failure failures[] = {
        {"naming the file", {HostOp::SetCurrentFile, 1}, data},
        {"handing out the provider", {HostOp::GetConverterProvider, 1}, data},
        {"handing out the first angle converter", {HostOp::GetAngleConverter, 1}, data},
        {"handing out the distance converter", {HostOp::GetDistanceConverter, 1}, data},
        {"handing out a later angle converter", {HostOp::GetAngleConverter, 5}, data},
        {"naming the second record", {HostOp::SetCurrentRecord, 2}, data},
        {"taking the station name", {HostOp::SetStationName, 1}, data},
        {"taking the orientation angle", {HostOp::SetOrientationAngle, 1}, data},
        {"converting a value", {HostOp::Convert, 3}, data},
        {"taking the angle mode", {HostOp::SetAngleMode, 1}, data},
        {"taking the first progress", {HostOp::SetProgress, 1}, data},
        {"taking the back-sight reported at the end", {HostOp::SetPointName, 3}, data},
        {"taking the last progress", {HostOp::SetProgress, 5}, data},
        {"taking the unknown-format message", {HostOp::ReportError, 1}, unknown},
    };
    // One plug-in object serves every case, so the import after each failure shows that the
    // failure left the object usable.
    const CLoadedPlugin plugin(DeviceType::k3TA5);
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.when);
        const CTempFile file(failure.content);
        // The same list is used for both imports; an import starts from the list's first file
        // whatever position the list is at.
        CFileList files({file.WidePath()});
        {
            // The failing host lives only in this block, so it is gone before the file is checked
            // for still being open.
            CFailingHost host(failure.plan);
            EXPECT_THROW(plugin->Import(&files, host.Target()), CHostFailure);
            // Failed is true only if the planned call was reached; without it a case whose call
            // never comes would pass without testing anything.
            EXPECT_TRUE(host.Failed());
            // LiveObjects 0 means every host reference taken before the throw was given back;
            // ExcessReleases 0 means none was given back twice.
            EXPECT_EQ(host.Objects().LiveObjects(), 0);
            EXPECT_EQ(host.Objects().ExcessReleases(), 0);
        }
        EXPECT_FALSE(IsOpenInThisProcess(file.Path()));

        // A checked host on the same plug-in and list must import without fault. Only the unknown
        // content yields a message, hence the comparison with data.
        CCheckedHost again;
        again.Import(plugin.Get(), files);
        EXPECT_THAT(again.Faults(), IsEmpty());
        EXPECT_EQ(again.Messages().empty(), failure.content == data);
    }
}

TEST(FailingHost, AFailureToReportAFileThatCannotBeOpenedLeavesImport)
{
    const CLoadedPlugin plugin(DeviceType::k3TA5);
    // The path does not exist, so the first ReportError is the open failure, and that call is the
    // one that throws.
    CFileList files({L"/nonexistent/ta5/data.txt"});
    CFailingHost host({HostOp::ReportError, 1});
    EXPECT_THROW(plugin->Import(&files, host.Target()), CHostFailure);
    EXPECT_EQ(host.Objects().LiveObjects(), 0);
}

// The names of the target operations called, from the recorder's trace.
std::set<std::string> TargetOperations(const CTraceRecorder& recorder)
{
    std::set<std::string> operations;
    for (const std::string& line : recorder.TargetLines()) {
        // The searched text "op":" is 6 characters long, so begin lands on the name and the next
        // quote ends it; {"op":"SetX","args":[]} gives SetX.
        const std::size_t begin = line.find(R"("op":")") + 6;
        operations.insert(line.substr(begin, line.find('"', begin) - begin));
    }
    return operations;
}

// One case: what labels the trace, and each Answer says whether the provider and each converter
// are handed out or answered with null.
struct MissingPart {
    const char* what;
    Answer provider;
    Answer angleConverter;
    Answer distanceConverter;
};

TEST(FailingHost, WithoutAProviderOrAConverterNamesAndCodesStillGoButNoValueOfItsKind)
{
    const MissingPart parts[] = {
        {"no provider", Answer::Null, Answer::Forward, Answer::Forward},
        {"no converters", Answer::Forward, Answer::Null, Answer::Null},
        {"no angle converter", Answer::Forward, Answer::Null, Answer::Forward},
        {"no distance converter", Answer::Forward, Answer::Forward, Answer::Null},
    };
    // The operations whose values go through a converter, split by the converter's kind.
    const std::set<std::string> angleValues = {"SetOrientationAngle", "SetHorizontalAngle", "SetVerticalAngle"};
    const std::set<std::string> distanceValues = {"SetStationHeight", "SetX", "SetY", "SetZ", "SetHeight",
                                                  "SetDistance"};
    const CTempFile file(DataFile());
    const CLoadedPlugin plugin(DeviceType::k3TA5);
    for (const MissingPart& part : parts) {
        SCOPED_TRACE(part.what);
        CTraceRecorder recorder;
        // The policy is asked only for the three requests, so the default branch answers
        // GetDistanceConverter.
        CTargetStandIn target(recorder, [&part](HostOp op) {
            switch (op) {
            case HostOp::GetConverterProvider: return part.provider;
            case HostOp::GetAngleConverter: return part.angleConverter;
            default: return part.distanceConverter;
            }
        });
        CFileList files({file.WidePath()});

        // No part answers Fail, so the import is expected to finish without an exception.
        plugin->Import(&files, &target);

        const std::set<std::string> sent = TargetOperations(recorder);
        // Names, codes, dates, the orientation, the angle mode and progress need no converter, so
        // each must be sent in every case.
        for (const char* kept : {"SetStationName", "SetCode", "SetDate", "SetBacksightName", "SetOrientation",
                                 "SetPointName", "SetAngleMode", "SetProgress"})
            EXPECT_TRUE(sent.count(kept)) << kept;
        // A missing provider or converter draws no message either.
        EXPECT_FALSE(sent.count("ReportError"));
        // An angle value needs both the provider and the angle converter, and a distance value
        // needs the provider and the distance converter. With no provider, neither kind is sent.
        const bool angles = part.provider == Answer::Forward && part.angleConverter == Answer::Forward;
        const bool distances = part.provider == Answer::Forward && part.distanceConverter == Answer::Forward;
        for (const std::string& value : angleValues)
            EXPECT_EQ(sent.count(value) == 1, angles) << value;
        for (const std::string& value : distanceValues)
            EXPECT_EQ(sent.count(value) == 1, distances) << value;
    }
}

} // namespace
