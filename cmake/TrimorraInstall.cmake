# Where the game lands on a Linux desktop, and the Debian package that carries it there.
#
# The application id is also the program's desktop file name (main.cpp): Wayland compositors
# match a window's app id against the installed desktop entry of that name, and software
# centres find the metainfo by it.

include(GNUInstallDirs)

set(TRIMORRA_APP_ID "org.trimorra.Trimorra")
# The ladybird renditions drawn by the picture generator, one folder per size.
set(TRIMORRA_ICON_SIZES 32 48 64 128 256)

install(TARGETS trimorra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${PROJECT_SOURCE_DIR}/data/${TRIMORRA_APP_ID}.desktop"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/data/${TRIMORRA_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS TRIMORRA_ICON_SIZES)
    install(FILES "${PROJECT_SOURCE_DIR}/assets/hicolor/${size}x${size}/trimorra.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TRIMORRA_APP_ID}.png)
endforeach()

# The Debian package. Its library dependencies come from dpkg-shlibdeps: libqt6gui6 brings the
# X11 platform plugin and the GIF, ICO and JPEG readers the embedded pictures need, and through
# fontconfig some font. Every window's text is laid out for a plain sans-serif face, so the
# package asks for the one the layout is checked with rather than whichever font fontconfig
# happens to pick.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trimorra)
set(CPACK_PACKAGE_VERSION "${TRIMORRA_VERSION_STRING}")
set(CPACK_PACKAGE_VENDOR "L'équipe Trimorra")
set(CPACK_PACKAGE_CONTACT "L'équipe Trimorra <trimorra@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tout simplement un jeu de Trimorra...")
set(CPACK_PACKAGE_DESCRIPTION "Un jeu super: le jeu de Trimorra!\n\
Vous jouez les croix contre l'ordinateur, qui joue les ronds, sur un\n\
plateau de trois cases sur trois. Tous les textes du jeu sont en français.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY trimorra)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
