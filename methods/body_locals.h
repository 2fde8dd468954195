#pragma once
// The locals of a method body: each declared once, in the description's declaration order, by a line
// that gives both the local's row in the body's table and the handle its statements use.
//
//   namespace dac_trim {           // the body's own scope: its locals, steps and statements
//   ZRK_LOCALS_BEGIN;
//   ZRK_LOCAL(retry, Long);        // handle `retry` (a LongLocal), row {L"retry", Long}
//   ZRK_LOCAL(status, Text, 3);    // handle `status` (a TextLocal), row {L"status", Text, 3}
//   ZRK_LOCALS_END(kLocals);       // kLocals: the rows above, in this order
//   }  // namespace dac_trim
//
// The local's name is written once, as the handle's identifier; the row's name is that identifier
// as text, so the LocalsTable key and the handle cannot differ. The table (its order, kinds and
// sizes) drives the locals' creation, the SetSize calls and every LocalsTable (methods/body_runtime.h).
//
// A handle carries its local's kind in its type, and the frame's accessors take the handle of their
// kind only (f.Long(retry), f.Text(status), textOf(status), IDS_ARRAY(var_ids)), so a fault in a
// body's use of its locals is a build error that names the local:
//   - a local used as another kind: "cannot convert 'Local<LocalKind::Single>' to
//     'Local<LocalKind::Long>'" at the use;
//   - a name the body does not declare (misspelt, or another body's local): "'retyr' was not
//     declared in this scope; did you mean 'retry'?" at the use. The close match comes from the
//     scopes that enclose the use, so a body writes its statements and steps inside its own
//     namespace (methods/body_runtime.h); through a `using namespace` the compiler finds the
//     handles but offers no close match, only "'retyr' was not declared in this scope";
//   - a name declared twice: "redefinition of '... retry'" (or "conflicting declaration" when the
//     kinds differ) at the row that declares it again.
//
// The macros are used at namespace scope, one block per namespace: each body declares its locals in
// a namespace of its own, so that no handle is seen by another body of the same file. A body
// without locals hands over an empty table (std::span<const LocalDecl>()).

#include <array>
#include <utility>

namespace zrk {

enum class LocalKind {
    Text,       // char[n]: a host MethodString, sized once with SetSize(n); table item LOCAL_STRING
    Long,       // int, long: 32-bit signed integer, starts at 0; table item LOCAL_LONG
    Single,     // float: 32-bit float, starts at 0; table item LOCAL_SINGLE
    LongArray,  // long[n]: n 32-bit signed integers, indices 0 to n-1, all 0; LOCAL_LONG_ARRAY
};

// One row of a body's table of locals. The key of a local in the LocalsTable is its name.
struct LocalDecl {
    const wchar_t* name;
    LocalKind kind;
    long size = 0;  // characters of a Text local, elements of a LongArray local; unused otherwise
};

// The handle of one local of kind K: its position in its body's table and the row's name. A
// default handle names no local (it converts to false).
template <LocalKind K>
struct Local {
    constexpr Local() = default;
    constexpr Local(int at, const wchar_t* text) : position(at), name(text) {}
    constexpr explicit operator bool() const { return position >= 0; }

    int position = -1;
    const wchar_t* name = nullptr;  // the very text of the row, which the frame checks its handles by
};
using TextLocal = Local<LocalKind::Text>;
using LongLocal = Local<LocalKind::Long>;
using SingleLocal = Local<LocalKind::Single>;
using LongArrayLocal = Local<LocalKind::LongArray>;

// The rows Row<0> to Row<N-1> of a block, as the body's table.
template <template <int> class Row, int... Position>
constexpr std::array<LocalDecl, sizeof...(Position)> localsTable(std::integer_sequence<int, Position...>) {
    return {Row<Position>::row...};
}

}  // namespace zrk

// Starts a block of locals: rows are numbered from the next ZRK_LOCAL on.
#define ZRK_LOCALS_BEGIN    \
    template <int Position> \
    struct ZrkLocalRow;     \
    constexpr int zrkFirstLocal = __COUNTER__ + 1

// ZRK_LOCAL(name, Kind) or ZRK_LOCAL(name, Kind, size): the next local of the block. Kind is Text,
// Long, Single or LongArray; Text and LongArray take their size. The counter is read once, so the
// handle's position and the row's number are the same.
#define ZRK_LOCAL(id, ...) ZRK_LOCAL_NUMBERED(__COUNTER__, id, __VA_ARGS__)
#define ZRK_LOCAL_NUMBERED(counter, id, kind, ...)                                                         \
    constexpr ::zrk::Local<::zrk::LocalKind::kind> id{counter - zrkFirstLocal, L"" #id};                   \
    template <>                                                                                            \
    struct ZrkLocalRow<counter - zrkFirstLocal> {                                                          \
        static constexpr ::zrk::LocalDecl row{id.name, ::zrk::LocalKind::kind __VA_OPT__(, ) __VA_ARGS__}; \
    }

// Ends the block: `table` holds its rows in declaration order.
#define ZRK_LOCALS_END(table) \
    constexpr auto table =    \
        ::zrk::localsTable<ZrkLocalRow>(std::make_integer_sequence<int, __COUNTER__ - zrkFirstLocal>())
