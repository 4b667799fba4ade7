# Where the game lands on a Linux desktop: the program, its desktop entry, metainfo and icons,
# the manual page in English and in French, and the copyright file. The Debian package
# (debian/) installs through these rules too; debhelper adds the changelog and compresses the
# documents.
#
# The application id (TrimorraRelease) is also the program's desktop file name (main.cpp):
# Wayland compositors match a window's app id against the installed desktop entry of that name,
# and software centres find the metainfo by it.

include(GNUInstallDirs)

# The ladybird renditions drawn by the picture generator, one folder per size.
set(TRIMORRA_ICON_SIZES 16 22 24 32 48 64 128 256)
# Debian puts games in /usr/games, which its PATH names; a home install wants "bin" (the home
# preset). A folder under the prefix, so that `cmake --install --prefix` moves it along.
set(TRIMORRA_INSTALL_GAMESDIR games CACHE STRING "Folder of the program, under the prefix")
if(IS_ABSOLUTE "${TRIMORRA_INSTALL_GAMESDIR}")
    message(FATAL_ERROR "TRIMORRA_INSTALL_GAMESDIR must be a folder under the install prefix, "
        "such as games or bin, not the absolute ${TRIMORRA_INSTALL_GAMESDIR}")
endif()
set(TRIMORRA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/trimorra)

# Every folder the install creates gets the same mode, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Qt's project setup gives installed programs a RUNPATH next to themselves; the game links only
# the system's Qt, which the dynamic loader finds on its own.
set_target_properties(trimorra PROPERTIES INSTALL_RPATH "")

install(TARGETS trimorra RUNTIME DESTINATION ${TRIMORRA_INSTALL_GAMESDIR})
install(FILES "${PROJECT_SOURCE_DIR}/data/${TRIMORRA_APP_ID}.desktop"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/data/${TRIMORRA_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS TRIMORRA_ICON_SIZES)
    install(FILES "${PROJECT_SOURCE_DIR}/assets/hicolor/${size}x${size}/trimorra.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TRIMORRA_APP_ID}.png)
endforeach()
# The English page is the one man finds in any locale without a page of its own; the French
# one is found in French locales.
install(FILES "${PROJECT_SOURCE_DIR}/data/man/trimorra.6" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${PROJECT_SOURCE_DIR}/data/man/trimorra.fr.6"
    DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man6 RENAME trimorra.6)
# The licence goes with every copy of the program, as the copyright file where Debian keeps it
# (the Debian package puts debian/copyright, which names every file's licence, in its place).
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION ${TRIMORRA_DOCDIR} RENAME copyright)
