#include "host/recording/TraceFormat.h"

#include "host/recording/AppendWritten.h"
#include "host/recording/NumberText.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <array>

namespace {

// The most characters one unit of wide text becomes in a JSON string: \u00XX.
constexpr std::size_t kMaxJsonCharsPerUnit = 6;
// The most characters of a line besides its texts: the keys, the longest op
// name, a number, an id and a result.
constexpr std::size_t kMaxLineFrame = 128;

char* Write(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

// {"op":"Name","args":[ for each op, made once.
const std::string& LineStart(HostOp op)
{
    static const auto starts = [] {
        std::array<std::string, kHostOpCount> lineStarts;
        for (std::size_t i = 0; i < kHostOpCount; ++i)
            lineStarts[i] = std::string("{\"op\":\"") + kHostOps[i].name + "\",\"args\":[";
        return lineStarts;
    }();
    return starts[static_cast<std::size_t>(op)];
}

char* WriteUnicodeEscape(char* out, char32_t c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out = Write(out, "\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = kHex[(c >> shift) & 0xF];
    return out;
}

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// A character JSON needs escaped, or one beyond ASCII. A lone surrogate is
// written as its escape, so the output stays valid UTF-8: a file name's byte
// that was not valid UTF-8 is carried as U+DC80 to U+DCFF (see
// platform/Utf8.h) and reads back as \udc80 to \udcff.
char* WriteSpecialCharacter(char* out, char32_t c)
{
    switch (c) {
    case U'"': return Write(out, "\\\"");
    case U'\\': return Write(out, "\\\\");
    case U'\b': return Write(out, "\\b");
    case U'\f': return Write(out, "\\f");
    case U'\n': return Write(out, "\\n");
    case U'\r': return Write(out, "\\r");
    case U'\t': return Write(out, "\\t");
    default: break;
    }
    if (c >= 0x20 && !IsSurrogate(c))
        return Platform::WriteUtf8(out, c);
    return WriteUnicodeEscape(out, c);
}

bool IsPlainAscii(wchar_t unit)
{
    return unit >= 0x20 && unit < 0x80 && unit != L'"' && unit != L'\\';
}

// Writes text as a JSON string; out has room for kMaxJsonCharsPerUnit
// characters a unit of text and the two quotes.
char* WriteJsonString(char* out, std::wstring_view text)
{
    *out++ = '"';
    for (std::size_t i = 0; i < text.size();) {
        if (IsPlainAscii(text[i]))
            *out++ = static_cast<char>(text[i++]);
        else
            out = WriteSpecialCharacter(out, Platform::NextCharacter(text, i));
    }
    *out++ = '"';
    return out;
}

char* WriteArgs(char* out, const HostCall& call)
{
    switch (Describe(call.op).args) {
    case HostArgs::None: return out;
    case HostArgs::Text: return WriteJsonString(out, call.text);
    case HostArgs::TwoTexts:
        out = WriteJsonString(out, call.text);
        *out++ = ',';
        return WriteJsonString(out, call.text2);
    case HostArgs::Integer: return WriteInteger(out, static_cast<long long>(call.number));
    case HostArgs::Float: return WriteShortest(out, static_cast<float>(call.number));
    case HostArgs::Double: return WriteShortest(out, call.number);
    case HostArgs::Bool: return Write(out, call.flag ? "true" : "false");
    }
    return out;
}

char* WriteTraceLine(char* out, const HostCall& call)
{
    const HostOpInfo& info = Describe(call.op);
    out = Write(out, LineStart(call.op));
    out = WriteArgs(out, call);
    *out++ = ']';
    if (info.hasId) {
        out = Write(out, ",\"id\":");
        out = WriteInteger(out, call.id);
    }
    if (info.hasResult)
        out = Write(out, call.flag ? ",\"result\":true" : ",\"result\":false");
    *out++ = '}';
    return out;
}

} // namespace

void AppendJsonString(std::string& out, std::wstring_view text)
{
    AppendWritten(out, 2 + kMaxJsonCharsPerUnit * text.size(),
                  [text](char* at) { return WriteJsonString(at, text); });
}

void AppendTraceLine(std::string& out, const HostCall& call)
{
    const std::size_t maxLength = kMaxLineFrame + kMaxJsonCharsPerUnit * (call.text.size() + call.text2.size());
    AppendWritten(out, maxLength, [&call](char* at) { return WriteTraceLine(at, call); });
}
