#pragma once
// The four characters that split a name text into its parts. Process-wide: every map open
// writes them from its "MapInfo.txt", the map opened last wins, any thread reads them.
#include <atomic>

class NameMarkers {
public:
    static constexpr wchar_t kDefaultRouteName = L'/';
    static constexpr wchar_t kDefaultAlternateName = L'\\';
    static constexpr wchar_t kDefaultBaseName = L'~';
    static constexpr wchar_t kDefaultEnd = L'|';

    static wchar_t RouteName() { return routeName_.load(std::memory_order_relaxed); }
    static wchar_t AlternateName() { return alternateName_.load(std::memory_order_relaxed); }
    static wchar_t BaseName() { return baseName_.load(std::memory_order_relaxed); }
    static wchar_t End() { return end_.load(std::memory_order_relaxed); }
    // Each value kept as a 16-bit character.
    static void Set(int routeName, int alternateName, int baseName, int end);

private:
    static std::atomic<wchar_t> routeName_;
    static std::atomic<wchar_t> alternateName_;
    static std::atomic<wchar_t> baseName_;
    static std::atomic<wchar_t> end_;
};
