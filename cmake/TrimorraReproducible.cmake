# A build that gives the same bytes wherever the source tree lies and whenever it is built.
#
# The time stamp every generated file carries is SOURCE_DATE_EPOCH, and when that is unset, the
# day of the release (TrimorraRelease), never the time of the build: a tree exported from a
# release gives the same program as its checkout, and two builds of one tree at two times give
# the same bytes. (dpkg-buildpackage sets SOURCE_DATE_EPOCH to the changelog entry's time.)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TRIMORRA_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    set(TRIMORRA_SOURCE_DATE_EPOCH "${TRIMORRA_RELEASE_EPOCH}")
endif()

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
