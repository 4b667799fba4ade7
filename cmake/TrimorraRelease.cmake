# The release this tree is, read from its newest entry in debian/changelog: the changelog is
# the one place that names the version and dates the release; the program, the package and the
# time stamps of generated files take both from there.
#
#   TRIMORRA_CHANGELOG        the changelog
#   TRIMORRA_VERSION_STRING   "1.02", as the game shows and ships it (CMake's numeric VERSION
#                             cannot spell it)
#   TRIMORRA_RELEASE_EPOCH    the Unix time of the entry's trailer line

set(TRIMORRA_CHANGELOG "${PROJECT_SOURCE_DIR}/debian/changelog")

# trimorra_changelog_field(<field> <out>): one field of the newest entry, as
# dpkg-parsechangelog gives it.
function(trimorra_changelog_field field out)
    find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
    execute_process(
        COMMAND ${DPKG_PARSECHANGELOG} -l "${TRIMORRA_CHANGELOG}" -S ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR value STREQUAL "")
        message(FATAL_ERROR "no ${field} in the newest entry of ${TRIMORRA_CHANGELOG}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

trimorra_changelog_field(Version TRIMORRA_VERSION_STRING)
trimorra_changelog_field(Timestamp TRIMORRA_RELEASE_EPOCH)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TRIMORRA_CHANGELOG}")
