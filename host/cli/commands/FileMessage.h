// A file's message in English, with the reason where the host can find it
// out, and the plug-in's own text beside it:
// "cannot open: No such file or directory (<the plug-in's text>)".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The plug-in's messages are told apart by their texts, which are the
// plug-in's own: a file that cannot be opened, one a read error cut short,
// one in which nothing was recognised as the given instrument's.
std::string FileMessage(const std::filesystem::path& path, const std::wstring& device, std::wstring_view pluginText);
