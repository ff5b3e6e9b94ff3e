# Run by CPack before it makes the Debian package: the package depends on what the program's own
# executable needs, as dpkg-shlibdeps reads it. The Writer export's module is left out on
# purpose: it needs LibreOffice, which the package only recommends. Qt's own translations (the
# file and colour dialogs and message box buttons in the program's language) are data, not a
# library, so they are added by name.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_PACKAGE_DEPENDS)
    find_program(_shlibdeps dpkg-shlibdeps)
    if(NOT _shlibdeps)
        message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev)")
    endif()
    set(_work ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
    file(MAKE_DIRECTORY ${_work}/debian)
    file(WRITE ${_work}/debian/control
         "Source: quorvane\n\nPackage: quorvane\nArchitecture: any\n")
    execute_process(COMMAND ${_shlibdeps} -O -e ${QUORVANE_DEB_BINARY}
                    WORKING_DIRECTORY ${_work}
                    OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0 OR NOT _out MATCHES "shlibs:Depends=([^\n]*)")
        message(FATAL_ERROR "dpkg-shlibdeps failed: ${_err}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, qt6-translations-l10n")
endif()
