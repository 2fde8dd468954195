#pragma once
// How many items of each kind the catalogue holds, written apart from its lists
// (frame/catalogue_names.h): the build checks each list's length against its count
// (frame/catalogue_lists_check.cpp), so that a name entered or lost by mistake (a line dropped in a
// merge, a name pasted into the wrong list) stops it, and the tests compare what registration
// enters with these counts. Adding an item means adding one here too.

#include <cstddef>

namespace zrk::catalogue_counts {

inline constexpr std::size_t kVariables = 114;
inline constexpr std::size_t kCommands = 67;
inline constexpr std::size_t kMenus = 41;
inline constexpr std::size_t kEditDisplays = 0;
inline constexpr std::size_t kMethods = 22;
inline constexpr std::size_t kUnitRelations = 3;
inline constexpr std::size_t kRefreshRelations = 2;
inline constexpr std::size_t kWriteAsOneRelations = 1;
inline constexpr std::size_t kArrays = 5;
inline constexpr std::size_t kCollections = 4;

inline constexpr std::size_t kRelations = kUnitRelations + kRefreshRelations + kWriteAsOneRelations;
inline constexpr std::size_t kItems =
    kVariables + kCommands + kMenus + kEditDisplays + kMethods + kRelations + kArrays + kCollections;

}  // namespace zrk::catalogue_counts
