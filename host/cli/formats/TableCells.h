// Values as the table shows them to a surveyor.
#pragma once

#include "host/cli/formats/Row.h"

#include <string>

// Appends to out the table's text for a cell of the given column, nothing
// where nothing was sent: angles in degrees, minutes and seconds to a tenth
// of a second (-12°03'04.5"), lengths in metres to the millimetre (12.345).
// Returns the characters appended.
std::size_t AppendTableCellText(std::string& out, Column column, const Cell& cell);
