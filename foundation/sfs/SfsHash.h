#pragma once
// The two 32-bit hashes by which archive directories are sorted and searched.
// Callers upper-case the name first; the hash itself works on the bytes as given.
#include <cstdint>

// Sets hash[0] and hash[1] to the hashes of a zero-terminated 8-bit text (terminator
// excluded); a null text gives (0, 0).
void SFS_HashName(const char* text, uint32_t hash[2]);

// Continues both hashes in hash[] over length bytes; a null pointer or a length of 0 or
// less leaves them unchanged.
void SFS_HashBytes(const void* bytes, int length, uint32_t hash[2]);

// The same function under the name the archive layer uses for it.
inline void SfsNameHash(const char* text, uint32_t hash[2]) { SFS_HashName(text, hash); }
