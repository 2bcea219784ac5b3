#pragma once
// The matcher stage mask of a search level: each level enables one more stage, three bit
// positions above the previous one.
int SearchLevelMask(int level);

// The street search's stages, whatever its level: the exact match, then the German
// transcriptions (Ä, Ö, Ü, ß typed as AE, OE, UE, SS, and the other way round), so that a
// street found with the "ß" key is found with "SS" too. Only a matcher with the flag keeps
// the second stage.
constexpr int kStreetNameMask = 3;
