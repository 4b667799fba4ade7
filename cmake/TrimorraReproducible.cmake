# A build that gives the same bytes wherever the source tree lies and whenever it is built.
#
# The time stamp every generated file carries (the Debian package's members, the compressed
# documents) is SOURCE_DATE_EPOCH, and when that is unset, the date of the newest release in
# the changelog: a tree exported from a release gives the same package as its checkout.

set(TRIMORRA_CHANGELOG "${PROJECT_SOURCE_DIR}/CHANGELOG")

# The Unix time of the first entry's trailer line (" -- Name <mail>  Fri, 18 Dec 2026 ...").
function(trimorra_changelog_epoch out)
    find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
    execute_process(
        COMMAND ${DPKG_PARSECHANGELOG} -l "${TRIMORRA_CHANGELOG}" -S Timestamp
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "no release date in ${TRIMORRA_CHANGELOG}")
    endif()
    set(${out} "${epoch}" PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TRIMORRA_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    trimorra_changelog_epoch(TRIMORRA_SOURCE_DATE_EPOCH)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TRIMORRA_CHANGELOG}")

# Paths in an optimised binary (from __FILE__, debug information, generated sources) name the
# tree as "." instead of where it was built. The debug builds keep the real paths, for the
# debugger and for test failures that name their source file.
add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>")

# Generators of the build stamp what they write with SOURCE_DATE_EPOCH when it is set: Qt's
# resource compiler would otherwise store each picture's modification time in the program, and
# a checkout and an exported tree differ in those. CMake has no public launcher for custom
# commands; this one is what CTest itself uses, and Makefile and Ninja builds both honour it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TRIMORRA_SOURCE_DATE_EPOCH}")
