#pragma once
// Forward declarations of the destination dialogs' searches.

class NameListSearch;
class NameTreeSearch;
class ParentResultSearch;
class StreetSearch;
struct NameListEntry;
