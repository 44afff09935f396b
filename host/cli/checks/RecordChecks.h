// Checks each record's calls as the plug-in makes them and warns of what a
// surveyor must look at: a value the host's converters refuse, an angle
// outside 0-360 degrees or a negative distance, a date that is not in the
// calendar, values without a name, a record that sends nothing although it
// holds text, whose type the plug-in did not recognise, an observation of a
// variant neither instrument has, and a record whose last characters make no
// whole word, which the plug-in drops. Each warning gives the record's line,
// names the field where the calls tell it and quotes the file's own text.
// The file is read once, in step with the plug-in, by the plug-in's line
// reader; its stored bytes and its lines are checked in passing.
#pragma once

#include "host/recording/HostCall.h"
#include "host/cli/checks/FileBytes.h"
#include "host/cli/checks/FileWarnings.h"
#include "host/cli/checks/LengthEvidence.h"
#include "host/cli/checks/RecordCursor.h"
#include "host/cli/checks/ValueRanges.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The text of the latest Convert call, kept for a warning about the value it
// gives. A converted word has at most 12 characters and the converters' dots,
// sign and padding, so a fixed array holds it without a string's work on every
// call; of a longer text the start is kept, which only a warning's quote reads.
class CConvertedText {
public:
    void Assign(std::wstring_view text)
    {
        m_length = std::min(text.size(), m_text.size());
        CopyShort(text.data(), m_length, m_text.data());
    }
    std::wstring_view View() const { return {m_text.data(), m_length}; }

private:
    // Copies count characters, at most 32, as two copies of a fixed size
    // that may overlap, each a move or two. A copy of a counted length
    // compiles to a call of the C runtime's memmove, four a record, which
    // under Wine costs more than the word; a loop costs more instructions
    // than the word has characters.
    static void CopyShort(const wchar_t* from, std::size_t count, wchar_t* to)
    {
        CopyTwoBlocks<16>(from, count, to) || CopyTwoBlocks<8>(from, count, to) || CopyTwoBlocks<4>(from, count, to)
            || CopyTwoBlocks<2>(from, count, to) || CopyTwoBlocks<1>(from, count, to);
    }

    // Copies the first and the last Block characters of count, which is
    // less than twice Block for the largest Block that fits; false when
    // count is less than Block.
    template <std::size_t Block>
    static bool CopyTwoBlocks(const wchar_t* from, std::size_t count, wchar_t* to)
    {
        if (count < Block)
            return false;
        std::memcpy(to, from, Block * sizeof(wchar_t));
        std::memcpy(to + count - Block, from + count - Block, Block * sizeof(wchar_t));
        return true;
    }

    std::array<wchar_t, 32> m_text{};
    std::size_t m_length = 0;
};

// A call the plug-in makes about the record's content.
constexpr bool SendsContent(HostOp op)
{
    switch (op) {
    case HostOp::SetCurrentFile:
    case HostOp::SetCurrentRecord:
    case HostOp::ReportError:
    case HostOp::SetProgress:
    case HostOp::GetConverterProvider: return false;
    case HostOp::Convert: return true;
    default: return Describe(op).callee == HostCallee::Target;
    }
}

class CRecordChecks {
public:
    explicit CRecordChecks(CFileWarnings& warnings) : m_warnings(warnings) {}

