#pragma once
// The name of an item of the catalogue, checked while the component compiles: a CatalogueName of
// a kind holds only a name that the catalogue (frame/catalogue_names.h) lists as an item of that
// kind.
//
// Item data and method bodies name an item by its constant, one per item of the catalogue, which
// frame/catalogue.h makes from the lists: var::tag, menus::review, methods::dac_trim,
// arrays::dynamic_variables, collections::sensor1_measurement (and cmd::read_pv, a command's
// number). A name that the catalogue lacks is then a compile error that names it, with a close
// match where there is one, and an item of another kind does not convert:
//
//   error: 'max_sensorz' is not a member of 'zrk::var'; did you mean 'max_sensors'?
//   error: could not convert 'zrk::var::tag' from 'CatalogueName<zrk::KIND_VARIABLE>' to
//          'CatalogueName<zrk::KIND_MENU>'
//
// A name may also be written as text, L"max_sensors", where a CatalogueName is expected: the
// consteval constructor looks it up (frame/catalogue.h defines it, so a file that makes one from
// text includes that header) and a name it does not find ends the constant evaluation at the text
// with a fault of catalogue_fault (frame/catalogue.h), which names the kind; the compiler quotes
// the text only byte by byte, so item data write the constants.
//
// This header needs no list: the players, which take names, do not depend on the catalogue's
// contents; only the files that write names (item data, method bodies) include frame/catalogue.h.

#include <cstddef>

#include "frame/host_constants.h"

namespace zrk {

template <ItemKind Kind>
class CatalogueName {
public:
    // A name written as text, looked up in the catalogue (defined in frame/catalogue.h).
    consteval CatalogueName(const wchar_t* name);
    // No name, where data may leave one out (an enumeration without source table); the data's own
    // check says whether it may (items/checked.h).
    constexpr CatalogueName(std::nullptr_t) : name_(nullptr) {}

    constexpr const wchar_t* get() const { return name_; }
    constexpr explicit operator bool() const { return name_ != nullptr; }

private:
    friend struct ListedName;
    constexpr CatalogueName(const wchar_t* name, int) : name_(name) {}

    const wchar_t* name_;
};

using VariableName = CatalogueName<KIND_VARIABLE>;
using MenuName = CatalogueName<KIND_MENU>;
using MethodName = CatalogueName<KIND_METHOD>;
using ArrayName = CatalogueName<KIND_ARRAY>;
using CollectionName = CatalogueName<KIND_COLLECTION>;

// Makes the catalogue's own constants, whose names come from its lists (frame/catalogue.h).
struct ListedName {
    template <ItemKind Kind>
    static consteval CatalogueName<Kind> make(const wchar_t* name) {
        return CatalogueName<Kind>(name, 0);
    }
};

// `name` is an item of `kind` in the catalogue, else a fault of catalogue_fault (a null name is
// none). Item data check the names that they hold as text with it (CheckData, items/checked.h);
// defined in frame/catalogue.h.
consteval void CheckReference(const wchar_t* name, long kind);

}  // namespace zrk
