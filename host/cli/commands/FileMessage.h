// A file's message in English, with the reason where the host can find it
// out, and the plug-in's own text beside it:
// "cannot open: No such file or directory (<the plug-in's text>)".
#pragma once

#include <filesystem>
#include <string>

// started: whether the plug-in began reading the file's records before its
// message; a message before it means the file could not be opened.
std::string FileMessage(const std::filesystem::path& path, bool started, const std::wstring& device,
                        const std::string& pluginText);
