# Installation as a desktop program (GNU folders, desktop entry, icon theme, AppStream) and the
# Debian package built from it by CPack.
include(GNUInstallDirs)

set(PICTARO_APP_ID app.pictaro.Pictaro)

install(TARGETS Pictaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${PICTARO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${PICTARO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${ICON_SIZES})
    install(FILES ${GEN_DIR}/icon${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${PICTARO_APP_ID}.png)
endforeach()

# Debian keeps a package's copyright and its compressed changelog beside its documentation, and
# a compressed manual page for every program.
function(pictaro_gzip source output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/${source} > ${output}
        DEPENDS ${CMAKE_SOURCE_DIR}/${source}
        VERBATIM)
endfunction()
set(PICTARO_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
set(PICTARO_MANUAL ${CMAKE_BINARY_DIR}/Pictaro.1.gz)
pictaro_gzip(packaging/changelog ${PICTARO_CHANGELOG})
pictaro_gzip(packaging/Pictaro.1 ${PICTARO_MANUAL})
add_custom_target(package_documents ALL DEPENDS ${PICTARO_CHANGELOG} ${PICTARO_MANUAL})
install(FILES packaging/copyright ${PICTARO_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pictaro)
install(FILES ${PICTARO_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pictaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Pictaro developers <support@pictaro.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn whatever is on the screen into icons and small pictures")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pictaro.app/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The web client, the secret store and the offline text recognition open libcurl, libsecret and
# libtesseract at their first use, so the shared-library scan does not see them; the language data
# are packages of their own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libcurl4, libsecret-1-0, libtesseract5, tesseract-ocr-eng, tesseract-ocr-chi-sim")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary first and indents these lines as Debian wants them.
file(READ ${CMAKE_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
include(CPack)
