# The office bridge: LibreOffice's C++ UNO API when its SDK is installed (Debian packages
# libreoffice-writer and libreoffice-dev), else a bridge that reports every document as failed.
# The UNO headers are generated at build time from the office's type libraries.

set(QUORVANE_OFFICE_PROGRAM_DIR /usr/lib/libreoffice/program CACHE PATH
    "The office suite's program folder (soffice, types.rdb, fundamentalrc)")
set(QUORVANE_OFFICE_SDK_DIR /usr/lib/libreoffice/sdk CACHE PATH "The office suite's SDK folder")

find_program(QUORVANE_CPPUMAKER cppumaker PATHS ${QUORVANE_OFFICE_SDK_DIR}/bin NO_DEFAULT_PATH)
find_path(QUORVANE_UNO_INCLUDE_DIR sal/config.h
          PATHS ${QUORVANE_OFFICE_SDK_DIR}/include /usr/include/libreoffice NO_DEFAULT_PATH)
set(_uno_libs "")
foreach(lib uno_cppuhelpergcc3 uno_cppu uno_salhelpergcc3 uno_sal)
    find_library(QUORVANE_LIB_${lib} ${lib} PATHS ${QUORVANE_OFFICE_SDK_DIR}/lib NO_DEFAULT_PATH)
    list(APPEND _uno_libs ${QUORVANE_LIB_${lib}})
endforeach()

set(_office_dir ${CMAKE_CURRENT_SOURCE_DIR}/platform/office)
set(_types ${QUORVANE_OFFICE_PROGRAM_DIR}/types.rdb ${QUORVANE_OFFICE_PROGRAM_DIR}/types/offapi.rdb)
if(QUORVANE_CPPUMAKER AND QUORVANE_UNO_INCLUDE_DIR AND QUORVANE_LIB_uno_cppu
   AND QUORVANE_LIB_uno_sal AND QUORVANE_LIB_uno_cppuhelpergcc3 AND QUORVANE_LIB_uno_salhelpergcc3
   AND EXISTS ${QUORVANE_OFFICE_PROGRAM_DIR}/types.rdb
   AND EXISTS ${QUORVANE_OFFICE_PROGRAM_DIR}/types/offapi.rdb)
    set(QUORVANE_HAVE_UNO ON)
else()
    set(QUORVANE_HAVE_UNO OFF)
    message(WARNING "The LibreOffice SDK was not found (Debian packages libreoffice-writer and "
                    "libreoffice-dev): the Writer export reports every document as failed.")
endif()

# The program itself only knows the interface and finds the bridge's module at run time.
add_library(quorvane_office STATIC ${_office_dir}/OfficeBridge.h ${_office_dir}/OfficeModule.cpp
            ${_office_dir}/OfficeKeeper.h ${_office_dir}/OfficeKeeper.cpp)
target_include_directories(quorvane_office PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quorvane_office PUBLIC Qt6::Core)
set(QUORVANE_HAVE_UNO ${QUORVANE_HAVE_UNO} CACHE INTERNAL "The office bridge talks to LibreOffice")

if(QUORVANE_HAVE_UNO)
    set(_unoinc ${CMAKE_CURRENT_BINARY_DIR}/unoinc)
    set(_stamp ${_unoinc}/unoinc.stamp)
    add_custom_command(OUTPUT ${_stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${_unoinc}/com
        COMMAND ${QUORVANE_CPPUMAKER} -Gc -O${_unoinc} ${_types}
        COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
        DEPENDS ${_types}
        COMMENT "Generating the office's UNO headers"
        VERBATIM)
    add_custom_target(quorvane-unoinc DEPENDS ${_stamp})

    # The bridge itself, for the module and for the test that drives a real office.
    add_library(quorvane_office_uno STATIC ${_office_dir}/UnoOffice.h ${_office_dir}/UnoOffice.cpp)
    add_dependencies(quorvane_office_uno quorvane-unoinc)
    set_target_properties(quorvane_office_uno PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(quorvane_office_uno SYSTEM PRIVATE ${_unoinc} ${QUORVANE_UNO_INCLUDE_DIR})
    target_compile_definitions(quorvane_office_uno PRIVATE LINUX UNX GCC CPPU_ENV=gcc3
        QUORVANE_OFFICE_PROGRAM_DIR="${QUORVANE_OFFICE_PROGRAM_DIR}")
    target_include_directories(quorvane_office_uno PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(quorvane_office_uno PUBLIC Qt6::Core ${_uno_libs})
    # Whatever links the bridge finds the office's libraries where they lie.
    target_link_options(quorvane_office_uno INTERFACE
        "LINKER:-rpath-link,${QUORVANE_OFFICE_PROGRAM_DIR}"
        "LINKER:-rpath,${QUORVANE_OFFICE_PROGRAM_DIR}")

    # The module beside the program.
    add_library(quorvane-office MODULE ${_office_dir}/UnoModule.cpp)
    set_target_properties(quorvane-office PROPERTIES PREFIX "" SUFFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${QUORVANE_OUT_DIR})
    target_link_libraries(quorvane-office PRIVATE quorvane_office_uno)
    add_dependencies(quorvane_office quorvane-office)
endif()
