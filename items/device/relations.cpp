// The unit, refresh and write-as-one relations between the transmitter's variables.

#include "frame/catalogue.h"
#include "frame/com.h"
#include "items/relation.h"

namespace zrk {
namespace {

// ---- unit relations: the unit variable and the variables expressed in its unit ----

constexpr VariableName kSensor1MeasurementDependents[] = {
    var::sensor1_digital_value,      var::sensor1_upper_range_value,  var::sensor1_lower_range_value,
    var::sensor1_upper_sensor_limit, var::sensor1_lower_sensor_limit, var::sensor1_minimum_span,
};
// The unit variable comes first and the dependents second. The six dependents run from the digital
// value to the minimum span, so the damping value and serial number stay outside this relation.
constexpr UnitRelationSpec kSensor1MeasurementUnits{var::sensor1_digital_units, kSensor1MeasurementDependents};

constexpr VariableName kSensor1TrimDependents[] = {
    var::sensor_1_upper_trim_point_limit,
    var::sensor_1_lower_trim_point_limit,
    var::sensor_1_upper_trim_point_value,
    var::sensor_1_lower_trim_point_value,
};
// Only the trim points and their limits depend on sensor_1_upper_lower_trim_units; the sensor 1
// measurement values fall under sensor1_digital_units instead.
constexpr UnitRelationSpec kSensor1TrimUnits{var::sensor_1_upper_lower_trim_units, kSensor1TrimDependents};

// The sensor limits stand before the range values here.
constexpr VariableName kAmbientTempDependents[] = {
    var::electronics_temperature_digital_value,      var::electronics_temperature_upper_sensor_limit,
    var::electronics_temperature_lower_sensor_limit, var::electronics_temperature_upper_range_value,
    var::electronics_temperature_lower_range_value,  var::electronics_temperature_minimum_span,
};
// Same shape as the sensor 1 measurement relation, with six dependents and the electronics
// temperature damping value and serial number again excluded.
constexpr UnitRelationSpec kAmbientTempUnits{var::electronics_temperature_digital_units, kAmbientTempDependents};

// ---- refresh relations: what the host reads again after writing a trigger variable ----

constexpr VariableName kSensor1ConnectionRefreshed[] = {
    var::sensor1_digital_units,
    var::sensor1_upper_range_value,
    var::sensor1_lower_range_value,
    var::sensor1_upper_sensor_limit,
    var::sensor1_lower_sensor_limit,
    var::sensor1_minimum_span,
    var::sensor_1_upper_lower_trim_units,
    var::sensor_1_upper_trim_point_limit,
    var::sensor_1_lower_trim_point_limit,
    var::sensor_1_upper_trim_point_value,
    var::sensor_1_lower_trim_point_value,
};
// Writing either of these two variables starts the refresh of the eleven variables above. That
// list covers the sensor 1 measurement unit and its five range, limit and span values (not
// sensor1_digital_value), plus the trim unit and its four trim point variables.
constexpr VariableName kSensor1ConnectionTriggers[] = {var::sensor_1_connection, var::sensor_1_type};
// The refreshed list is passed before the triggers, the same order kWriteProtect uses.
constexpr RefreshRelationSpec kSensor1Connection{kSensor1ConnectionRefreshed, kSensor1ConnectionTriggers};

constexpr VariableName kWriteProtectRefreshed[] = {var::write_protect};
constexpr VariableName kWriteProtectTriggers[] = {var::write_protect_enable};
constexpr RefreshRelationSpec kWriteProtect{kWriteProtectRefreshed, kWriteProtectTriggers};

// ---- write-as-one relations ----

constexpr VariableName kSensorConnect1Members[] = {var::sensor_1_type, var::sensor_1_connection};
// The members are the same two variables that trigger kSensor1Connection, listed with the type
// first.
constexpr WriteAsOneSpec kSensorConnect1{kSensorConnect1Members};

}  // namespace

// Each builder ignores the kernel and model and hands *need(Obj) with its constant spec to the
// matching Fill function, so the relation's content comes only from the tables above.
void UnitRelation_sensor1_measurement_relation(IDDKernel*, IComponentModel*, IUnitRelation** Obj) {
    FillUnitRelation(*need(Obj), kSensor1MeasurementUnits);
}
void UnitRelation_sensor_1_trim_relation(IDDKernel*, IComponentModel*, IUnitRelation** Obj) {
    FillUnitRelation(*need(Obj), kSensor1TrimUnits);
}
void UnitRelation_ambient_temp_relation(IDDKernel*, IComponentModel*, IUnitRelation** Obj) {
    FillUnitRelation(*need(Obj), kAmbientTempUnits);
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
