# Installs the build into a fresh DESTDIR under the package's prefix and checks the tree the way
# a desktop and Debian read it: the entry's Exec, Icon, categories and keywords, the metainfo's
# id, launchable, categories, keywords, language and release, an icon of the right size in each
# hicolor folder, the program without a RUNPATH, the copyright file and the manual pages in
# English and French. Anything else installed is a fault too: it would end up in the Debian
# package. (That the files name the release the build is, the test release_agrees checks.)
#
# cmake -DBUILD_DIR=... -DDESTDIR=... -DAPP_ID=... -DICON_SIZES=32;48;...
#       -DGAMES_DIR=games -DAPPSTREAMCLI=... -DREADELF=...
#       -P check_install.cmake

include("${CMAKE_CURRENT_LIST_DIR}/appstream_issues.cmake")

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
set(copyright_file "share/doc/trimorra/copyright")
set(manual_files "share/man/man6/trimorra.6" "share/man/fr/man6/trimorra.6")
set(expected "${desktop_file}" "${metainfo_file}" "${copyright_file}" ${manual_files})
foreach(file IN LISTS expected)
    if(NOT EXISTS "${root}/${file}")
        message(FATAL_ERROR "not installed: /usr/${file}")
    endif()
endforeach()

file(READ "${root}/${desktop_file}" desktop)
file(READ "${root}/${metainfo_file}" metainfo_text)
desktop_value("${desktop}" Exec exec)
desktop_value("${desktop}" Icon icon)
# Software centres and menus search the untranslated texts in English: the game's common
# English names must be there, the French ones under [fr].
desktop_value("${desktop}" Keywords keywords)
desktop_value("${desktop}" "Keywords\\[fr\\]" keywords_fr)
foreach(word "noughts and crosses" "tic-tac-toe")
    if(NOT ";${keywords};" MATCHES ";${word};")
        fail("the desktop entry's Keywords lack '${word}'")
    endif()
    if(NOT metainfo_text MATCHES "<keyword>${word}</keyword>")
        fail("the metainfo's untranslated keywords lack '${word}'")
    endif()
endforeach()
if(NOT ";${keywords_fr};" MATCHES ";morpion;")
    fail("the desktop entry's Keywords[fr] lack 'morpion'")
endif()
# Menus file the game by the entry's categories, software centres by the metainfo's: both must
# name the same ones.
desktop_value("${desktop}" Categories categories)
string(REGEX REPLACE ";$" "" categories "${categories}")
string(REGEX MATCHALL "<category>[^<]*</category>" metainfo_categories "${metainfo_text}")
list(TRANSFORM metainfo_categories REPLACE "</?category>" "")
list(SORT categories)
list(SORT metainfo_categories)
if(NOT categories OR NOT categories STREQUAL metainfo_categories)
    fail("the desktop entry's Categories (${categories}) are not the metainfo's \
(${metainfo_categories})")
endif()
if(NOT metainfo_text MATCHES "<languages>[ \n]*<lang>fr</lang>[ \n]*</languages>")
    fail("the metainfo does not say the game is in French alone")
endif()
# Exec is looked up in PATH, so it must be a bare name that lands in /usr/games, a folder of
# Debian's PATH and its place for games.
set(program "${GAMES_DIR}/${exec}")
list(APPEND expected "${program}")
if(NOT EXISTS "${root}/${program}" OR IS_DIRECTORY "${root}/${program}")
    fail("Exec=${exec}: no program /usr/${program}")
else()
    # The loader finds the system's Qt on its own; a RUNPATH would make it look elsewhere first.
    execute_process(COMMAND "${READELF}" --dynamic "${root}/${program}"
        OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        fail("readelf cannot read /usr/${program}")
    elseif(dynamic MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
        fail("/usr/${program} has ${CMAKE_MATCH_0}")
    endif()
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
# The metainfo and the entry it launches, read together from the installed tree.
appstream_issues("${APPSTREAMCLI}" validate-tree "${root}" issues)
if(issues)
    fail("appstreamcli validate-tree:\n${issues}")
endif()

file(GLOB_RECURSE installed RELATIVE "${root}" LIST_DIRECTORIES false "${DESTDIR}/*")
list(REMOVE_ITEM installed ${expected})
if(installed)
    fail("installed beyond the desktop files: ${installed}")
endif()

if(errors)
    message(FATAL_ERROR "installed tree in ${DESTDIR}:\n${errors}")
endif()
