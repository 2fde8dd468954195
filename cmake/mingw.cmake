# Cross toolchain for Windows with mingw-w64, POSIX thread model.
# ZRK_ARCH: i686 (PE32, the component as shipped) or x86_64 (PE32+, what the tests run under Wine
# where the machine runs no 32-bit code). Not given, it is what scripts/machine, the one place that
# decides, chooses for this machine; the checks CMake compiles with this toolchain get the same.
if(NOT ZRK_ARCH)
    execute_process(COMMAND bash -c "ROOT=\"$1\" && source \"$1/scripts/machine\" && echo \"$ZRK_ARCH\""
                            bash ${CMAKE_CURRENT_LIST_DIR}/..
                    OUTPUT_VARIABLE ZRK_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT ZRK_ARCH MATCHES "^(i686|x86_64)$")
    message(FATAL_ERROR "ZRK_ARCH must be i686 or x86_64, not '${ZRK_ARCH}'")
endif()
set(ZRK_ARCH ${ZRK_ARCH} CACHE STRING "i686 or x86_64")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZRK_ARCH)
set(CMAKE_SYSTEM_NAME Windows)
if(ZRK_ARCH STREQUAL "i686")
    set(CMAKE_SYSTEM_PROCESSOR x86)
else()
    set(CMAKE_SYSTEM_PROCESSOR AMD64)
endif()
set(ZRK_TRIPLE ${ZRK_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER   ${ZRK_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZRK_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${ZRK_TRIPLE}-windres)
set(WIDL_EXECUTABLE    ${ZRK_TRIPLE}-widl CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/${ZRK_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT    "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
