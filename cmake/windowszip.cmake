# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows zip: `cpack -G ZIP` in a build for Windows packs what
# `cmake --install` puts in one folder, morvadel.exe and all it needs beside
# it, so that it runs where it is unpacked, with nothing installed. What
# Qt and the mingw-w64 runtime bring along comes from the machine that
# builds it (Debian's packages, the Qt for Windows), with their notices.

set(CPACK_GENERATOR ZIP)
# The folder it unpacks into bears the same name.
set(CPACK_PACKAGE_FILE_NAME morvadel-${PROJECT_VERSION}-windows-x86_64)
set(MORVADEL_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)

# What goes beside morvadel.exe, into the zip, goes beside the programs of
# the build as well, so that the tests run under Wine as the program does
# from the zip.
function(morvadel_beside_exe destination)
    install(FILES ${ARGN} DESTINATION ${destination})
    morvadel_beside_built_programs(${destination} ${ARGN})
endfunction()
function(morvadel_beside_built_programs destination)
    set(folder $<TARGET_FILE_DIR:morvadel>/${destination})
    set_property(GLOBAL APPEND PROPERTY MORVADEL_BESIDE_EXE_COMMANDS
                 COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                 COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ARGN} ${folder})
endfunction()

# Only the libraries and plugins the program loads: the widgets, the
# platform plugin and the native style. Qt finds plugins in folders named
# after their kind beside the executable, and its own translations in
# translations/ there. The tests draw off screen, with a plugin that users
# do without, and QtTest.
morvadel_beside_exe(. $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
morvadel_beside_exe(platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
morvadel_beside_exe(styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
morvadel_beside_built_programs(platforms $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>)
if(BUILD_TESTING)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    morvadel_beside_built_programs(. $<TARGET_FILE:Qt6::Test>)
endif()

# The compiler's runtime, stripped as the program is: Debian's
# libstdc++-6.dll keeps its debugging symbols, 20 MB.
set(stripped_runtime)
foreach(runtime IN LISTS MORVADEL_MINGW_RUNTIME)
    get_filename_component(name ${runtime} NAME)
    set(stripped ${CMAKE_CURRENT_BINARY_DIR}/windows/${name})
    add_custom_command(OUTPUT ${stripped}
                       COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${runtime}
                       DEPENDS ${runtime} VERBATIM)
    list(APPEND stripped_runtime ${stripped})
endforeach()
morvadel_beside_exe(. ${stripped_runtime})

# A file from a Debian package of the building machine.
function(morvadel_debian_file variable path package)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "${path} is missing: install Debian's ${package}")
    endif()
    set(${variable} ${path} PARENT_SCOPE)
endfunction()
# A package's name and version, for where its sources are.
function(morvadel_debian_source variable package)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
                    OUTPUT_VARIABLE source RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Debian's ${package} is not installed")
    endif()
    set(${variable} "${source}" PARENT_SCOPE)
endfunction()

# Qt's own words (its menus and buttons) in each language the program
# speaks, as the catalogues name them.
foreach(ts IN LISTS MORVADEL_TS_FILES)
    get_filename_component(language ${ts} NAME_WE)
    string(REGEX REPLACE "^morvadel_" "" language ${language})
    morvadel_debian_file(qm /usr/share/qt6/translations/qtbase_${language}.qm qt6-translations-l10n)
    morvadel_beside_exe(translations ${qm})
endforeach()

# Andika, which draws the keys' marks, with its licence, the OFL, out of
# Debian's terms for the package: the licence text is its last paragraph,
# indented, with lone full stops for empty lines.
set(andika_folder /usr/share/fonts/truetype/andika)
file(GLOB andika_fonts ${andika_folder}/*.ttf)
if(NOT andika_fonts)
    message(FATAL_ERROR "${andika_folder} has no fonts: install Debian's fonts-sil-andika")
endif()
morvadel_beside_exe(fonts ${andika_fonts})
morvadel_debian_file(andika_terms /usr/share/doc/fonts-sil-andika/copyright fonts-sil-andika)
file(READ ${andika_terms} terms)
string(FIND "${terms}" "\nLicense: OFL-1.1-RFN\n " start REVERSE)
if(start LESS 0)
    message(FATAL_ERROR "${andika_terms} holds no OFL text")
endif()
string(SUBSTRING "${terms}" ${start} -1 ofl)
string(REGEX REPLACE "^\nLicense: [^\n]*\n" "" ofl "${ofl}")
string(REGEX REPLACE "\n\n.*" "\n" ofl "${ofl}")
string(REGEX REPLACE "(^|\n) \\.(\n)" "\\1\\2" ofl "${ofl}")
string(REGEX REPLACE "(^|\n) " "\\1" ofl "${ofl}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/windows/OFL.txt "${ofl}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/OFL.txt DESTINATION fonts)

# The notices: our licence; Qt's (the LGPL, which builds on the GPL) and
# the terms of everything in its source, FreeType and PCRE2 among them, as
# Debian states them; the mingw-w64 runtime's terms, likewise.
morvadel_debian_file(gpl /usr/share/common-licenses/GPL-3 base-files)
morvadel_debian_file(lgpl /usr/share/common-licenses/LGPL-3 base-files)
morvadel_debian_file(qt_terms /usr/share/doc/libqt6core6/copyright libqt6core6)
morvadel_debian_file(gcc_terms /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
                     gcc-mingw-w64-x86-64-posix-runtime)
morvadel_debian_file(mingw_terms /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-x86-64-dev)
install(FILES ${gpl} DESTINATION . RENAME COPYING.txt)
install(FILES ${lgpl} DESTINATION licenses/Qt RENAME LGPL-3.txt)
install(FILES ${gpl} DESTINATION licenses/Qt RENAME GPL-3.txt)
install(FILES ${qt_terms} DESTINATION licenses/Qt RENAME copyright.txt)
install(FILES ${gcc_terms} DESTINATION licenses/mingw-w64 RENAME gcc-runtime-copyright.txt)
install(FILES ${mingw_terms} DESTINATION licenses/mingw-w64 RENAME winpthreads-copyright.txt)
# How the Qt for Windows was built from its source, which the LGPL asks
# to be told; it lies beside that Qt.
get_filename_component(qt_windows_recipe ${QT6_INSTALL_PREFIX}/../build-qt6-mingw.sh ABSOLUTE)
if(EXISTS ${qt_windows_recipe})
    install(FILES ${qt_windows_recipe} DESTINATION licenses/Qt)
endif()

# The README says where every source is.
morvadel_debian_source(MORVADEL_GCC_SOURCE gcc-mingw-w64-x86-64-posix-runtime)
morvadel_debian_source(MORVADEL_MINGW_SOURCE mingw-w64-x86-64-dev)
morvadel_debian_source(MORVADEL_ANDIKA_SOURCE fonts-sil-andika)
set(MORVADEL_QT_VERSION ${Qt6_VERSION})
morvadel_debian_source(qt_source libqt6core6)
string(REGEX REPLACE "^[^ ]* " "" MORVADEL_QT_SOURCE "${qt_source}")
configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/windows/README.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/README.txt DESTINATION .)

get_property(beside_exe GLOBAL PROPERTY MORVADEL_BESIDE_EXE_COMMANDS)
add_custom_target(beside_exe ALL ${beside_exe} DEPENDS ${stripped_runtime} VERBATIM)
