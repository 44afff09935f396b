#include "host/cli/checks/DeviceDetection.h"

#include "host/cli/Arguments.h"
#include "host/cli/checks/ValueRanges.h"

#include "host/FileList.h"
#include "host/RecordingHost.h"
#include "host/SettingsStore.h"
#include "host/platform/PluginCall.h"

#include "resources/Instruments.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace {

constexpr std::size_t kSampleLines = 200;
constexpr std::size_t kMostSampleBytes = 64 << 10;

struct Sample {
    std::string bytes;
    std::size_t longestLine = 0; // without its line end
};

Sample ReadSample(const std::filesystem::path& file)
{
    Sample sample;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    for (std::size_t count = 0; count < kSampleLines && sample.bytes.size() < kMostSampleBytes; ++count) {
        if (!std::getline(in, line))
            break;
        sample.bytes.append(line).append("\n");
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        sample.longestLine = std::max(sample.longestLine, line.size());
    }
    return sample;
}

// A file of the sample's lines, removed with the object.
class CSampleFile {
public:
    explicit CSampleFile(const std::string& bytes)
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() / ("ta5-import-sample-" + std::to_string(random()) + ".txt");
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    CSampleFile(const CSampleFile&) = delete;
    CSampleFile& operator=(const CSampleFile&) = delete;
    ~CSampleFile()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// What one trial import made of the sample.
class CTrialScore final : public IHostCallSink {
public:
    void OnCall(const HostCall& call) override
    {
        if (call.op == HostOp::Convert && !call.flag)
            ++m_doubtful;
        else if (call.op == HostOp::ReportError)
            ++m_doubtful;
        else if (const auto measure = Describe(call.op).measure)
            ++(IsInRange(RangeOf(*measure), call.number) ? m_sensible : m_doubtful);
    }
    long long Score() const { return m_sensible - 2 * m_doubtful; }
    std::string Text() const
    {
        return std::to_string(m_sensible) + " values make sense, " + std::to_string(m_doubtful) + " do not";
    }

private:
    long long m_sensible = 0;
    long long m_doubtful = 0;
};

CTrialScore TrialImport(CLoadedPlugin& plugin, const std::filesystem::path& sample, int device)
{
    CSettingsStore settings;
    settings.Set(DeviceType::kKey, device);
    plugin->LoadSettings(&settings);
    CTrialScore score;
    CRecordingHost host(score);
    CFileList files({WidePath(DisplayPath(sample))});
    try {
        HostPlatform::CallPlugin([&] { plugin->Import(&files, &host.Target()); });
    } catch (...) {
        score.OnCall(HostCall{HostOp::ReportError});
    }
    return score;
}

} // namespace

std::wstring DeviceName(int deviceType)
{
    return deviceType == DeviceType::k3TA5 ? L"3TA5" : L"4TA5";
}

std::size_t RecordLength(int deviceType)
{
    return deviceType == DeviceType::k3TA5 ? DeviceType::kRecordLength3TA5 : DeviceType::kRecordLength4TA5;
}

DeviceGuess GuessDevice(CLoadedPlugin& plugin, const std::filesystem::path& file)
{
    const Sample sample = ReadSample(file);
    if (sample.bytes.empty())
        return {};
    if (sample.longestLine > DeviceType::kRecordLength3TA5 && sample.longestLine <= DeviceType::kRecordLength4TA5)
        return {DeviceType::k4TA5, "lines of " + std::to_string(sample.longestLine) + " characters"};
    const CSampleFile sampleFile(sample.bytes);
    const CTrialScore as3TA5 = TrialImport(plugin, sampleFile.Path(), DeviceType::k3TA5);
    const CTrialScore as4TA5 = TrialImport(plugin, sampleFile.Path(), DeviceType::k4TA5);
    const std::string evidence = "read as the 3TA5, " + as3TA5.Text() + "; as the 4TA5, " + as4TA5.Text();
    if (as3TA5.Score() == as4TA5.Score())
        return {std::nullopt, evidence};
    return {as3TA5.Score() > as4TA5.Score() ? DeviceType::k3TA5 : DeviceType::k4TA5, evidence};
}
