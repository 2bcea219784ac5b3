#pragma once
// The spellings besides a folded name whose n-grams its name index record carries at each
// matching level, so that a name is found by what each level's matcher accepts: 1 umlauts
// and sharp s spelt out (AE, OE, UE, SS) and those pairs spelt in (the transcribing matcher
// takes either), 2 those and the accent-free forms, 3 the accent-free form. The map
// compiler and the tests' index files use the same rule.
#include <array>
#include <string>
#include <vector>

namespace testsupport {

std::array<std::vector<std::string>, 4> MatchSpellings(const std::string& key);

}  // namespace testsupport
