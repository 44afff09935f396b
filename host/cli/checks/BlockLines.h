// The lines of a file, cut at each LF as std::getline cuts them, read in large
// blocks and found with memchr: a line costs a search, not a call per byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class CBlockLines {
public:
    // False when the file cannot be opened.
    bool Open(const std::filesystem::path& path);
    // The next line without its LF, valid until the next call; false after the
    // last one. A last line without an LF is a line, an empty end is not.
    bool Next(std::string_view& line);

private:
    bool Refill();

    std::ifstream m_in;
    std::string m_block;
    std::size_t m_begin = 0; // the unread bytes of the block
    std::size_t m_end = 0;
    std::string m_joined; // a line that spans blocks
};
