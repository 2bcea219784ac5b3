#pragma once
// Forward declarations of the names file.
class NameFile;
struct NamePart;
