#pragma once
// Forward declarations of the phone-book card parser.

class CVCardParser;
