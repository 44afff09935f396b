// The settings page as a terminal shows it: the caption, each combo
// property's label and choices with the current one marked, and a prompt
// that reads the user's choice.
#pragma once

#include "host/recording/HostPropertyList.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>

void ShowCaption(const std::wstring& caption);
// The current choice is marked only where it is one the user saved.
void ShowProperty(const ComboProperty& property, bool markCurrent);

// The id of the choice an answer names: its id or its text (in any case);
// an empty answer keeps the current value. None when the answer names no
// choice.
std::optional<int> FindChoice(const ComboProperty& property, std::string_view answer);

// An answer the prompt took: a choice's id, or none where Enter chooses
// nothing.
struct Answer {
    std::optional<int> choice;
};

// Asks until an answer names a choice; a refused answer is told why, its
// control characters escaped, and the keys that send escape sequences are
// ignored. An empty answer keeps the current value, or, given `unchosen`,
// chooses nothing; the prompt names what Enter keeps: the current value or
// `unchosen`. None at the end of the input, and, with a message, at an answer
// too long to be one or after a hundred refused answers.
std::optional<Answer> AskChoice(const ComboProperty& property, std::istream& in,
                                const std::optional<std::string>& unchosen);
