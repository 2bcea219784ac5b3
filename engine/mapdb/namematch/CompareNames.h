#pragma once
// The collating comparison of wide names in search results and crossing lists: code order
// with every accented Latin-1 letter right after its base letter. Characters above 255 weigh
// after every Latin-1 character, in code order.

// Negative when a sorts first, 0 when equal (or either is null), else positive: the weight
// difference of the first differing characters; when one name is a prefix of the other, the
// longer one's next weight (negated when b is the longer).
int CompareNames(const wchar_t* a, const wchar_t* b);
