# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests of a build for Windows, run under Wine by the emulator that
# cmake/windows.cmake sets: in one prefix, booted afresh for the run, since
# booting one takes longer than most tests. They draw off screen.
get_directory_property(all_tests TESTS)
add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --boot)
add_test(NAME wine_prefix_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine LABELS slow SKIP_RETURN_CODE 77)
set_tests_properties(wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine LABELS slow SKIP_RETURN_CODE 77)

# What runs only on Linux, or not yet under Wine, and why.
set(linux_only
    # The Linux program driven on X, and through the accessibility bus;
    # the zip has a run of its own below.
    endtoend accessibility keeping
    # The stand-in font is fontconfig's; Wine's Windows has no DejaVu Sans.
    fonts_catch_dropped_marks
    # Wine hands no QT_ variable to a Windows program, QT_SCALE_FACTOR
    # included, and the scale has no command-line twin.
    keylook_hidpi
    # The catalogues are checked with the host's tools, once, on Linux;
    # so is what the engine types, by the community's parser, which runs
    # on the host's node.
    translations_complete characternames ithkuilparser
    # A CMake script, the same on any host.
    windows_version
    # What --help and --version write, matched with Linux's line ends; the
    # commandline test reads them on Windows too.
    version help help_ru)
foreach(test IN LISTS all_tests)
    if(test IN_LIST linux_only)
        set_tests_properties(${test} PROPERTIES DISABLED TRUE)
    else()
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine SKIP_RETURN_CODE 77)
    endif()
endforeach()
# Busy for a minute without reading its messages, it holds up any program
# of the same Wine that starts or ends meanwhile (Wine's messages to every
# window go through it): it runs on its own.
if(TEST longsession)
    set_tests_properties(longsession PROPERTIES RUN_SERIAL TRUE)
endif()

# The zip that scripts/windows packs, unpacked and used under Wine on a
# display of its own, in a Wine of its own: its clipboard reaches X only
# from a prefix booted on the same display.
add_test(NAME endtoend_wine
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e-wine.sh
                 ${MORVADEL_WINDOWS_ZIP} ${MORVADEL_KEYS_FILE} $<TARGET_FILE:windowgeometry>)
set_tests_properties(endtoend_wine PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 LABELS slow)

# The setup, installed, used and removed under Wine on a display of its own.
add_test(NAME setup_wine
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/setup-wine.sh ${MORVADEL_WINDOWS_SETUP} ${PROJECT_VERSION} ${Qt6_VERSION}
                 $<TARGET_FILE:windowgeometry>)
set_tests_properties(setup_wine PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 LABELS slow)

# What the zip holds: no Wine needed.
set(dll_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(runtime IN LISTS MORVADEL_MINGW_RUNTIME)
    get_filename_component(dir ${runtime} DIRECTORY)
    list(APPEND dll_dirs ${dir})
endforeach()
add_test(NAME windows_zip
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/checkzip.sh ${MORVADEL_WINDOWS_ZIP} ${PROJECT_VERSION}
                 ${PROJECT_SOURCE_DIR} ${CMAKE_OBJDUMP} ${CMAKE_RC_COMPILER} ${dll_dirs})
set_tests_properties(windows_zip PROPERTIES LABELS fast)
if(EXISTS "${MORVADEL_KEYMAN_PACKAGE_BUILT}")
    set_tests_properties(windows_zip PROPERTIES ENVIRONMENT MORVADEL_KEYMAN_SHIPPED=1)
endif()
