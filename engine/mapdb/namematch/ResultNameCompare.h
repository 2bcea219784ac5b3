#pragma once
// The collating comparison of names in search result lists: dictionary order (digits
// before letters, signs alike, case and accents only as a tie-break).

// Negative when a sorts first, 0 when equal (or either is null), else positive: the
// weight difference of the first differing characters; when one name is a prefix of the
// other, the longer one's next weight decides.
int ResultNameCompare(const char* a, const char* b);
