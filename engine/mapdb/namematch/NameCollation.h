#pragma once
// The two collating comparisons of wide names used by result lists and resolvers (0 when
// equal or when either is null): CompareNames in code order with accented letters right
// after their base letters (characters above 255 after every Latin-1 one, in code order),
// CompareNamesPrimary in dictionary order (case and accents only as a tie-break).

int CompareNames(const wchar_t* a, const wchar_t* b);
int CompareNamesPrimary(const wchar_t* a, const wchar_t* b);
