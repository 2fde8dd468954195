#pragma once
// The description's item array dynamic_variables and the three collections of transmitter
// variables, installed as kernel fixtures (kernel.h), so that builders whose references go through
// them resolve against a known mapping whatever the component's own array and collection builders
// do. Which collection each dynamic variable refers to is the test's choice, as it would be the
// device's current mapping.

#include <span>
#include <string>
#include <string_view>

#include "recording_host/kernel.h"

namespace hosttest {

// One member of a collection and the variable it refers to.
struct MemberTarget {
    const wchar_t* member;
    const wchar_t* variable;
};

// The collections sensor1_measurement, ambient_temperature (fifteen members each) and
// not_used_measurement (two), members in their order; empty for another name.
std::span<const MemberTarget> collectionMembers(std::wstring_view collection);
// The fifteen member names of a complete collection, in order.
std::span<const wchar_t* const> memberNames();

// Element n (1 to 4) of dynamic_variables refers to the collection collections[n - 1]; a null
// entry makes that element missing (GetArrayElement gives null).
void mapDynamicVariables(KernelObj& kernel, const wchar_t* const (&collections)[4]);

// The members of the three collections as fixtures: each member leads to its variable
// (KIND_VARIABLE); the member names that a collection lacks are not found.
void describeCollections(KernelObj& kernel);

}  // namespace hosttest
