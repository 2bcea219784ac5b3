#pragma once
// Language files: three leading bytes (the UTF-8 mark) skipped whatever they hold, then
// one UTF-8 line per text ID from 1 on, ended by LF or CR LF (the last line may have no
// end); backslash-n inside a line stands for a line break.
#include <memory>
#include <vector>

#include "foundation/localisation/CGUILocalisationHandler.h"

// The text table of a file's bytes: slot 0 empty, IDs 1 to 1046 the lines (later lines
// ignored), the slots without a line empty. A file under three bytes gives an all-empty
// table. The lines are cut in the buffer itself.
std::unique_ptr<CGUILocalisationHandler::TextTable> ParseLanguageFile(std::vector<char> bytes);
