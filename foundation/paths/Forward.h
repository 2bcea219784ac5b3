#pragma once
// Forward declarations of the path and folder helpers.

class DirectoryWalker;
