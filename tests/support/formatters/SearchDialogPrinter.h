#pragma once
// A search dialog record as text, field by field and line by line, so that a test compares
// whole records and a difference names the field.
#include <ostream>
#include <string>

#include "app/formatters/input/SearchDialogData.h"

namespace testsupport {

std::string Describe(const SearchDialogData& data);

}  // namespace testsupport

// For gtest's messages.
void PrintTo(const SearchDialogData& data, std::ostream* out);
