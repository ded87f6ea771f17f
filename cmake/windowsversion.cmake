# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Windows' version numbers, in a program's resources and in a setup's, have
# exactly four parts: VERSION padded with zeros to four, into VARIABLE.
function(morvadel_windows_version variable version)
    if(NOT version MATCHES "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?$")
        message(FATAL_ERROR "Not a version of one to four numbers: '${version}'")
    endif()
    string(REPLACE "." ";" parts "${version}")
    list(LENGTH parts count)
    while(count LESS 4)
        list(APPEND parts 0)
        math(EXPR count "${count} + 1")
    endwhile()
    list(JOIN parts "." padded)
    set(${variable} ${padded} PARENT_SCOPE)
endfunction()
