// The unit, refresh and write-as-one relations between the transmitter's variables.

#include "frame/catalogue.h"
#include "frame/com.h"
#include "items/relation.h"

namespace zrk {
namespace {

// ---- unit relations: the unit variable and the variables expressed in its unit ----

constexpr const wchar_t* kSensor1MeasurementDependents[] = {
    L"sensor1_digital_value",      L"sensor1_upper_range_value",  L"sensor1_lower_range_value",
    L"sensor1_upper_sensor_limit", L"sensor1_lower_sensor_limit", L"sensor1_minimum_span",
};
constexpr UnitRelationSpec kSensor1Measurement{L"sensor1_digital_units", kSensor1MeasurementDependents};

constexpr const wchar_t* kSensor1TrimDependents[] = {
    L"sensor_1_upper_trim_point_limit",
    L"sensor_1_lower_trim_point_limit",
    L"sensor_1_upper_trim_point_value",
    L"sensor_1_lower_trim_point_value",
};
constexpr UnitRelationSpec kSensor1Trim{L"sensor_1_upper_lower_trim_units", kSensor1TrimDependents};

// The sensor limits stand before the range values here.
constexpr const wchar_t* kAmbientTempDependents[] = {
    L"electronics_temperature_digital_value",      L"electronics_temperature_upper_sensor_limit",
    L"electronics_temperature_lower_sensor_limit", L"electronics_temperature_upper_range_value",
    L"electronics_temperature_lower_range_value",  L"electronics_temperature_minimum_span",
};
constexpr UnitRelationSpec kAmbientTemp{L"electronics_temperature_digital_units", kAmbientTempDependents};

// ---- refresh relations: what the host reads again after writing a trigger variable ----

constexpr const wchar_t* kSensor1ConnectionRefreshed[] = {
    L"sensor1_digital_units",
    L"sensor1_upper_range_value",
    L"sensor1_lower_range_value",
    L"sensor1_upper_sensor_limit",
    L"sensor1_lower_sensor_limit",
    L"sensor1_minimum_span",
    L"sensor_1_upper_lower_trim_units",
    L"sensor_1_upper_trim_point_limit",
    L"sensor_1_lower_trim_point_limit",
    L"sensor_1_upper_trim_point_value",
    L"sensor_1_lower_trim_point_value",
};
constexpr const wchar_t* kSensor1ConnectionTriggers[] = {L"sensor_1_connection", L"sensor_1_type"};
constexpr RefreshRelationSpec kSensor1Connection{kSensor1ConnectionRefreshed, kSensor1ConnectionTriggers};

constexpr const wchar_t* kWriteProtectRefreshed[] = {L"write_protect"};
constexpr const wchar_t* kWriteProtectTriggers[] = {L"write_protect_enable"};
constexpr RefreshRelationSpec kWriteProtect{kWriteProtectRefreshed, kWriteProtectTriggers};

// ---- write-as-one relations ----

constexpr const wchar_t* kSensorConnect1Members[] = {L"sensor_1_type", L"sensor_1_connection"};
constexpr WriteAsOneSpec kSensorConnect1{kSensorConnect1Members};

}  // namespace

void UnitRelation_sensor1_measurement_relation(IDDKernel*, IComponentModel*, IUnitRelation** Obj) {
    FillUnitRelation(*need(Obj), kSensor1Measurement);
}
void UnitRelation_sensor_1_trim_relation(IDDKernel*, IComponentModel*, IUnitRelation** Obj) {
    FillUnitRelation(*need(Obj), kSensor1Trim);
}
void UnitRelation_ambient_temp_relation(IDDKernel*, IComponentModel*, IUnitRelation** Obj) {
    FillUnitRelation(*need(Obj), kAmbientTemp);
}

void RefreshRelation_sensor_1_connection_relation(IDDKernel*, IComponentModel*, IRefreshRelation** Obj) {
    FillRefreshRelation(*need(Obj), kSensor1Connection);
}
void RefreshRelation_write_protect_relation(IDDKernel*, IComponentModel*, IRefreshRelation** Obj) {
    FillRefreshRelation(*need(Obj), kWriteProtect);
}

void WriteAsOne_sensor_connect_1(IDDKernel*, IComponentModel*, IWriteAsOneRelation** Obj) {
    FillWriteAsOne(*need(Obj), kSensorConnect1);
}

}  // namespace zrk
