#include "host/cli/checks/EncodingDetection.h"

#include "host/cli/checks/FileBytes.h"

#include "platform/TextFile.h"
#include "platform/Utf8.h"

#include <string_view>

namespace {

// A page at a time: a code-page file is most often told by its first.
constexpr std::size_t kReadStep = 4096;

enum class Verdict { Undecided, Utf8, CodePage };

// The stored bytes the text file reads, up to the Ctrl-Z that ends them.
class CStoredBytes final : public Platform::IRawBytesSink {
public:
    void OnBytes(std::string_view bytes) override { m_bytes.append(bytes); }
    void OnEndOfInput(std::string_view, std::uint64_t) override {}
    std::string_view View() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Judges the letters beyond ASCII one after another as the bytes arrive,
// passing over the rest of a line after a zero byte, which the plug-in never
// reads.
class CLetterJudge {
public:
    // The verdict on the bytes read so far; ended when no more will come.
    Verdict Look(std::string_view bytes, bool ended)
    {
        for (; m_at < bytes.size() && m_at < kEncodingPrefixBytes; ++m_at) {
            const auto byte = static_cast<unsigned char>(bytes[m_at]);
            if (m_afterZero || byte < 0x80) {
                m_afterZero = byte == 0 || (m_afterZero && byte != '\n');
                continue;
            }
            // A letter the last read may have cut waits for the next.
            if (!ended && bytes.size() - m_at < Platform::kMaxUtf8Bytes)
                return Verdict::Undecided;
            const std::size_t length = Utf8SequenceLength(bytes, m_at);
            if (length == 0)
                return Verdict::CodePage;
            m_at += length - 1;
            if (++m_letters == kEncodingDecidingLetters)
                return Verdict::Utf8;
        }
        if (!ended && m_at < kEncodingPrefixBytes)
            return Verdict::Undecided;
        return m_letters > 0 ? Verdict::Utf8 : Verdict::CodePage;
    }

private:
    std::size_t m_at = 0;
    int m_letters = 0;
    bool m_afterZero = false;
};

} // namespace

bool StartsAsUtf8(const std::wstring& path)
{
    CStoredBytes stored;
    Platform::CTextFile file;
    if (!file.Open(path, stored))
        return false;
    CLetterJudge judge;
    char translated[kReadStep];
    for (;;) {
        const bool ended = file.Read(translated, sizeof translated) == 0;
        if (const Verdict verdict = judge.Look(stored.View(), ended); verdict != Verdict::Undecided)
            return verdict == Verdict::Utf8 && !file.Failed();
    }
}
