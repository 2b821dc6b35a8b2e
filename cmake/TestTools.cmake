# SPDX-License-Identifier: MIT
# The programs the tests run besides the ones the build makes: found once, when the build is
# configured, and named in the test that needs them. A test whose program is missing is not skipped:
# it fails, and says which program is missing. tools/install-deps test installs every one of them.

# ulmero_find_tool(<variable> <program> [WHAT <description>] [<find_program options>...])
# Finds <program> on PATH (then in CMake's usual places, and wherever the options say) and keeps its
# path in the cache <variable>; a VALIDATOR function turns down the candidates that cannot do what the
# tests ask of them. WHAT says what the tests need, in the messages about it (by default, the
# program's name).
function(ulmero_find_tool variable program)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "WHAT" "")
    if(NOT arg_WHAT)
        set(arg_WHAT ${program})
    endif()
    find_program(${variable} ${program} ${arg_UNPARSED_ARGUMENTS})
    set(${variable}_WHAT "${arg_WHAT}" CACHE INTERNAL "What the tests need of ${variable}")
    if(NOT ${variable})
        message(WARNING "${arg_WHAT} was not found: the tests that run it will fail until it is installed "
                        "(tools/install-deps test installs it) and the build is configured again.")
    endif()
endfunction()

# ulmero_add_test(NAME <name> NEEDS <variable>... COMMAND <command>...)
# add_test(NAME <name> COMMAND <command>...) when every program the test NEEDS was found; otherwise a
# test of that name that fails with a message naming what is missing.
function(ulmero_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "NEEDS;COMMAND")
    set(missing)
    foreach(variable IN LISTS arg_NEEDS)
        if(NOT ${variable})
            list(APPEND missing "${${variable}_WHAT}")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        string(CONCAT message "${arg_NAME} cannot run: it needs ${missing}, not found when the build was "
                              "configured. Install what is missing (tools/install-deps test) and configure "
                              "the build again (tools/test does both).")
        add_test(NAME ${arg_NAME} COMMAND sh -c "echo \"$1\" >&2; exit 1" missing "${message}")
    else()
        add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    endif()
endfunction()

# Debian's python3 has the GObject bindings and the accessibility library's; another python3 first on
# PATH may have neither.
function(ulmero_python_has_atspi result candidate)
    set(check "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi")
    execute_process(COMMAND ${candidate} -c ${check} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET TIMEOUT 30)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
