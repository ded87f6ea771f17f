# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A build for Windows: what the program needs beside its .exe, and, when
# built on Linux, its tests run under Wine.

include(${CMAKE_CURRENT_LIST_DIR}/windowsversion.cmake)

# A program keeps what it needs in its own folder: the zip is that folder.
# (The Qt set-up has already given the cache a bin/.)
set(CMAKE_INSTALL_BINDIR .)

# The compiler's runtime, wherever this compiler keeps it.
set(MORVADEL_MINGW_RUNTIME)
foreach(runtime libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${runtime}")
    endif()
    list(APPEND MORVADEL_MINGW_RUNTIME ${path})
endforeach()

# Every program of the build runs under autotests/wine.sh, in one Wine
# prefix per build that the tests boot afresh.
if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR bash ${PROJECT_SOURCE_DIR}/autotests/wine.sh ${PROJECT_BINARY_DIR}/wineprefix)
endif()
