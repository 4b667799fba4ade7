# Where the game lands on a Linux desktop, and the Debian package that carries it there.
#
# The application id is also the program's desktop file name (main.cpp): Wayland compositors
# match a window's app id against the installed desktop entry of that name, and software
# centres find the metainfo by it.

include(GNUInstallDirs)

set(TRIMORRA_APP_ID "org.trimorra.Trimorra")
# The ladybird renditions drawn by the picture generator, one folder per size.
set(TRIMORRA_ICON_SIZES 16 22 24 32 48 64 128 256)
# Debian puts games in /usr/games, which its PATH names; a home install may want "bin".
set(TRIMORRA_INSTALL_GAMESDIR games CACHE PATH "Folder of the program, under the prefix")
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

# Debian wants the changelog and the manual page compressed at the highest level, and without
# gzip's name and time stamp so that the bytes depend on the text alone.
find_program(GZIP gzip REQUIRED)
function(trimorra_gzip source output)
    add_custom_command(OUTPUT "${output}"
        COMMAND ${GZIP} -9nc "${source}" > "${output}"
        DEPENDS "${source}"
        VERBATIM)
endfunction()
set(TRIMORRA_DOCS_DIR "${PROJECT_BINARY_DIR}/docs")
file(MAKE_DIRECTORY "${TRIMORRA_DOCS_DIR}")
trimorra_gzip("${TRIMORRA_CHANGELOG}" "${TRIMORRA_DOCS_DIR}/changelog.gz")
trimorra_gzip("${PROJECT_SOURCE_DIR}/data/trimorra.6" "${TRIMORRA_DOCS_DIR}/trimorra.6.gz")
add_custom_target(trimorra_docs ALL
    DEPENDS "${TRIMORRA_DOCS_DIR}/changelog.gz" "${TRIMORRA_DOCS_DIR}/trimorra.6.gz")

install(FILES "${PROJECT_SOURCE_DIR}/data/copyright" "${TRIMORRA_DOCS_DIR}/changelog.gz"
    DESTINATION ${TRIMORRA_DOCDIR})
install(FILES "${TRIMORRA_DOCS_DIR}/trimorra.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(TrimorraPackage)
