# add_idl(<name> <idl file> [DEPENDS ...]): generates gen/<name>.h, gen/<name>_i.c and gen/<name>.tlb
# for the architecture being built, and (where the build also makes the shipped DLL beside)
# gen32/<name>.tlb for 32-bit Windows.
set(GEN_DIR ${CMAKE_BINARY_DIR}/gen)
set(GEN32_DIR ${CMAKE_BINARY_DIR}/gen32)
file(MAKE_DIRECTORY ${GEN_DIR} ${GEN32_DIR})
# Each target's stdole2.tlb comes from Wine's library folder of that target.
set(WIDL_win32 -m32 -L${WINE_WINDOWS_LIBS_win32})
set(WIDL_win64 -m64 -L${WINE_WINDOWS_LIBS_win64})
set(WIDL_ARCH ${WIDL_${WINE_ARCH}})
set(WIDL_COMMON -I/usr/include/wine/wine/windows -I${CMAKE_SOURCE_DIR}/host)

function(add_idl name idl)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set(src ${CMAKE_SOURCE_DIR}/${idl})
    set(W ${WIDL_EXECUTABLE} ${WIDL_ARCH} ${WIDL_COMMON} -I${GEN_DIR} -L${GEN_DIR})
    set(outputs ${GEN_DIR}/${name}.h ${GEN_DIR}/${name}_i.c ${GEN_DIR}/${name}.tlb)
    set(commands
        COMMAND ${W} -h -o ${GEN_DIR}/${name}.h ${src}
        COMMAND ${W} -u -o ${GEN_DIR}/${name}_i.c ${src}
        COMMAND ${W} -t -o ${GEN_DIR}/${name}.tlb ${src})
    if(ZRK_BUILDS_PRODUCT)
        list(APPEND outputs ${GEN32_DIR}/${name}.tlb)
        list(APPEND commands COMMAND ${WIDL_EXECUTABLE} ${WIDL_win32} ${WIDL_COMMON} -I${GEN_DIR} -L${GEN32_DIR}
             -t -o ${GEN32_DIR}/${name}.tlb ${src})
    endif()
    add_custom_command(OUTPUT ${outputs} ${commands}
        DEPENDS ${src} ${ARG_DEPENDS} COMMENT "widl ${idl}" VERBATIM)
endfunction()
