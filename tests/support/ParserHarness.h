// A parser under test: constructed directly on a strict mock target whose
// provider and converters are the recording host's, so that every value the
// parser sends is the real converted one. When the harness ends, every host
// object must have been released.
#pragma once

#include "host/recording/HostObjects.h"
#include "tests/support/MockImportTarget.h"
#include "resources/Instruments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CIgnoredHostCalls : public IHostCallSink {
public:
    void OnCall(const HostCall&) override {}
};

template <class ParserClass>
class CParserHarness {
public:
    CParserHarness()
    {
        EXPECT_CALL(m_target, GetConverterProvider()).WillOnce([this] {
            int id = 0;
            return m_objects.CreateProvider(id);
        });
        m_parser.emplace(&m_target);
    }

    ~CParserHarness()
    {
        m_parser.reset();
        EXPECT_EQ(m_objects.LiveObjects(), 0);
        EXPECT_EQ(m_objects.ExcessReleases(), 0);
    }

    testing::StrictMock<CMockImportTarget>& Target() { return m_target; }
    ParserClass& Parser() { return *m_parser; }

    void Feed(std::initializer_list<std::wstring> records)
    {
        for (const std::wstring& record : records)
            m_parser->ParseRecord(record);
    }

private:
    CIgnoredHostCalls m_ignored;
    CHostObjects m_objects{m_ignored};
    testing::StrictMock<CMockImportTarget> m_target;
    std::optional<ParserClass> m_parser;
};

// One target call a test expects, set on the mock when its turn comes, so
// that the calls of a full record can be cut to those a shorter one makes.
using ExpectedCall = std::function<void(CMockImportTarget&)>;

#define TARGET_CALL(operation, ...) \
    ExpectedCall([=](CMockImportTarget& target) { EXPECT_CALL(target, operation(__VA_ARGS__)); })

// Expects the calls on target in the order given.
inline void ExpectInOrder(CMockImportTarget& target, const std::vector<ExpectedCall>& calls)
{
    const testing::InSequence order;
    for (const ExpectedCall& call : calls)
        call(target);
}

// A record cut after `words` words, and how many of the full record's calls
// it still makes.
struct WordCut {
    std::size_t words;
    std::size_t calls;
};

// Feeds record to a fresh parser and expects exactly calls, in order.
template <class Parser>
void ExpectCallsOf(const std::wstring& record, const std::vector<ExpectedCall>& calls)
{
    CParserHarness<Parser> harness;
    ExpectInOrder(harness.Target(), calls);
    harness.Parser().ParseRecord(record);
    testing::Mock::VerifyAndClearExpectations(&harness.Target());
}

// A record and the calls it makes, in order, with what it shows.
struct RecordCase {
    const char* name;
    std::wstring record;
    std::vector<ExpectedCall> calls;
};

template <class Parser>
void ExpectCallsOfEach(const std::vector<RecordCase>& cases)
{
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCallsOf<Parser>(c.record, c.calls);
    }
}

// Feeds each cut of record to a fresh parser and expects the first calls of
// the full record's, in order, and no other.
template <class Parser>
void ExpectCallsOfCuts(const std::wstring& record, const std::vector<ExpectedCall>& calls,
                       std::initializer_list<WordCut> cuts)
{
    for (const WordCut& cut : cuts) {
        SCOPED_TRACE(testing::Message() << "record of " << cut.words << " words");
        ExpectCallsOf<Parser>(record.substr(0, cut.words * DeviceType::kWordLength),
                              {calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(cut.calls)});
    }
}
