// The parser's references to the host's provider and converters, as the
// recording host reports them, and a parser whose host hands out none.
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "tests/support/ConverterFakes.h"
#include "tests/support/MockImportTarget.h"
#include "tests/support/Records.h"
#include "tests/support/TraceRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using testing::_;
using testing::ElementsAre;
using testing::Return;
using testing::StrEq;
using testing::StrictMock;

namespace {

std::string ObjectCall(const char* op, int id)
{
    return std::string(R"({"op":")") + op + R"(","args":[],"id":)" + std::to_string(id) + "}";
}

std::string ConverterCreation(const char* op, int code, int id)
{
    return std::string(R"({"op":")") + op + R"(","args":[)" + std::to_string(code) + R"(],"id":)"
        + std::to_string(id) + "}";
}

// The provider first, then the angle converter of format 1, then the distance
// converter; released in the other order, each exactly once.
TEST(ParserReferences, TakesTheHostObjectsAndReleasesEachOnceInReverse)
{
    CTraceRecorder host;
    std::optional<CParser4TA5> parser(host.Target());
    EXPECT_THAT(host.Lines(), ElementsAre(ObjectCall("GetConverterProvider", 1),
                                          ConverterCreation("GetAngleConverter", 1, 2),
                                          ConverterCreation("GetDistanceConverter", 0, 3)));
    host.Clear();

    parser.reset();
    EXPECT_THAT(host.Lines(),
                ElementsAre(ObjectCall("Release", 3), ObjectCall("Release", 2), ObjectCall("Release", 1)));
    EXPECT_EQ(host.Objects().LiveObjects(), 0);
}

// Every recognised unit character makes a new converter, also for the unit in
// use, of the same kind or of the other gon format; the old one goes only
// after the new one is stored.
TEST(ParserReferences, ReleasesAReplacedAngleConverterAfterTheNewOneIsMade)
{
    CTraceRecorder host;
    std::optional<CParser3TA5> parser(host.Target());
    host.Clear();

    parser->ParseRecord(Record({L"0000", L"S1"}));
    parser->ParseRecord(Record({L"0000", L"S2"}));
    parser->ParseRecord(Record({L"0090", L"S3"}));
    parser->ParseRecord(Record({L"0020", L"S4"}));
    parser->ParseRecord(Record({L"3010", L"X"}));
    parser->ParseRecord(Record({L"3010", L"X"}));
    parser.reset();
    EXPECT_THAT(host.Lines(), ElementsAre(ConverterCreation("GetAngleConverter", 4, 4), ObjectCall("Release", 2),
                                          R"({"op":"SetStationName","args":["S1"]})",
                                          ConverterCreation("GetAngleConverter", 4, 5), ObjectCall("Release", 4),
                                          R"({"op":"SetStationName","args":["S2"]})",
                                          R"({"op":"SetStationName","args":["S3"]})",
                                          ConverterCreation("GetAngleConverter", 3, 6), ObjectCall("Release", 5),
                                          R"({"op":"SetStationName","args":["S4"]})",
                                          ConverterCreation("GetAngleConverter", 1, 7), ObjectCall("Release", 6),
                                          ConverterCreation("GetAngleConverter", 1, 8), ObjectCall("Release", 7),
                                          ObjectCall("Release", 3), ObjectCall("Release", 8),
                                          ObjectCall("Release", 1)));
    EXPECT_EQ(host.Objects().LiveObjects(), 0);
}

// Without a provider the import goes on: texts and the angle mode are sent,
// values are not.
TEST(ParserReferences, WithoutAProviderSendsEverythingButValues)
{
    StrictMock<CMockImportTarget> target;
    EXPECT_CALL(target, GetConverterProvider()).WillOnce(Return(nullptr));
    CParser3TA5 parser(&target);
    {
        const testing::InSequence order;
        EXPECT_CALL(target, SetStationName(StrEq(L"S")));
        EXPECT_CALL(target, SetBacksightName(StrEq(L"B")));
        EXPECT_CALL(target, SetOrientation(StrEq(L"S"), StrEq(L"B")));
        EXPECT_CALL(target, SetPointName(StrEq(L"P1")));
        EXPECT_CALL(target, SetAngleMode(true));
        EXPECT_CALL(target, SetPointName(StrEq(L"B")));
    }
    parser.ParseRecord(Record({L"0000", L"S", L"", L"", L"B", L"1234530", L"1500"}));
    parser.ParseRecord(Record({L"2000", L"P1", L"", L"", L"1234530", L"904530", L"1500"}));
    parser.Finish();
    EXPECT_TRUE(parser.IsValid());
}

// A provider that hands out no converters is still released, once.
TEST(ParserReferences, ReleasesAProviderThatHandsOutNoConverters)
{
    StrictMock<CMockConverterProvider> provider;
    StrictMock<CMockImportTarget> target;
    EXPECT_CALL(target, GetConverterProvider()).WillOnce(Return(&provider));
    EXPECT_CALL(provider, GetAngleConverter(_)).Times(2).WillRepeatedly(Return(nullptr));
    EXPECT_CALL(provider, GetDistanceConverter(0)).WillOnce(Return(nullptr));
    {
        CParser3TA5 parser(&target);
        EXPECT_CALL(target, SetPointName(StrEq(L"P1")));
        EXPECT_CALL(target, SetAngleMode(true));
        parser.ParseRecord(Record({L"2000", L"P1", L"", L"12345", L"1234530", L"904530", L"1500"}));
        EXPECT_CALL(provider, Release()).WillOnce(Return(true));
    }
}

} // namespace
