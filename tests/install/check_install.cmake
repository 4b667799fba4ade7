# Installs the build into a fresh DESTDIR under the package's prefix and checks the tree the way
# a desktop and Debian read it: the entry's Exec, Icon, categories and keywords, the metainfo's
# id, launchable, categories, keywords, language and release, an icon of the right size in each
# hicolor folder, the program without a RUNPATH, the copyright file and the manual pages in
# English and French, which name the release the changelog does. Anything else installed is a
# fault too: it would end up in the Debian package.
#
# cmake -DBUILD_DIR=... -DDESTDIR=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=32;48;...
#       -DGAMES_DIR=games -DCHANGELOG=... -DAPPSTREAMCLI=... -DREADELF=...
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
# Releases are listed newest first; the newest must be the version the program reports.
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("newest metainfo release is '${CMAKE_MATCH_1}', the program is ${VERSION}")
endif()

# The metainfo and the entry it launches, read together from the installed tree.
appstream_issues("${APPSTREAMCLI}" validate-tree "${root}" issues)
if(issues)
    fail("appstreamcli validate-tree:\n${issues}")
endif()

# The newest changelog entry is this version, released on the day the metainfo gives, and
# each manual page names that release and its day.
file(READ "${CHANGELOG}" changelog)
string(REGEX MATCH "^trimorra \\(([^)]*)\\)" _ "${changelog}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("newest changelog entry is '${CMAKE_MATCH_1}', the program is ${VERSION}")
endif()
# The trailer line's date, "Fri, 18 Dec 2026 ...", against the metainfo's "2026-12-18".
string(REGEX MATCH "\n -- [^\n]*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " _
    "${changelog}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
set(day "${CMAKE_MATCH_1}")
set(year "${CMAKE_MATCH_3}")
string(REGEX MATCH "<release version=\"[^\"]*\" date=\"([0-9]+)-([0-9]+)-([0-9]+)\"" _
    "${metainfo}")
math(EXPR metainfo_month "1${CMAKE_MATCH_2} - 100")
math(EXPR metainfo_day "1${CMAKE_MATCH_3} - 100")
if(NOT "${CMAKE_MATCH_1} ${metainfo_month} ${metainfo_day}" STREQUAL "${year} ${month} ${day}")
    fail("newest changelog entry dated ${year}-${month}-${day}, newest metainfo release \
${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3}")
endif()

# ".TH TRIMORRA 6 2026-12-18 "Trimorra 1.02" ...": the page's date and the release it documents.
math(EXPR month_digits "100 + ${month}")
math(EXPR day_digits "100 + ${day}")
string(SUBSTRING "${month_digits}" 1 2 month_digits)
string(SUBSTRING "${day_digits}" 1 2 day_digits)
set(release_day "${year}-${month_digits}-${day_digits}")
foreach(page IN LISTS manual_files)
    file(STRINGS "${root}/${page}" title REGEX "^\\.TH ")
    if(NOT title MATCHES "^\\.TH TRIMORRA 6 ([^ ]+) \"Trimorra ([^\"]+)\"")
        fail("/usr/${page} has no title line of the form .TH TRIMORRA 6 DATE \"Trimorra VERSION\"")
    elseif(NOT "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}" STREQUAL "${release_day} ${VERSION}")
        fail("/usr/${page} documents ${CMAKE_MATCH_2} of ${CMAKE_MATCH_1}, the newest release is \
${VERSION} of ${release_day}")
    endif()
endforeach()

file(GLOB_RECURSE installed RELATIVE "${root}" LIST_DIRECTORIES false "${DESTDIR}/*")
list(REMOVE_ITEM installed ${expected})
if(installed)
    fail("installed beyond the desktop files: ${installed}")
endif()

if(errors)
    message(FATAL_ERROR "installed tree in ${DESTDIR}:\n${errors}")
endif()
