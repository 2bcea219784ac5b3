#pragma once
// The one folding rule of stored names and typed text for the name search: every character
// through CharTables::KeyUpper, and each run of blanks (signs fold to a blank too) as one
// blank, so that two typed blanks find what one finds. The map compiler stores names under
// this key without blanks at the ends; the search folds what is typed with it.
#include <string>
#include <string_view>

std::string FoldNameKey8(std::string_view text);
