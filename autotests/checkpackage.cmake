# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD=<build tree> -DWORK=<scratch dir> -DAPP_ID=<id> -DVERSION=<version> [-DKEYMAN_PACKAGE=<.kmp>]
#       -P checkpackage.cmake
# Makes the Debian package and checks that it installs the program,
# depends on what it needs to run and to draw the keys, and passes lintian
# with no error and no warning; and that the downloads of a release come
# out beside it: the source it is built from and the Keyman package.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB -B "${WORK}" --config "${BUILD}/CPackConfig.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB deb "${WORK}/*.deb")
if(NOT result EQUAL 0 OR NOT deb)
    message(FATAL_ERROR "cpack failed: ${output}")
endif()

execute_process(COMMAND dpkg-deb -f "${deb}" Package Version Depends Suggests Description OUTPUT_VARIABLE fields
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${fields}")
string(REPLACE "." "\\." version_pattern "${VERSION}")
foreach(needed "Package: morvadel\n" "Version: ${version_pattern}\n" "[ ,]libqt6widgets6[ ,(]" "[ ,]libqt6gui6[ ,(]"
        "[ ,]libqt6core6[ ,(]" "[ ,]fonts-sil-andika(,|$|\n| )"
        "[ ,]qt6-translations-l10n(,|$|\n| )" "Suggests: ibus-m17n \\| fcitx5-m17n, ibus-keyman \\| fcitx5-keyman\n"
        "art-ithkuil \\(the 2004" "art-ithkuil-2023 \\(New Ithkuil\\)")
    if(NOT fields MATCHES "${needed}")
        message(FATAL_ERROR "The package's control fields lack ${needed}")
    endif()
endforeach()

execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
# The Keyman package, to install elsewhere, and unpacked where Keyman for
# Linux finds it.
set(keyman)
if(KEYMAN_PACKAGE)
    set(keyman ./usr/share/morvadel/morvadel_ithkuil.kmp ./usr/share/keyman/morvadel_ithkuil/kmp.json
        ./usr/share/keyman/morvadel_ithkuil/morvadel_ithkuil.kmx ./usr/share/keyman/morvadel_ithkuil/morvadel_new_ithkuil.kmx)
endif()
foreach(path ./usr/bin/morvadel ./usr/share/applications/${APP_ID}.desktop
        ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
        ./usr/share/icons/hicolor/32x32/apps/${APP_ID}.png ./usr/share/m17n/art-ithkuil.mim
        ./usr/share/m17n/art-ithkuil-2023.mim ./usr/share/m17n/icons/art-ithkuil.png
        ./usr/share/m17n/icons/art-ithkuil-2023.png ./usr/share/doc/morvadel/README.md ${keyman})
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The package lacks ${path}")
    endif()
endforeach()

# Beside the .deb, as a user downloads them: the source, named with the
# version, and the Keyman package under the name Keyman installs it by,
# the very one the .deb holds.
set(source morvadel-${VERSION}-source)
if(NOT EXISTS "${WORK}/${source}.tar.gz")
    message(FATAL_ERROR "No ${source}.tar.gz beside the package")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tzf "${WORK}/${source}.tar.gz" OUTPUT_VARIABLE listed
                COMMAND_ERROR_IS_FATAL ANY)
foreach(path CMakeLists.txt README.md keyboard/keymankeyboard.cpp)
    string(FIND "${listed}" "${source}/${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${source}.tar.gz lacks ${source}/${path}")
    endif()
endforeach()
if(KEYMAN_PACKAGE)
    set(beside "${WORK}/morvadel_ithkuil.kmp")
    execute_process(COMMAND dpkg-deb -x "${deb}" "${WORK}/unpacked" COMMAND_ERROR_IS_FATAL ANY)
    foreach(copy "${beside}" "${WORK}/unpacked/usr/share/morvadel/morvadel_ithkuil.kmp")
        if(NOT EXISTS "${copy}")
            message(FATAL_ERROR "No ${copy}")
        endif()
        file(SHA256 "${copy}" copy_sum)
        file(SHA256 "${KEYMAN_PACKAGE}" built_sum)
        if(NOT copy_sum STREQUAL built_sum)
            message(FATAL_ERROR "${copy} is not the Keyman package the build made")
        endif()
    endforeach()
endif()

# lintian says every tag once per line, its kind first; as root it also
# says it would rather not run so, which is no fault of the package.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message(STATUS "Not checked with lintian: it is not installed")
    return()
endif()
execute_process(COMMAND "${LINTIAN}" --info --tag-display-limit 0 "${deb}"
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE errors)
message(STATUS "lintian:\n${report}")
if(report MATCHES "(^|\n)[EW]: " OR NOT result EQUAL 0)
    message(FATAL_ERROR "lintian finds fault with the package (${result}):\n${report}${errors}")
endif()
