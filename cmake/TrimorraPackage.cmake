# The Debian package, in the archive's language. Its library dependencies come from
# dpkg-shlibdeps: libqt6gui6 brings the X11 platform plugin and the GIF, ICO and JPEG readers
# the embedded pictures need, and through fontconfig some font. Every window's text is laid
# out for a plain sans-serif face, so the package asks for the one the layout is checked with
# rather than whichever font fontconfig happens to pick.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trimorra)
set(CPACK_PACKAGE_VERSION "${TRIMORRA_VERSION_STRING}")
set(CPACK_PACKAGE_VENDOR "The Trimorra developers")
set(CPACK_PACKAGE_CONTACT "The Trimorra developers <trimorra@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses against the computer, in French")
# Debian wraps nothing: the lines of the long description stay as written here.
set(CPACK_PACKAGE_DESCRIPTION "\
Trimorra is a small desktop game of noughts and crosses, also known as\n\
tic-tac-toe. You play the crosses against the computer, which plays the\n\
noughts on a board of three by three cells and answers each move at once.\n\
\n\
The game itself, its windows and its messages, is in French.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY trimorra)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")

# CPack stamps every member of the package with SOURCE_DATE_EPOCH when it is set in its own
# environment; this file is read by cpack itself, so the changelog's date reaches it too.
set(TRIMORRA_CPACK_CONFIG "${PROJECT_BINARY_DIR}/TrimorraCPackConfig.cmake")
file(CONFIGURE OUTPUT "${TRIMORRA_CPACK_CONFIG}" CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "@TRIMORRA_SOURCE_DATE_EPOCH@")
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${TRIMORRA_CPACK_CONFIG}")
include(CPack)
