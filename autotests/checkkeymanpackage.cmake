# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPACKAGE=<.kmp> -DWORK=<scratch dir> -DVERSION=<version> -P checkkeymanpackage.cmake
# Unpacks the Keyman package as Keyman does and checks that it holds both
# keyboards, for desktops (with their on-screen keyboards) and for phones,
# with their names, ids, version
# and font, the font itself, the icons and the help page.
file(REMOVE_RECURSE "${WORK}")
file(ARCHIVE_EXTRACT INPUT "${PACKAGE}" DESTINATION "${WORK}")

foreach(file morvadel_ithkuil.kmx morvadel_ithkuil.js morvadel_ithkuil.kvk morvadel_ithkuil.bmp.png
        morvadel_new_ithkuil.kmx morvadel_new_ithkuil.js morvadel_new_ithkuil.kvk morvadel_new_ithkuil.bmp.png
        morvadel.ico Andika-Regular.ttf Andika-OFL.txt welcome.htm kmp.json)
    if(NOT EXISTS "${WORK}/${file}")
        message(FATAL_ERROR "The package lacks ${file}")
    endif()
endforeach()

file(READ "${WORK}/kmp.json" json)
string(JSON count LENGTH "${json}" keyboards)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "The package has ${count} keyboards, not 2")
endif()
set(expected_ids morvadel_ithkuil morvadel_new_ithkuil)
set(expected_names "Ithkuil (2004)" "New Ithkuil (2023)")
foreach(i 0 1)
    list(GET expected_ids ${i} expected_id)
    list(GET expected_names ${i} expected_name)
    foreach(field id name version oskFont displayFont)
        string(JSON ${field} GET "${json}" keyboards ${i} ${field})
    endforeach()
    if(NOT id STREQUAL expected_id OR NOT name STREQUAL expected_name OR NOT version STREQUAL VERSION
       OR NOT oskFont STREQUAL "Andika-Regular.ttf" OR NOT displayFont STREQUAL "Andika-Regular.ttf")
        message(FATAL_ERROR "Keyboard ${i} is ${id} \"${name}\" ${version} in ${oskFont}/${displayFont}")
    endif()
    # The phones' keyboard carries its touch layout, whose keys type the
    # letters (key 1 is c in both sets).
    file(READ "${WORK}/${id}.js" js)
    if(NOT js MATCHES "this\\.KVKL=" OR NOT js MATCHES "T_K1")
        message(FATAL_ERROR "${id}.js has no touch layout")
    endif()
    # The desktop keyboard names itself as the package does.
    file(READ "${WORK}/${id}.kmx" kmx HEX)
    string(HEX "${name}" name_hex)
    string(REGEX REPLACE "(..)" "\\100" name_utf16 "${name_hex}")
    if(NOT kmx MATCHES "${name_utf16}")
        message(FATAL_ERROR "${id}.kmx is not named ${name}")
    endif()
endforeach()

file(READ "${WORK}/welcome.htm" help)
foreach(needed "Ithkuil (2004)" "New Ithkuil (2023)" "<kbd>c^</kbd>" "Andika")
    string(FIND "${help}" "${needed}" at)
    if(at LESS 0)
        message(FATAL_ERROR "The help page lacks ${needed}")
    endif()
endforeach()
