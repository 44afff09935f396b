/*
 * Resets a reused row in place and rewrites dates sent as 8 digits.
 */
#include "host/cli/formats/Row.h"

void Row::Begin(int rowRecord, RowKind rowKind, std::wstring_view rowName)
{
    Begin(rowRecord, rowKind);
    name.assign(rowName);
    code.clear();
    date.clear();
    backsight.clear();
    angleMode.reset();
    measures.fill(std::nullopt);
}

void Row::SetDate(std::wstring_view sent)
{
    date.assign(sent);
    if (date.size() == 8 && date.find_first_not_of(L"0123456789") == std::wstring::npos)
        date.insert(6, 1, L'-').insert(4, 1, L'-');
}
