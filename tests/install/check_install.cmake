# Installs the build into a fresh DESTDIR under the package's prefix and checks the tree the way
# a desktop reads it: the entry's Exec and Icon, the metainfo's id, launchable and release, and
# an icon of the right size in each hicolor folder. Anything else installed is a fault too: it
# would end up in the Debian package.
#
# cmake -DBUILD_DIR=... -DDESTDIR=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=32;48;...
#       -DAPPSTREAMCLI=... -P check_install.cmake

set(errors "")
macro(fail message)
    string(APPEND errors "  ${message}\n")
endmacro()

# The value of "Key=" in a desktop entry's text, or "" when the key is absent.
function(desktop_value text key out)
    string(REGEX MATCH "\n${key}=([^\n]*)" line "\n${text}")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Width and height from a PNG's header, or "not a PNG".
function(png_size file out)
    file(READ "${file}" head LIMIT 24 HEX)
    if(NOT head MATCHES "^89504e470d0a1a0a........49484452(........)(........)$")
        set(${out} "not a PNG" PARENT_SCOPE)
        return()
    endif()
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${DESTDIR}")
set(ENV{DESTDIR} "${DESTDIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(root "${DESTDIR}/usr")

set(desktop_file "share/applications/${APP_ID}.desktop")
set(metainfo_file "share/metainfo/${APP_ID}.metainfo.xml")
set(expected "${desktop_file}" "${metainfo_file}")
foreach(file IN LISTS expected)
    if(NOT EXISTS "${root}/${file}")
        message(FATAL_ERROR "not installed: /usr/${file}")
    endif()
endforeach()

file(READ "${root}/${desktop_file}" desktop)
desktop_value("${desktop}" Exec exec)
desktop_value("${desktop}" Icon icon)
# Exec is looked up in PATH, so it must be a bare name that lands in /usr/bin.
list(APPEND expected "bin/${exec}")
if(NOT EXISTS "${root}/bin/${exec}" OR IS_DIRECTORY "${root}/bin/${exec}")
    fail("Exec=${exec}: no program /usr/bin/${exec}")
endif()
foreach(size IN LISTS ICON_SIZES)
    set(icon_file "share/icons/hicolor/${size}x${size}/apps/${icon}.png")
    list(APPEND expected "${icon_file}")
    if(NOT EXISTS "${root}/${icon_file}")
        fail("Icon=${icon}: no /usr/${icon_file}")
        continue()
    endif()
    png_size("${root}/${icon_file}" actual)
    if(NOT actual STREQUAL "${size}x${size}")
        fail("/usr/${icon_file} is ${actual}, not ${size}x${size}")
    endif()
endforeach()

file(READ "${root}/${metainfo_file}" metainfo)
string(REGEX MATCH "<id>([^<]*)</id>" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL APP_ID)
    fail("metainfo id '${CMAKE_MATCH_1}' is not ${APP_ID}")
endif()
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL "${APP_ID}.desktop")
    fail("metainfo launchable '${CMAKE_MATCH_1}' is not ${APP_ID}.desktop")
endif()
string(REGEX MATCH "<binary>([^<]*)</binary>" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL exec)
    fail("metainfo provides binary '${CMAKE_MATCH_1}', the entry runs '${exec}'")
endif()
# Releases are listed newest first; the newest must be the version the program reports.
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("newest metainfo release is '${CMAKE_MATCH_1}', the program is ${VERSION}")
endif()

# The metainfo and the entry it launches, read together from the installed tree.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --strict "${root}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    fail("appstreamcli validate-tree:\n${output}")
endif()

file(GLOB_RECURSE installed RELATIVE "${root}" LIST_DIRECTORIES false "${DESTDIR}/*")
list(REMOVE_ITEM installed ${expected})
if(installed)
    fail("installed beyond the desktop files: ${installed}")
endif()

if(errors)
    message(FATAL_ERROR "installed tree in ${DESTDIR}:\n${errors}")
endif()
