# cmake -DAPPSTREAMCLI=... -DMETAINFO=... -P validate_metainfo.cmake
include("${CMAKE_CURRENT_LIST_DIR}/appstream_issues.cmake")
appstream_issues("${APPSTREAMCLI}" validate "${METAINFO}" issues)
if(issues)
    message(FATAL_ERROR "${METAINFO}:\n${issues}")
endif()
