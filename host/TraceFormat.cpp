/*
 * Turns each recorded host call into one JSON object, such as
 * {"op":"SetOrientation","args":["A","B"]}, with numbers in std::to_chars' shortest round-trip
 * form and texts as JSON strings.
 */
#include "TraceFormat.h"

#include "../platform/Utf8.h"

#include <charconv>

namespace {

template <class T>
void AppendNumber(std::string& out, T value)
{
    // Thirty-two characters are enough for the shortest form of any double or float and for any
    // long long.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendArgs(std::string& out, const HostCall& call)
{
    switch (ArgsOf(call.op)) {
    case HostArgs::None:
        break;
    case HostArgs::Text:
        AppendJsonString(out, call.text);
        break;
    case HostArgs::TwoTexts:
        AppendJsonString(out, call.text);
        out += ',';
        AppendJsonString(out, call.text2);
        break;
    case HostArgs::Integer:
        AppendNumber(out, static_cast<long long>(call.number));
        break;
    case HostArgs::Float:
        // Narrowing back to float lets to_chars write the float's shortest digits; 0.1f held as a
        // double would otherwise print as 0.10000000149011612.
        AppendShortest(out, static_cast<float>(call.number));
        break;
    case HostArgs::Double:
        AppendShortest(out, call.number);
        break;
    case HostArgs::Bool:
        out += call.flag ? "true" : "false";
        break;
    }
}

} // namespace

void AppendShortest(std::string& out, double value)
{
    AppendNumber(out, value);
}

void AppendShortest(std::string& out, float value)
{
    AppendNumber(out, value);
}

void AppendJsonString(std::string& out, std::wstring_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = Platform::NextCharacter(text, i);
        switch (c) {
        case U'"': out += "\\\""; break;
        case U'\\': out += "\\\\"; break;
        case U'\b': out += "\\b"; break;
        case U'\f': out += "\\f"; break;
        case U'\n': out += "\\n"; break;
        case U'\r': out += "\\r"; break;
        case U'\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                Platform::AppendUtf8(out, c);
            }
        }
    }
    out += '"';
}

void AppendTraceLine(std::string& out, const HostCall& call)
{
    out += "{\"op\":\"";
    out += OpName(call.op);
    out += "\",\"args\":[";
    AppendArgs(out, call);
    out += ']';
    // A call with both an id and a result, such as Convert, ends like ,"id":3,"result":true}.
    if (HasId(call.op)) {
        out += ",\"id\":";
        AppendNumber(out, call.id);
    }
    if (HasResult(call.op))
        out += call.flag ? ",\"result\":true" : ",\"result\":false";
    out += '}';
}
