#include "host/cli/console/ChoicePrompt.h"

#include "host/cli/console/Console.h"
#include "host/recording/SafeText.h"

#include "platform/Utf8.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <istream>
#include <string>
#include <string_view>

namespace {

// One answer typed at a prompt is read with a cap on its length, and the
// keys a terminal sends as escape sequences (the arrows and the like) are
// taken out of it. Longer than any name of a choice: input past it is not an
// answer.
constexpr std::size_t kMaxAnswerBytes = 256;

struct AnswerLine {
    enum Status { Read, Ended, TooLong };
    Status status;
    // The line without its LF or CR LF.
    std::string text;
};

constexpr char kEscape = '\x1b';

bool IsFinalByte(char c)
{
    return c >= 0x40 && c <= 0x7E;
}

// The length of the escape sequence at the start of the text.
std::size_t SequenceLength(std::string_view text)
{
    if (text.size() < 2)
        return text.size();
    if (text[1] == '[') {
        std::size_t length = 2;
        while (length < text.size() && !IsFinalByte(text[length]))
            ++length;
        return std::min(length + 1, text.size());
    }
    return std::min<std::size_t>(text[1] == 'O' ? 3 : 2, text.size());
}

// The next line of the input: Ended at the end of the input with nothing
// read, TooLong once more than kMaxAnswerBytes came without an end of line
// (no more than that is read).
AnswerLine ReadAnswerLine(std::istream& in)
{
    AnswerLine line{AnswerLine::Read, {}};
    for (char c; in.get(c) && c != '\n';) {
        if (line.text.size() == kMaxAnswerBytes)
            return {AnswerLine::TooLong, {}};
        line.text += c;
    }
    if (!in && line.text.empty())
        line.status = AnswerLine::Ended;
    if (!line.text.empty() && line.text.back() == '\r')
        line.text.pop_back();
    return line;
}

// The text without the escape sequences of special keys: ESC [ parameters
// and a final character, ESC O and a character, ESC and one character.
std::string WithoutEscapeSequences(std::string_view text)
{
    std::string kept;
    while (!text.empty()) {
        const std::size_t escape = std::min(text.find(kEscape), text.size());
        kept.append(text.substr(0, escape));
        text.remove_prefix(escape);
        text.remove_prefix(SequenceLength(text));
    }
    return kept;
}

// A user makes a few mistakes; input that makes this many gives no answers.
constexpr int kMaxAnswers = 100;

// The text of the current value: its choice's text, or the number itself
// when no choice has that id.
std::string CurrentText(const ComboProperty& property)
{
    for (const ComboChoice& choice : property.choices)
        if (choice.id == property.current)
            return Platform::ToUtf8(choice.text);
    return std::to_string(property.current);
}

std::string ChoiceList(const ComboProperty& property)
{
    std::string list;
    for (const ComboChoice& choice : property.choices) {
        if (!list.empty())
            list += ", ";
        list += std::to_string(choice.id) + " (" + Platform::ToUtf8(choice.text) + ")";
    }
    return list;
}

void Prompt(const ComboProperty& property, const std::optional<std::string>& unchosen)
{
    Console::WriteOut("Choose by number or name (Enter keeps " + unchosen.value_or(CurrentText(property)) + "): ");
    Console::FlushOut();
}

void EndPrompt(AnswerLine::Status status)
{
    Console::WriteOut("\n");
    if (status == AnswerLine::TooLong)
        Console::ReportProblem("an answer longer than " + std::to_string(kMaxAnswerBytes)
                               + " bytes: the input holds no answers to this page");
}

// The choice the answer names, or no choice for Enter given `unchosen`;
// none, with the reason told, when it names none.
std::optional<Answer> TakeAnswer(const ComboProperty& property, const std::string& answer,
                                 const std::optional<std::string>& unchosen)
{
    // Typed answers are on the terminal already; others are shown.
    if (!Console::InputIsTerminal())
        Console::WriteOut(VisibleText(answer) + "\n");
    const std::string typed = WithoutEscapeSequences(answer);
    if (typed.empty() && !answer.empty()) {
        Console::ReportProblem("keys such as the arrows do not choose: type one of " + ChoiceList(property));
        return std::nullopt;
    }
    if (unchosen && boost::algorithm::trim_copy(typed).empty())
        return Answer{std::nullopt};
    if (const auto choice = FindChoice(property, typed))
        return Answer{choice};
    std::string refusal = "'";
    refusal.append(VisibleText(boost::algorithm::trim_copy(typed))).append("' is not on the list: choose one of ");
    Console::ReportProblem(refusal + ChoiceList(property));
    return std::nullopt;
}

} // namespace

void ShowCaption(const std::wstring& caption)
{
    Console::WriteOut(Platform::ToUtf8(caption) + "\n");
}

void ShowProperty(const ComboProperty& property, bool markCurrent)
{
    std::string text = Platform::ToUtf8(property.label) + ":\n";
    for (const ComboChoice& choice : property.choices) {
        text += markCurrent && choice.id == property.current ? "  * " : "    ";
        text += std::to_string(choice.id) + "  " + Platform::ToUtf8(choice.text) + "\n";
    }
    Console::WriteOut(text);
}

std::optional<int> FindChoice(const ComboProperty& property, std::string_view answer)
{
    const std::wstring text = boost::algorithm::trim_copy(Platform::FromUtf8(answer));
    if (text.empty())
        return property.current;
    for (const ComboChoice& choice : property.choices)
        if (text == std::to_wstring(choice.id) || boost::algorithm::iequals(text, choice.text))
            return choice.id;
    return std::nullopt;
}

std::optional<Answer> AskChoice(const ComboProperty& property, std::istream& in,
                                const std::optional<std::string>& unchosen)
{
    for (int answers = 0; answers < kMaxAnswers; ++answers) {
        Prompt(property, unchosen);
        const AnswerLine line = ReadAnswerLine(in);
        if (line.status != AnswerLine::Read) {
            EndPrompt(line.status);
            return std::nullopt;
        }
        if (const auto answer = TakeAnswer(property, line.text, unchosen))
            return answer;
    }
    Console::ReportProblem(std::to_string(kMaxAnswers) + " answers in a row named no choice");
    return std::nullopt;
}
