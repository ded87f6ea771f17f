# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The four-part version that the program's resources and the setup take,
# from project() versions of every length: `cmake -P` this.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/windowsversion.cmake)
foreach(case IN ITEMS "1=1.0.0.0" "1.0.2=1.0.2.0" "2.10=2.10.0.0" "1.0.1.9=1.0.1.9" "0.0.0.0=0.0.0.0")
    string(REPLACE "=" ";" case "${case}")
    list(GET case 0 version)
    list(GET case 1 expected)
    morvadel_windows_version(padded ${version})
    if(NOT padded STREQUAL expected)
        message(SEND_ERROR "${version} padded is ${padded}, not ${expected}")
    endif()
endforeach()
