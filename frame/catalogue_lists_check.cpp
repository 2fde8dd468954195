// The catalogue's own checks, compiled before anything that includes frame/catalogue.h (see
// CMakeLists.txt), so that a fault of the lists is reported once: a name given twice in one kind and
// a command number given twice (frame/catalogue.h), and a list whose length differs from its count
// (frame/catalogue_counts.h), a name entered or lost by mistake. The file makes no code.

#include <iterator>

#include "frame/catalogue.h"
#include "frame/catalogue_counts.h"

namespace zrk::catalogue_counts {

static_assert(std::size(catalogue_text::kVariables) == kVariables, "ZRK_VARIABLES and kVariables differ");
static_assert(std::size(catalogue_text::kCommands) == kCommands, "ZRK_COMMANDS and kCommands differ");
static_assert(std::size(catalogue_text::kMenus) == kMenus, "ZRK_MENUS and kMenus differ");
static_assert(std::size(catalogue_text::kMethods) == kMethods, "ZRK_METHODS and kMethods differ");
static_assert(std::size(catalogue_text::kUnitRelations) == kUnitRelations,
              "ZRK_UNIT_RELATIONS and kUnitRelations differ");
static_assert(std::size(catalogue_text::kRefreshRelations) == kRefreshRelations,
              "ZRK_REFRESH_RELATIONS and kRefreshRelations differ");
static_assert(std::size(catalogue_text::kWriteAsOneRelations) == kWriteAsOneRelations,
              "ZRK_WRITE_AS_ONE_RELATIONS and kWriteAsOneRelations differ");
static_assert(std::size(catalogue_text::kArrays) == kArrays, "ZRK_ARRAYS and kArrays differ");
static_assert(std::size(catalogue_text::kCollections) == kCollections, "ZRK_COLLECTIONS and kCollections differ");

}  // namespace zrk::catalogue_counts
