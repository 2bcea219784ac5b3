/*
 * Lets headers use these types in pointers and references without their definitions; the prefix
 * tree parts with a Ptr alias are held through counted references, while the layout, block and
 * record structs have no alias.
 */
#pragma once
// Forward declarations of the name search index and its prefix tree reader.
#include "foundation/pointers/RefCntPtr.h"

struct NameIndexLayout;
struct NameIndexBlock;
struct NameGroupRecord;
class NameFeatureMaps;
class NameSearchIndex;
class PrefixTree;
class PrefixAlphabet;
class PrefixCombinations;
class PrefixTreeSection;
class PrefixTreeNode;
class PrefixTreeNodeRef;

using PrefixTreeSectionPtr = quor::RefCntPtr<PrefixTreeSection>;
using PrefixTreeNodePtr = quor::RefCntPtr<PrefixTreeNode>;
using PrefixTreeNodeRefPtr = quor::RefCntPtr<PrefixTreeNodeRef>;
using PrefixAlphabetPtr = quor::RefCntPtr<PrefixAlphabet>;
using PrefixCombinationsPtr = quor::RefCntPtr<PrefixCombinations>;