    // The file whose records the next calls are about, as the plug-in opens
    // it, the device type it is read as, and what the host knows of its bytes.
    void BeginFile(const std::wstring& path, int deviceType, FileBytesOrigin origin);
    // The calls OnCall acts on: the records, the distance converters made and
    // what a record sends.
    static PerHostOp<bool> CallsHeard();
    // Inline: the monitor makes every call of a record here.
    void OnCall(const HostCall& call)
    {
        if (call.op == HostOp::SetCurrentRecord) {
            BeginRecord(static_cast<int>(call.number));
            return;
        }
        if (!m_inRecord || !kSendsContent[call.op]) {
            if (call.op == HostOp::GetDistanceConverter)
                AddDistanceConverter(call.id);
            return;
        }
        m_sentSomething = true;
        switch (call.op) {
        case HostOp::SetStationName:
        case HostOp::SetPointName: m_named = true; return;
        case HostOp::Convert: OnConvert(call); return;
        case HostOp::SetAngleMode: m_angleModeSent = true; break;
        case HostOp::SetDate: CheckDate(call.text); break;
        default: break;
        }
        OnValue(call);
    }
    // Reads what the plug-in's records did not cover and gives the file's
    // own warnings.
    void EndFile();
    // The file's records, at the one whose calls are being made.
    const CRecordCursor& Records() const { return m_cursor; }
    // The lines that only a 4TA5 record fills.
    const CLengthEvidence& Lengths() const { return *m_lengths; }
    // Whether the host could not read the file to its end.
    bool ReadFailed() const { return m_cursor.Failed(); }

private:
    // These kept out of line, so that the path every call takes saves no
    // registers: the converters' ids and the dates come once a file or a job.
    [[gnu::noinline]] void BeginRecord(int index);
    [[gnu::noinline]] void OnConvert(const HostCall& call);
    [[gnu::noinline]] void AddDistanceConverter(int id);
    [[gnu::noinline]] void CheckDate(std::wstring_view date);
    void EndRecord();
    void OnValue(const HostCall& call)
    {
        const bool converted = std::exchange(m_convertedPending, false);
        m_valuesWithoutName = m_valuesWithoutName || !m_named;
        if (!IsInRange(kValueRanges[call.op], call.number))
            WarnOutOfRange(*Describe(call.op).measure, call.number, converted);
    }
    // A value outside its measure's range, from the text converted last when
    // converted tells that it gave the value.
    [[gnu::cold, gnu::noinline]] void WarnOutOfRange(Measure measure, double value, bool converted);
    // For a record whose last characters make no whole word.
    void CheckTail();
    bool OfUnknownVariant() const;
    // The field a refused value was meant for: its word's place in the
    // record where the word is found, else as far as the calls tell it.
    std::string RefusedField(int converter, std::wstring_view converted) const;
    bool IsAngleConverter(int converter) const;
    // The texts are made only when a warning is found.
    [[gnu::cold, gnu::noinline]] void WarnRefused(std::wstring_view converted, int converter);
    [[gnu::cold]] void WarnValue(WarningKind kind, const std::string& problem, std::wstring_view converted,
                                 int converter);
    void Warn(WarningKind kind, const std::string& problem, const std::string& text);
    // The record's text as the plug-in reads it, for a warning.
    std::string RecordText() const;
    // The word of the record that a converter was given, as the file holds
    // it, and its place in the record.
    std::optional<std::size_t> GivenWord(std::wstring_view converted, int converter) const;
    std::wstring FileWord(std::wstring_view converted, int converter) const;

    static constexpr PerHostOp<bool> kSendsContent = TabulateHostOps(SendsContent);
    // The range of the value a call sends; any value for a call that sends none.
    static constexpr PerHostOp<ValueRange> kValueRanges = TabulateHostOps([](HostOp op) {
        const std::optional<Measure> measure = Describe(op).measure;
        return measure ? RangeOf(*measure) : ValueRange::Any;
    });

    CFileWarnings& m_warnings;
    CRecordCursor m_cursor;
    std::optional<CFileByteChecks> m_bytes;
    std::optional<CLengthEvidence> m_lengths;
    int m_deviceType = 0;
    // The ids of the host's distance converters: a converter not among them is
    // an angle converter. Few, where the angle converters are one a record.
    std::vector<int> m_distanceConverters;
    bool m_inRecord = false;
    int m_record = -1;
    bool m_sentSomething = false;
    bool m_named = false;
    bool m_valuesWithoutName = false;
    bool m_angleModeSent = false;
    CConvertedText m_lastConverted;
    int m_lastConverter = 0;
    bool m_convertedPending = false; // the next value is the one m_lastConverted gave
};
