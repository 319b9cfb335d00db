# What `cmake --install` puts where (FHS layout under the prefix), and the .deb CPack makes of
# it. The icons are stored pictures (tools/icons-update draws them), so installing needs no GL.
include(GNUInstallDirs)

set(VARNO_DIST ${PROJECT_SOURCE_DIR}/dist)
set(VARNO_APP_ID com.varno.Varno)
set(VARNO_ICON_SIZES 48 64 128 256 512)

install(TARGETS varno RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VARNO_DIST}/${VARNO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VARNO_DIST}/${VARNO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VARNO_ICON_SIZES})
  install(FILES ${VARNO_DIST}/icons/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME varno.png)
endforeach()
install(FILES ${VARNO_DIST}/icons/scalable.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME varno.svg)

# Man pages are installed compressed, without a time stamp, so the package is reproducible.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/varno.6.gz
                   COMMAND gzip -9 -n -c ${VARNO_DIST}/varno.6 > ${PROJECT_BINARY_DIR}/varno.6.gz
                   DEPENDS ${VARNO_DIST}/varno.6 VERBATIM)
add_custom_target(varno_man ALL DEPENDS ${PROJECT_BINARY_DIR}/varno.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/varno.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varno)
set(CPACK_PACKAGE_VENDOR "The Varno developers")
set(CPACK_PACKAGE_CONTACT "The Varno developers <varno@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "endless traffic-driving game on a five-lane highway")
set(CPACK_PACKAGE_DESCRIPTION "Change lanes through the traffic, collect coins and energy, \
take power vehicles, outrun the police and reach a checkpoint every 1000 m before the countdown \
ends.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://varno.example.com/)
# The libraries come from the binary itself; the font is read at start-up by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
