# The issues that appstreamcli's strict validation reports (errors, warnings and infos; the
# pedantic hints are left out), less one it reports wrongly: Debian 12's AppStream 0.16
# predates the <developer> element of AppStream 1.0, which carries the developer's id for
# newer software centres, and calls it an unknown tag. <developer_name> beside it serves 0.16.
#
# appstream_issues(<appstreamcli> <validate|validate-tree> <path> <out>)
function(appstream_issues appstreamcli mode path out)
    execute_process(COMMAND "${appstreamcli}" ${mode} --no-net --strict "${path}"
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    string(REGEX MATCHALL "(^|\n)[ \t]*[EWI]: [^\n]*" lines "${output}")
    set(issues "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(NOT line MATCHES "^I: [^:]+:[0-9]+: unknown-tag developer$")
            list(APPEND issues "${line}")
        endif()
    endforeach()
    # A failure that printed no issue line (a file it cannot read, say) is an issue too.
    if(NOT result EQUAL 0 AND NOT lines)
        list(APPEND issues "appstreamcli ${mode} failed (${result}): ${output}")
    endif()
    string(REPLACE ";" "\n" issues "${issues}")
    set(${out} "${issues}" PARENT_SCOPE)
endfunction()
