// Menus not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

// Each entry point in this file takes the kernel, the component model and the address of the
// menu-attributes pointer, and returns at once without reading or writing any of them: the object
// keeps what it had, a null argument is never dereferenced, and with no return value no caller
// sees a failure. The first six share the names of the menus registered in entry_menus.cpp.
void MenuAttrs_upload_variables(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_hart_output(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_root_menu(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_hot_key(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_device_setup(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_process_variables(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
// The next seven carry, after MenuAttrs_, the names that service_menus.cpp registers with
// ZRK_MENU.
void MenuAttrs_diag_service(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_test_device(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_status_display(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_basic_setup(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_output_conditioning(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_device_info(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
// The twelve from here carry the names registered in setup_menus.cpp, from the transmitter
// variables to the terminal temperature page.
void MenuAttrs_MENU_xmtr_vars_single(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_calibration_single(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_sensor1_trim(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_variable_mapping(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_range_values(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_alarm_config(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_meter_variables(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_sensors_single(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_measurement_filtering(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_sensor_1_config(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_sensor_1_setup(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_electronics_temperature_sensor_block(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
// The eleven review pages of review_menus.cpp, from device information to measurement filtering.
void MenuAttrs_MENU_device_info_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_revisions_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_device_outputs_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_primary_variable_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_alarm_values_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_hart_output_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_meter_options_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_sensors_review_single(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_snsr_1_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_term_temp_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_measurement_filtering_review(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
// The five status-byte pages of status_byte_menus.cpp; with these, the file holds one entry point
// for each of the 41 menu names registered across the menu files.
void MenuAttrs_MENU_status_byte_0(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_status_byte_1(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_status_byte_2(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_status_byte_3(IDDKernel*, IComponentModel*, IMenuAttrs**) {}
void MenuAttrs_MENU_status_byte_4(IDDKernel*, IComponentModel*, IMenuAttrs**) {}

}  // namespace zrk
