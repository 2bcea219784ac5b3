#pragma once
// Stage matchers and stage tests for a search key: level 0 to 3 the level's class, any
// other level the null one. The key is folded here (wide characters by their low byte); a
// null 8-bit key is empty. Null only when memory runs out.
#include <string>

#include "engine/mapdb/namematch/Forward.h"

IStageMatcherPtr CreateStageMatcher(const char* key, int level);
IStageMatcherPtr CreateStageMatcher(const std::string& key, int level);
IStageMatcherPtr CreateStageMatcher(const wchar_t* key, int level);
IStageMatcherPtr CreateStageMatcher(const std::wstring& key, int level);

IStageTestPtr CreateStageTest(const char* key, int level);
IStageTestPtr CreateStageTest(const std::string& key, int level);
IStageTestPtr CreateStageTest(const wchar_t* key, int level);
IStageTestPtr CreateStageTest(const std::wstring& key, int level);
