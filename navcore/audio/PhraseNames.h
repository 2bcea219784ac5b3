#pragma once
// The sound file names of a phrase text such as "[Beep][Attention][EOF]".
#include <string>
#include <vector>

// Each "]"-terminated part, leading spaces and its first character (the "[") dropped,
// followed by the extension (".wav", ".ogg"). A part that is empty after that ends the
// list. Names that could leave the archive's folder ("\", "/", "..") are skipped.
std::vector<std::wstring> PhraseFileNames(const std::wstring& text, const std::wstring& extension);
