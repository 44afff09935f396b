/*
 * Builds the byte reader's white-space answer for each byte's character, and notes whether bytes
 * below 0x80 map to themselves.
 */
#include "parsers/RecordCharacters.h"

CByteCharacters::CByteCharacters(const CWhiteSpace& whiteSpace, const Platform::ByteTable& table)
    : m_table(table), m_keepsAscii(true)
{
    std::transform(table.begin(), table.end(), m_white.begin(), std::cref(whiteSpace));
    for (std::size_t byte = 0; byte < 0x80; ++byte)
        m_keepsAscii = m_keepsAscii && table[byte] == static_cast<wchar_t>(byte);
}
