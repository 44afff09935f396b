// Text appended to a string in many small pieces, a table's row: room for
// them is made at once, so that each piece is a copy and a comparison rather
// than a call that checks the string's capacity and ends it anew. A piece
// that finds too little room makes more; the room left over is given back
// when the appender goes.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

class CTextAppender {
public:
    // room: the bytes the pieces are expected to take.
    CTextAppender(std::string& out, std::size_t room) : m_out(out) { MakeRoom(out.size(), room); }
    CTextAppender(const CTextAppender&) = delete;
    CTextAppender& operator=(const CTextAppender&) = delete;
    ~CTextAppender() { m_out.resize(static_cast<std::size_t>(m_at - m_out.data())); }

    void Append(std::string_view text)
    {
        if (text.empty()) // its data may be null, which memcpy must not get
            return;
        if (text.size() > Room())
            MakeRoom(Written(), text.size());
        std::memcpy(m_at, text.data(), text.size());
        m_at += text.size();
    }

    void Append(std::size_t count, char c)
    {
        if (count > Room())
            MakeRoom(Written(), count);
        std::memset(m_at, c, count);
        m_at += count;
    }

private:
    std::size_t Room() const { return static_cast<std::size_t>(m_end - m_at); }
    std::size_t Written() const { return static_cast<std::size_t>(m_at - m_out.data()); }

    // Room for bytes more after the first written bytes of the string.
    void MakeRoom(std::size_t written, std::size_t bytes)
    {
        m_out.resize(written + bytes);
        m_at = m_out.data() + written;
        m_end = m_out.data() + m_out.size();
    }

    std::string& m_out;
    char* m_at = nullptr;
    char* m_end = nullptr;
};
