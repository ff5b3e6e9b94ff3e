# cmake -DXML=<package xml> -DTOOL=<update-mime-database> -DWORK=<folder> -P CheckMimeType.cmake
# Builds a MIME database from the package file alone and checks that *.reading files get the
# reading type with its icon.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/packages)
configure_file(${XML} ${WORK}/packages/quorvane.xml COPYONLY)
execute_process(COMMAND ${TOOL} ${WORK} RESULT_VARIABLE result ERROR_VARIABLE errors)
# It always notes that the folder is not one desktops search; anything else is a complaint.
if(NOT result EQUAL 0 OR errors MATCHES "[Ee]rror|[Ww]arning|[Uu]nknown")
    message(FATAL_ERROR "update-mime-database refused the file: ${errors}")
endif()
file(READ ${WORK}/globs2 globs)
if(NOT globs MATCHES "application/x-quorvane-reading:\\*\\.reading")
    message(FATAL_ERROR "*.reading is not mapped to the reading type:\n${globs}")
endif()
file(READ ${WORK}/icons icons)
if(NOT icons MATCHES "application/x-quorvane-reading:application-x-quorvane-reading")
    message(FATAL_ERROR "the reading type has no icon:\n${icons}")
endif()
