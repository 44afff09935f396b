#include "parsers/RecordCharacters.h"

CByteCharacters::CByteCharacters(const CWhiteSpace& whiteSpace, const Platform::ByteTable& table) : m_table(table)
{
    std::transform(table.begin(), table.end(), m_white.begin(), std::cref(whiteSpace));
}
