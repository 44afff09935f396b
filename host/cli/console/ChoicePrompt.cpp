#include "host/cli/console/ChoicePrompt.h"

#include "host/cli/console/Console.h"

#include "platform/Utf8.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <string>

namespace {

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

void Prompt(const ComboProperty& property)
{
    Console::WriteOut("Choose by number or name (Enter keeps " + CurrentText(property) + "): ");
    Console::FlushOut();
}

} // namespace

void ShowCaption(const std::wstring& caption)
{
    Console::WriteOut(Platform::ToUtf8(caption) + "\n");
}

void ShowProperty(const ComboProperty& property)
{
    std::string text = Platform::ToUtf8(property.label) + ":\n";
    for (const ComboChoice& choice : property.choices) {
        text += choice.id == property.current ? "  * " : "    ";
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

std::optional<int> AskChoice(const ComboProperty& property, std::istream& in)
{
    Prompt(property);
    for (std::string answer; std::getline(in, answer); Prompt(property)) {
        if (!answer.empty() && answer.back() == '\r')
            answer.pop_back();
        // Typed answers are on the terminal already; others are shown.
        if (!Console::InputIsTerminal())
            Console::WriteOut(answer + "\n");
        if (const auto choice = FindChoice(property, answer))
            return choice;
        std::string refusal = "'";
        refusal.append(boost::algorithm::trim_copy(answer)).append("' is not on the list: choose one of ");
        Console::ReportProblem(refusal + ChoiceList(property));
    }
    Console::WriteOut("\n");
    return std::nullopt;
}
