#pragma once
// The description's item arrays dynamic_variables and transmitter_variables, the three collections
// of transmitter variables and the collection of sensor 1's variables, installed as kernel fixtures
// (kernel.h), so that builders whose references go through them resolve against a known mapping
// whatever the component's own array and collection builders do. Which collection each dynamic
// variable refers to is the test's choice, as it would be the device's current mapping.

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

// The collections sensor1_measurement, ambient_temperature (fifteen members each),
// not_used_measurement (two) and sensor_1_variables (eighteen), members in their order; empty for
// another name.
std::span<const MemberTarget> collectionMembers(std::wstring_view collection);
// The variable that `member` of `collection` refers to; empty where the collection lacks it.
std::wstring_view memberTarget(std::wstring_view collection, std::wstring_view member);
// The fifteen member names of a complete collection, in order.
std::span<const wchar_t* const> memberNames();

// Element n (1 to 4) of dynamic_variables refers to the collection collections[n - 1]; a null
// entry makes that element missing (GetArrayElement gives null).
void mapDynamicVariables(KernelObj& kernel, const wchar_t* const (&collections)[4]);

// The members of the three collections of transmitter variables as fixtures: each member leads to
// its variable (KIND_VARIABLE); the member names that a collection lacks are not found.
void describeCollections(KernelObj& kernel);

// The elements of transmitter_variables as the description has them: 1 refers to
// ambient_temperature, 2 to sensor1_measurement, 250 to not_used_measurement.
void mapTransmitterVariables(KernelObj& kernel);
// The collection that element `index` of transmitter_variables refers to; null for another index.
const wchar_t* transmitterVariable(long index);

// The members of sensor_1_variables as fixtures, each leading to its variable (KIND_VARIABLE).
void describeSensor1Variables(KernelObj& kernel);

}  // namespace hosttest
