# Installing and packaging: `cmake --install` lays the program out where programs live
# (bin/quorvane, its data under share/quorvane, the desktop entry, icons, the reading files' MIME
# type and the AppStream metainfo); CPack builds a Debian package from the same rules.

include(GNUInstallDirs)
set(QUORVANE_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/quorvane)
set(QUORVANE_APP_ID org.ostrelmark.Quorvane)

install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The Writer export's bridge to LibreOffice, loaded when the first document is made.
if(TARGET quorvane-office)
    install(TARGETS quorvane-office LIBRARY DESTINATION lib/quorvane)
endif()
# What ships beside the program: the decks (drawn at build time), the language packs with their
# compiled help, and the spreads.
install(DIRECTORY ${QUORVANE_OUT_DIR}/Pics ${QUORVANE_OUT_DIR}/Langs ${QUORVANE_OUT_DIR}/Spreads
        DESTINATION ${QUORVANE_DATA_INSTALL_DIR})

set(_desktop ${CMAKE_SOURCE_DIR}/data/desktop)
install(FILES ${_desktop}/${QUORVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/${QUORVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_desktop}/${QUORVANE_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${QUORVANE_APP_ID}.xml)

# The icons, drawn by the deck generator.
if(TARGET quorvane-deckgen)
    set(_icons ${CMAKE_BINARY_DIR}/generated/icons)
    set(_icon_sizes 16 22 24 32 48 64 128 256)
    set(_icon_files ${_icons}/quorvane.svg ${_icons}/application-x-quorvane-reading.svg)
    foreach(_size IN LISTS _icon_sizes)
        list(APPEND _icon_files ${_icons}/quorvane-${_size}.png
                                ${_icons}/application-x-quorvane-reading-${_size}.png)
    endforeach()
    add_custom_command(OUTPUT ${_icon_files}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/generated
                $<TARGET_FILE:quorvane-deckgen> --icons ${_icons}
        DEPENDS quorvane-deckgen
        COMMENT "Drawing the icons"
        VERBATIM)
    add_custom_target(quorvane-icons ALL DEPENDS ${_icon_files})
    set(_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    foreach(_size IN LISTS _icon_sizes)
        install(FILES ${_icons}/quorvane-${_size}.png
                DESTINATION ${_hicolor}/${_size}x${_size}/apps RENAME quorvane.png)
        install(FILES ${_icons}/application-x-quorvane-reading-${_size}.png
                DESTINATION ${_hicolor}/${_size}x${_size}/mimetypes
                RENAME application-x-quorvane-reading.png)
    endforeach()
    install(FILES ${_icons}/quorvane.svg DESTINATION ${_hicolor}/scalable/apps)
    install(FILES ${_icons}/application-x-quorvane-reading.svg
            DESTINATION ${_hicolor}/scalable/mimetypes)
endif()

# The Debian package. Its dependencies are the program's libraries as dpkg-shlibdeps reads them
# (Qt 6, libjpeg-turbo, chmlib), worked out when the package is made (DebDepends.cmake), and
# Qt's translations. The
# office is only recommended: the Writer export's bridge is a module that the program loads when
# it is there, and without LibreOffice only that export is missing.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Ostrelmark")
set(CPACK_PACKAGE_CONTACT "Quorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lay out tarot readings and read the cards' meanings")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane lays out tarot readings on the screen: choose a spread, shuffle and cut the deck,\n"
    "draw the cards from a fanned row and read their meanings, upright or reversed. Readings\n"
    "are saved with notes, printed as a web page or PDF, or exported to LibreOffice Writer.\n"
    "Two decks and five languages (English, Russian, French, German, Spanish).")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(QUORVANE_DEB_BINARY $<TARGET_FILE:quorvane>)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/DebDepends.cmake
     CONTENT "set(QUORVANE_DEB_BINARY \"${QUORVANE_DEB_BINARY}\")\ninclude(\"${CMAKE_SOURCE_DIR}/cmake/DebDepends.cmake\")\n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/DebDepends.cmake)
# LibreOffice Writer for the Writer export; Qt's further picture readers (WebP, TIFF) for decks
# imported from such pictures.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, qt6-image-formats-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
