#pragma once
// The manoeuvre code of an advice, from its phrase key and the walk's facts about the item.
#include <cstdint>
#include <string>

struct AdviceTextPart;

// A key with a "+" is cut back to the part before it; a known suffix gives the code. Else
// the module decides: roundabout exits 1-8 give 21-28 (221-228 when traffic keeps left),
// "UTurn" 5, any other module the next direction; -1 when nothing applies.
int32_t ManoeuvreCodeOf(std::wstring& phraseKey, const AdviceTextPart& text, bool leftHandTraffic);
