# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLUPDATE=<lupdate> -DLRELEASE=<lrelease> -DWORK=<scratch dir> -DTS_FILES=<a|b> -DSOURCES=<a|b>
#       -DOPTIONS=<lupdate options, a|b> -P checktranslations.cmake
# Brings a copy of each catalogue up to date with the sources, as
# update_translations would, and fails where the program says words the
# catalogue lacks, or words it no longer says, or where a translation is
# missing or unfinished: the program would show those in English.
foreach(list TS_FILES SOURCES OPTIONS)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(faults "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    set(copy "${WORK}/${name}")
    file(COPY_FILE "${ts}" "${copy}")
    execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${SOURCES} -ts "${copy}"
                    OUTPUT_VARIABLE updated ERROR_VARIABLE updated COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${LRELEASE}" "${copy}" -qm "${WORK}/${name}.qm"
                    OUTPUT_VARIABLE released ERROR_VARIABLE released COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "${name}:\n${updated}${released}")

    if(updated MATCHES "\\(([0-9]+) new and" AND NOT CMAKE_MATCH_1 EQUAL 0)
        string(APPEND faults "${name} lacks ${CMAKE_MATCH_1} of the program's texts\n")
    endif()
    if(updated MATCHES "Removed ([0-9]+) obsolete")
        string(APPEND faults "${name} holds ${CMAKE_MATCH_1} texts the program no longer has\n")
    endif()
    if(NOT released MATCHES "Generated [0-9]+ translation")
        string(APPEND faults "lrelease said nothing of ${name}'s translations\n")
    endif()
    if(released MATCHES "and ([0-9]+) unfinished" AND NOT CMAKE_MATCH_1 EQUAL 0)
        string(APPEND faults "${name} has ${CMAKE_MATCH_1} unfinished translations\n")
    endif()
    if(released MATCHES "Ignored ([0-9]+) untranslated")
        string(APPEND faults "${name} leaves ${CMAKE_MATCH_1} texts untranslated\n")
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "${faults}Run `cmake --build <build> --target update_translations`, "
                        "then translate in Qt Linguist (`linguist data/translations/*.ts`).")
endif()
