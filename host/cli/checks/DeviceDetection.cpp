#include "host/cli/checks/DeviceDetection.h"

#include "host/cli/Arguments.h"
#include "host/cli/checks/LengthEvidence.h"
#include "host/cli/checks/ValueRanges.h"

#include "host/recording/FileList.h"
#include "host/recording/RecordingHost.h"
#include "host/recording/SettingsStore.h"
#include "host/platform/HostPlatform.h"

#include "resources/Instruments.h"

#include "platform/LineReader.h"

#include <numeric>

using DeviceType::kRecordLength3TA5;
using DeviceType::kRecordLength4TA5;

namespace {

// The sample the trial imports judge: enough lines for the values to speak,
// few enough to cost little beside the import itself.
constexpr std::size_t kSampleLines = 1000;
constexpr std::size_t kMostSampleBytes = 256 << 10;
// The doubtful values one reading must have, where the other has none, for
// the evidence to be clear: one or two may be the surveyor's own mistakes.
constexpr long long kClearlyDoubtful = 3;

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
    long long Doubtful() const { return m_doubtful; }
    // Every value makes sense, and there is one.
    bool Clean() const { return m_doubtful == 0 && m_sensible > 0; }
    bool AnySensible() const { return m_sensible > 0; }
    std::string Text() const
    {
        return std::to_string(m_sensible) + " values make sense, " + std::to_string(m_doubtful) + " do not";
    }

private:
    long long m_sensible = 0;
    long long m_doubtful = 0;
};

CTrialScore TrialImport(CLoadedPlugin& plugin, const std::wstring& path, int device)
{
    CSettingsStore settings;
    settings.Set(DeviceType::kKey, device);
    plugin->LoadSettings(&settings);
    CTrialScore score;
    CRecordingHost host(score);
    CFileList files({path});
    try {
        HostPlatform::CallPlugin([&] { plugin->Import(&files, &host.Target()); });
    } catch (...) {
        score.OnCall(HostCall{HostOp::ReportError});
    }
    return score;
}

// The file's lines as the plug-in reads them, a piece at a time, with the
// lengths seen so far.
class CLines {
public:
    explicit CLines(const std::wstring& path) : m_lengths(m_text), m_opened(m_file.Open(path)), m_reader(m_file) {}

    // Reads the next piece of a line; false at the end of the input.
    bool Next()
    {
        if (!m_opened || !m_reader.NextPiece(m_piece, kPieceBytes, m_ended))
            return false;
        m_lengths.OnPiece(m_lines + 1, m_piece, m_ended);
        m_lines += m_ended ? 1 : 0;
        return true;
    }
    std::string_view Piece() const { return m_piece; }
    bool Ended() const { return m_ended; }
    // The lines read to their end.
    long long Count() const { return m_lines; }
    const CLengthEvidence& Lengths() const { return m_lengths; }

private:
    static constexpr std::size_t kPieceBytes = 1 << 16;

    CRecordText m_text;
    CLengthEvidence m_lengths;
    Platform::CTextFile m_file;
    bool m_opened;
    Platform::CLineReader m_reader;
    std::string_view m_piece; // valid until the next piece is read
    bool m_ended = false;
    long long m_lines = 0;
};

// The first whole lines, up to a 4TA5 line or the sample's size; whether they
// are all the file has. A first line longer than the sample is cut to records
// that both instruments read whole.
bool ReadSample(CLines& lines, std::string& sample)
{
    constexpr std::size_t kBothRecords = std::lcm(kRecordLength3TA5, kRecordLength4TA5);
    std::size_t wholeLines = 0; // the sample's bytes up to its last whole line
    while (lines.Count() < static_cast<long long>(kSampleLines)) {
        if (!lines.Next())
            return true;
        if (lines.Lengths().Found())
            return false;
        if (sample.size() + lines.Piece().size() > kMostSampleBytes) {
            sample.append(lines.Piece());
            sample.resize(wholeLines > 0 ? wholeLines : kMostSampleBytes / kBothRecords * kBothRecords);
            return false;
        }
        sample.append(lines.Piece());
        if (lines.Ended()) {
            sample.push_back('\n');
            wholeLines = sample.size();
        }
    }
    return false;
}

DeviceGuess ByLength(const CLengthEvidence& lengths)
{
    return {DeviceType::k4TA5, std::nullopt, lengths.Text()};
}

// The trial imports' verdict on the sample: the file itself when the sample
// holds all of it, else a copy of the sample.
DeviceGuess ByValues(CLoadedPlugin& plugin, const std::wstring& path, const std::string& sample, bool wholeFile)
{
    std::optional<HostPlatform::CTemporaryFile> copy;
    if (!wholeFile) {
        copy.emplace(HostPlatform::TemporaryFilesFolder().path, "ta5-import-sample-");
        if (!copy->Created() || !copy->Write(sample) || !copy->Close())
            return {std::nullopt, std::nullopt, "its first lines could not be copied for a trial: " + copy->Error()};
    }
    const std::wstring trialPath = copy ? WidePath(DisplayPath(copy->Path())) : path;
    const CTrialScore as3TA5 = TrialImport(plugin, trialPath, DeviceType::k3TA5);
    const CTrialScore as4TA5 = TrialImport(plugin, trialPath, DeviceType::k4TA5);
    DeviceGuess guess;
    if (!as3TA5.AnySensible() && !as4TA5.AnySensible())
        return guess; // nothing either instrument reads: nothing to tell
    guess.evidence = std::string(wholeFile ? "" : "of its first lines, ") + "read as the 3TA5, " + as3TA5.Text()
                     + "; as the 4TA5, " + as4TA5.Text();
    if (as3TA5.Clean() && as4TA5.Doubtful() >= kClearlyDoubtful)
        guess.device = DeviceType::k3TA5;
    else if (as4TA5.Clean() && as3TA5.Doubtful() >= kClearlyDoubtful)
        guess.device = DeviceType::k4TA5;
    else if (as3TA5.Doubtful() != as4TA5.Doubtful())
        guess.likelier = as3TA5.Doubtful() < as4TA5.Doubtful() ? DeviceType::k3TA5 : DeviceType::k4TA5;
    return guess;
}

} // namespace

DeviceGuess GuessDevice(CLoadedPlugin& plugin, const std::wstring& path)
{
    CLines lines(path);
    std::string sample;
    const bool wholeFile = ReadSample(lines, sample);
    if (lines.Lengths().Found())
        return ByLength(lines.Lengths());
    if (lines.Count() == 0)
        return {};
    DeviceGuess guess = ByValues(plugin, path, sample, wholeFile);
    if (guess.device || wholeFile)
        return guess;
    // The sample could not tell: the rest of the file may.
    while (!lines.Lengths().Found() && lines.Next()) {
    }
    return lines.Lengths().Found() ? ByLength(lines.Lengths()) : guess;
}
