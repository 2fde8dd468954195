# GoogleTest built from Debian's sources with the cross toolchain; one executable per test file
# (tests/<area>_test.cpp), one CTest entry per executable, run under Wine.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

add_library(test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
target_link_libraries(test_main PUBLIC hosttest gmock gtest)

# The Windows programs the tests run go through tests/support/verdict.sh, which judges how they
# end: with status 0, and a GoogleTest program (VERDICT_GTEST) after its summary; where not, it
# says so in a line (which also fails a test that judges the output alone).
set(VERDICT sh ${CMAKE_SOURCE_DIR}/tests/support/verdict.sh)
set(VERDICT_GTEST ${VERDICT} --gtest ${WINE_RUN})

# The component is registered in the build's Wine prefix before the tests and removed after them.
add_test(NAME register_component
         COMMAND ${WINE_RUN} regsvr32 /s ${BIN_DIR}/ZRKQWLV90537402.dll)
set_tests_properties(register_component PROPERTIES FIXTURES_SETUP registered)
add_test(NAME unregister_component
         COMMAND ${WINE_RUN} regsvr32 /u /s ${BIN_DIR}/ZRKQWLV90537402.dll)
set_tests_properties(unregister_component PROPERTIES FIXTURES_CLEANUP registered)

# The examples as a host runs them, with the component registered: the C++ host, and the script
# host of the prefix once the host's libraries are registered there (hostlibs), as a late-bound
# call needs them. Each prints the maker's name.
add_test(NAME register_host_libraries COMMAND ${WINE_RUN} $<TARGET_FILE:hostlibs>)
set_tests_properties(register_host_libraries PROPERTIES FIXTURES_SETUP host_libraries RESOURCE_LOCK com_registry)
add_test(NAME example_host COMMAND ${VERDICT} ${WINE_RUN} $<TARGET_FILE:host_example>)
add_test(NAME example_script_host COMMAND ${VERDICT} ${WINE_RUN} cscript //nologo read_manufacturer.vbs
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/examples)
set_tests_properties(example_host PROPERTIES FIXTURES_REQUIRED registered RESOURCE_LOCK com_registry
    PASS_REGULAR_EXPRESSION "^ManufacturerName: BREVOLANT\r?\nDeviceName: X52 V07\\.01\r?\ncompiler attributes: 0\r?\n$")
set_tests_properties(example_script_host PROPERTIES FIXTURES_REQUIRED "registered;host_libraries"
    RESOURCE_LOCK com_registry PASS_REGULAR_EXPRESSION "^BREVOLANT\r?\n$")
# The C++ host again with WINEPREFIX and Wine's other settings set elsewhere, as a host developer's
# shell may have them: it still runs in the build's prefix and leaves the other one untouched.
add_test(NAME own_prefix COMMAND bash ${CMAKE_SOURCE_DIR}/tests/own_prefix_test.sh ${WINE_RUN}
                                      $<TARGET_FILE:host_example>)
set_tests_properties(own_prefix PROPERTIES FIXTURES_REQUIRED registered RESOURCE_LOCK com_registry)

# Every change of the component links the test programs again. At most four link at once, so that
# the shipped DLL's build, which the same change starts, takes its place beside them at once and
# does not wait behind them (docs/performance.md, "A catalogue edit").
set_property(GLOBAL APPEND PROPERTY JOB_POOLS test_links=6)
file(GLOB TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
foreach(src ${TEST_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    set_target_properties(${name} PROPERTIES JOB_POOL_LINK test_links)
    target_link_libraries(${name} PRIVATE test_main zrk_core version)
    add_dependencies(${name} ZRKQWLV90537402)
    add_test(NAME ${name} COMMAND ${VERDICT_GTEST} $<TARGET_FILE:${name}> --gtest_brief=1
             WORKING_DIRECTORY ${BIN_DIR})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED registered TIMEOUT 600 RESOURCE_LOCK com_registry)
endforeach()

# The manufacturer names that company_identification_code carries come from the team's data file
# beside the checkout; where that is missing, from the copy of it in tests/data.
get_filename_component(MANUFACTURER_NAMES ${CMAKE_SOURCE_DIR}/../shared/data/manufacturer-names.tsv ABSOLUTE)
if(NOT EXISTS ${MANUFACTURER_NAMES})
    set(MANUFACTURER_NAMES ${CMAKE_SOURCE_DIR}/tests/data/manufacturer-names.tsv)
endif()
target_compile_definitions(standard_tables_test PRIVATE ZRK_MANUFACTURER_NAMES="${MANUFACTURER_NAMES}")

# The component as shipped (the 32-bit DLL), checked as a file: format, exports, imports, resources
# and the type library it carries, read without loading it.
add_test(NAME product_dll
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/product_dll_check.py ${PRODUCT_DLL} ${PRODUCT_TLB})

# Faults of the constant item data are build errors: a file of malformed items, compiled as the
# component's sources are, must fail at each of them with its fault, and nowhere else.
add_test(NAME malformed_items
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/malformed_items_check.py ${CMAKE_CXX_COMPILER}
                 ${CMAKE_SOURCE_DIR}/tests/malformed_items.cpp -std=c++20 -DUNICODE -D_UNICODE -DNOMINMAX
                 -I${GEN_DIR} -I${CMAKE_SOURCE_DIR})

# The console as a user meets it: ddprobe's exit statuses and what it writes where, for a table of
# calls.
add_test(NAME console
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/console_check.py ${WINE_RUN} $<TARGET_FILE:ddprobe>)
set_tests_properties(console PROPERTIES FIXTURES_REQUIRED registered TIMEOUT 900 RESOURCE_LOCK com_registry)

# Registrations as the console tools meet them: ddprobe refuses to run where the component's
# classes are not registered to the DLL beside it; hostlibs says what it registers.
add_test(NAME registration
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/registration_check.py ${WINE_RUN} $<TARGET_FILE:ddprobe>
                 ${BIN_DIR}/ZRKQWLV90537402.dll $<TARGET_FILE:hostlibs>)
set_tests_properties(registration PROPERTIES FIXTURES_REQUIRED "registered;host_libraries" TIMEOUT 600
                     RESOURCE_LOCK com_registry)

# A crash or an early end fails its program every run: a program that reads address 0, through the
# wrapper; tests that crash or end their program, as the suite's programs run; ddprobe under
# scripts/run's stage, its method body crashing.
add_executable(crashing_program ${CMAKE_SOURCE_DIR}/tests/crashing_program.cpp)
add_executable(verdict_cases ${CMAKE_SOURCE_DIR}/tests/verdict_cases.cpp)
target_link_libraries(verdict_cases PRIVATE test_main)
add_test(NAME verdicts
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/verdict_check.py ${CMAKE_BINARY_DIR} ${ZRK_ARCH}
                 $<TARGET_FILE:crashing_program> $<TARGET_FILE:verdict_cases> -- ${VERDICT_GTEST})
set_tests_properties(verdicts PROPERTIES FIXTURES_REQUIRED registered TIMEOUT 600 RESOURCE_LOCK com_registry)

# The scripts' sessions (locks, signals, the registration check), without Wine.
add_test(NAME script_sessions COMMAND bash ${CMAKE_SOURCE_DIR}/tests/session_test.sh)
set_tests_properties(script_sessions PROPERTIES TIMEOUT 300)
