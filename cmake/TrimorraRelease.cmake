# The release this tree is: its number, its day and the application id, the one place that
# names them. CMakeLists.txt includes this file before project(), which takes the number from
# here; the program, the install rules, the tests and the scripts take all three from there. A
# script reads them as shell assignments:
#
#   cmake -P cmake/TrimorraRelease.cmake
#
# The files that name the release for their readers (the metainfo, the manual pages, the
# information window's title, debian/changelog) are checked against these by the test
# release_agrees. debian/changelog is the Debian package's history: its versions carry a Debian
# revision (1.2-1), which never becomes the program's version.
#
#   TRIMORRA_VERSION         "1.2", the version the game shows and the upstream tarball carries
#   TRIMORRA_RELEASE_DATE    the day of the release, as the metainfo and the manual pages give it
#   TRIMORRA_RELEASE_EPOCH   the Unix time of that day's midnight, UTC: the time stamp of every
#                            generated file when SOURCE_DATE_EPOCH is unset
#   TRIMORRA_APP_ID          the desktop file name, the metainfo id, the icons' name

set(TRIMORRA_VERSION 1.2)
set(TRIMORRA_RELEASE_DATE 2026-12-18)
set(TRIMORRA_APP_ID org.trimorra.Trimorra)

# trimorra_days_since_epoch(<YYYY-MM-DD> <out>): the days from 1970-01-01 to that day, by the
# proleptic Gregorian calendar (H. Hinnant's days_from_civil). CMake can print a time but not
# read one.
function(trimorra_days_since_epoch date out)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "the release date '${date}' is not YYYY-MM-DD")
    endif()
    # Leading zeros would make math read "08" as octal on some versions: strip them.
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "1${CMAKE_MATCH_2} - 100")
    math(EXPR day "1${CMAKE_MATCH_3} - 100")
    # The year starts in March, so that the leap day ends it.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

trimorra_days_since_epoch(${TRIMORRA_RELEASE_DATE} trimorra_release_days)
math(EXPR TRIMORRA_RELEASE_EPOCH "${trimorra_release_days} * 86400")

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(name TRIMORRA_VERSION TRIMORRA_RELEASE_DATE TRIMORRA_RELEASE_EPOCH TRIMORRA_APP_ID)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${name}=${${name}}")
    endforeach()
endif()
