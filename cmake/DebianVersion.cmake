# SPDX-License-Identifier: MIT
# The project's version in a Debian version. Debian writes versions of its own on top of the project's
# in debian/changelog: a rebuild of the same sources (binNMU, 3.0.0+b1), a stable or security update
# (3.0.0+deb13u1), a backport (3.0.0~bpo12+1), a maintainer's upload by someone else (3.0.0+nmu1);
# a packaging revision (-1) and an epoch (1:) if the package ever has one. Each is still the project's
# 3.0.0, so the build compares what is left without them.
#
#   ulmero_upstream_version(LINE VARIABLE): VARIABLE is the project's version in LINE, the first line of
#   a change log entry ("ulmero (3.0.0+b1) unstable; urgency=low, binary-only=yes"), or empty when LINE
#   is not the first line of one of Ulmero's entries.
function(ulmero_upstream_version line variable)
    set(upstream "")
    if(line MATCHES "^ulmero \\(([^) ]+)\\) ")
        set(version ${CMAKE_MATCH_1})
        # The epoch, then the packaging revision: what follows the last hyphen.
        string(REGEX REPLACE "^[0-9]+:" "" version "${version}")
        string(REGEX REPLACE "-[^-]*$" "" version "${version}")
        # Debian's own additions, at the end and possibly one on another (a binNMU of a stable update).
        string(REGEX REPLACE "((\\+b|\\+nmu|\\+deb[0-9]+u|~deb[0-9]+u|~bpo[0-9]+\\+)[0-9]+)+$" "" upstream
                             "${version}")
    endif()
    set(${variable} "${upstream}" PARENT_SCOPE)
endfunction()
