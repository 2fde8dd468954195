#pragma once
// The item-array player: every item array of the description is one ArraySpec, constant data,
// played by FillArrayAttrs on the host's IArrayAttrs object.
//
// Calls, in order:
//   1. the help and the label, in the array's own order (IArrayAttrs.SetHelp, SetLabel);
//   2. a new ArrayElementList installed with IArrayAttrs.SetElements (every build starts empty);
//   3. per element, in the order of the data:
//      a. a new ArrayElement; IArrayElement.SetIndex(index, a 16-bit integer);
//      b. its reference (below);
//      c. IArrayElement.SetDescription, then IArrayElement.SetHelp (also with "");
//      d. IArrayAttrs.GetElements, fetched anew; IArrayElementList.Add(element, ADD_AT_END, 0).
//
// References, each naming its items by the catalogue's constants (frame/catalogue.h):
//   Fixed(collections::sensor_1_variables) or Fixed(var::tag)
//                      a new ItemRef initialised with (name, its kind); IArrayElement.SetReference.
//   Selected(arrays::transmitter_variables, var::primary_variable_code, line, column):
//      the item that the element of `array` indexed by
//      the code variable's current value refers to, looked up anew for every element:
//        a new ItemRef (array, KIND_ARRAY); IDDKernel.GetItemArray; IArrayAttrs.GetItem;
//        the current value (ReadCurrentValue); IDDItem.GetArrayAttrs; IDDKernel.GetArrayElement
//        (that view, the value as the host gave it). An item found: IDDItem.GetItemRef, handed
//        as returned to IArrayElement.SetReference. None: one report "reference evaluates to
//        Nothing" at (line, column) of the device description, and no SetReference.
//      Only that one result is tested; an absent array, array item or code variable ends the
//      build with E_POINTER.
//
// A failed host call ends the build with its status; nothing set before is undone, and every
// object the player holds is released on the way out. A fault of the data (no label or help, an
// element without its item's name, its description or its help, an item, array or code variable
// that the catalogue lacks) is a build error (CheckData below, items/checked.h).

#include <ZRKHartComps.h>

#include <span>

#include "frame/catalogue_check.h"
#include "frame/com.h"
#include "items/checked.h"

namespace zrk {

struct ElementRef {
    const wchar_t* name = nullptr;          // Fixed: the item; Selected: the array it indexes
    long kind = KIND_VARIABLE;              // Fixed only
    const wchar_t* codeVariable = nullptr;  // Selected only: the variable whose value is the index
    int line = 0, column = 0;               // Selected only: where the reference stands
};
constexpr ElementRef Fixed(VariableName variable) { return {variable.get(), KIND_VARIABLE, nullptr, 0, 0}; }
constexpr ElementRef Fixed(CollectionName collection) { return {collection.get(), KIND_COLLECTION, nullptr, 0, 0}; }
constexpr ElementRef Selected(ArrayName array, VariableName codeVariable, int line, int column) {
    return {array.get(), KIND_ARRAY, codeVariable.get(), line, column};
}

struct ArrayElementSpec {
    short index;
    ElementRef reference;
    const wchar_t* description;  // L"" where the element has none
    const wchar_t* help;         // L"" where the element has none
};

struct ArraySpec {
    bool labelFirst = false;  // false: help, then label
    const wchar_t* label = nullptr;
    const wchar_t* help = nullptr;
    std::span<const ArrayElementSpec> elements{};
};

// A template, so that the name lookup (CheckReference) needs the catalogue only where data is
// checked: in the files that include frame/catalogue.h.
template <class = void>
consteval void CheckData(const ArraySpec& array) {
    if (!array.label || !array.help) data_fault::array_without_label_or_help();
    for (const ArrayElementSpec& element : array.elements) {
        if (!element.reference.name) data_fault::array_element_without_item_name();
        if (!element.description || !element.help) data_fault::array_element_without_description_or_help();
        CheckReference(element.reference.name, element.reference.kind);
        if (element.reference.codeVariable) CheckReference(element.reference.codeVariable, KIND_VARIABLE);
    }
}

void FillArrayAttrs(IDDKernel* Kernel, IComponentModel* ComponentModel, IArrayAttrs* Obj,
                    const Checked<ArraySpec>& array);

}  // namespace zrk

// Defines the builder ArrayAttrs_NAME (which frame/catalogue.cpp enters in the catalogue's table)
// as the play of DATA, on the object that the host passes, which stays in place. NAME is an array
// of the catalogue (arrays::NAME). Use it inside namespace zrk.
#define ZRK_ARRAY(name, data)                                                                        \
    void ArrayAttrs_##name(IDDKernel* Kernel, IComponentModel* ComponentModel, IArrayAttrs** Obj) { \
        static_cast<void>(::zrk::arrays::name);                                                    \
        ::zrk::FillArrayAttrs(Kernel, ComponentModel, *::zrk::need(Obj), data);                    \
    }
