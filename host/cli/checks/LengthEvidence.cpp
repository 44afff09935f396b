/*
 * Counts the lines whose length, white space at the end left out, is above the 3TA5 record length
 * and at most the 4TA5 one. A line comes in pieces, so the lengths add up until the piece that
 * ends it, and the first such line is kept for Text.
 */
#include "host/cli/checks/LengthEvidence.h"

#include <utility>

using DeviceType::kRecordLength3TA5;
using DeviceType::kRecordLength4TA5;

void CLengthEvidence::Measure(long long number, std::string_view piece, bool ended)
{
    // A piece with text moves the trimmed end past every piece before it; a piece of white space
    // alone leaves it where it was.
    if (const std::size_t trimmed = m_text.TrimmedLength(piece); trimmed > 0)
        m_trimmed = m_length + trimmed;
    m_length += piece.size();
    if (!ended)
        return;
    // Both are cleared so that the next line starts from zero.
    const std::size_t length = std::exchange(m_trimmed, 0);
    m_length = 0;
    if (length <= kRecordLength3TA5 || length > kRecordLength4TA5)
        return;
    if (m_count++ == 0) {
        m_firstLine = number;
        m_firstLength = length;
    }
}

std::string CLengthEvidence::Text() const
{
    std::string text = "line " + std::to_string(m_firstLine) + " has " + std::to_string(m_firstLength)
                       + " characters, more than a 3TA5 record holds";
    if (m_count > 1)
        text += ", and " + std::to_string(m_count - 1) + " more such line" + (m_count > 2 ? "s" : "");
    return text;
}
