#pragma once
// The matcher stage mask of a search level: each level enables one more stage, three bit
// positions above the previous one.
int SearchLevelMask(int level);
