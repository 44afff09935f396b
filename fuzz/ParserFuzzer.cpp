// Arbitrary records straight to each instrument's parser. The input is read
// as UTF-8 (bytes that are not become U+DC80 to U+DCFF, so every input is
// text) and split at line feeds into records of any length and content. A
// parser reports only what records hold, never the driver's calls, and leaves
// every host reference returned when it is destroyed.
#include "host/recording/HostOps.h"
#include "host/recording/RecordingHost.h"
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "platform/Utf8.h"
#include "fuzz/FuzzCheck.h"

#include <string_view>
#include <vector>

namespace {

// Fails on the calls that belong to the import driver, not to a parser.
class CParserCallCheck : public IHostCallSink {
public:
    void OnCall(const HostCall& call) override
    {
        switch (call.op) {
        case HostOp::SetCurrentFile:
        case HostOp::SetCurrentRecord:
        case HostOp::ReportError:
        case HostOp::SetProgress:
            FuzzFailure(std::string("a parser called ") + Describe(call.op).name);
        default:
            break;
        }
    }
};

std::vector<std::wstring> SplitRecords(std::wstring_view text)
{
    std::vector<std::wstring> records;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(L'\n', begin), text.size());
        records.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return records;
}

template <class Parser>
void ParseAll(const std::vector<std::wstring>& records)
{
    CParserCallCheck check;
    CRecordingHost host(check);
    {
        Parser parser(&host.Target());
        for (const std::wstring& record : records)
            parser.ParseRecord(record);
        parser.Finish();
    }
    const std::string fault = host.Balance().Check();
    FuzzCheck(fault.empty(), "after the parser: " + fault);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = Platform::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::wstring> records = SplitRecords(text);
    ParseAll<CParser3TA5>(records);
    ParseAll<CParser4TA5>(records);
    return 0;
}
