#pragma once
// The two collating comparisons of wide names used by result lists and resolvers (0 when
// equal or when either is null): CompareNames in code order with accented letters right
// after their base letters, CompareNamesPrimary in dictionary order (case and accents
// only as a tie-break).

int CompareNames(const wchar_t* a, const wchar_t* b);
int CompareNamesPrimary(const wchar_t* a, const wchar_t* b);
