#pragma once
// The collating comparisons of names (0 when equal or when either is null; else the weight
// difference of the first differing characters, or, when one name is a prefix of the
// other, the weight of the longer one's next character, negated when b is the longer).
// Characters above 255 weigh after every Latin-1 character, in code order, so that names
// of other scripts never compare equal to each other or to a Latin-1 one.

// Dictionary order: digits before letters, signs alike, case and accents only as a tie-break.
int DictionaryCompare(const wchar_t* a, const wchar_t* b);
int DictionaryCompare(const char* a, const char* b);
// Code order with every accented letter right after its base letter.
int AccentOrderCompare(const wchar_t* a, const wchar_t* b);

// The search framework's names of the two: CompareNames is AccentOrderCompare,
// CompareNamesPrimary is DictionaryCompare.
int CompareNames(const wchar_t* a, const wchar_t* b);
int CompareNamesPrimary(const wchar_t* a, const wchar_t* b);
