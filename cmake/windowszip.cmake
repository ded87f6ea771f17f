# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows zip and setup: `cpack` in a build for Windows packs what
# `cmake --install` puts in one folder, morvadel.exe and all it needs beside
# it, so that it runs where it is unpacked, with nothing installed, or
# where the setup puts it (windowssetup.cmake). What Qt and the mingw-w64
# runtime bring along comes from the machine that builds it (Debian's
# packages, the Qt for Windows), with their notices.

set(CPACK_GENERATOR ZIP NSIS)
# The folder the zip unpacks into bears its name.
set(CPACK_PACKAGE_FILE_NAME morvadel-${PROJECT_VERSION}-windows-x86_64)
set(MORVADEL_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
set(MORVADEL_SETUP_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-setup)
set(MORVADEL_WINDOWS_SETUP ${PROJECT_BINARY_DIR}/${MORVADEL_SETUP_FILE_NAME}.exe)

# The program's own source, which the GPL asks to go with it: the tree
# this build is made from, as it is now.
set(source_name morvadel-${PROJECT_VERSION}-source)
set(MORVADEL_SOURCE_TARBALL ${PROJECT_BINARY_DIR}/${source_name}.tar.gz)
add_custom_target(source_tarball ALL
                  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBINARY=${PROJECT_BINARY_DIR}
                          -DNAME=${source_name} -DOUTPUT=${MORVADEL_SOURCE_TARBALL}
                          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/source_tarball
                          -P ${CMAKE_CURRENT_LIST_DIR}/sourcetarball.cmake
                  BYPRODUCTS ${MORVADEL_SOURCE_TARBALL} COMMENT "Packing the source the build is made of" VERBATIM)
install(FILES ${MORVADEL_SOURCE_TARBALL} DESTINATION .)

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

# The notices: our licence; Qt's terms and those of everything in its
# source, FreeType and PCRE2 among them, and the mingw-w64 runtime's
# terms, as Debian states them. Those point at the licence texts that a
# Debian system keeps in /usr/share/common-licenses: each one they name
# goes into licenses/common-licenses, which README.txt tells.
morvadel_debian_file(gpl /usr/share/common-licenses/GPL-3 base-files)
morvadel_debian_file(qt_terms /usr/share/doc/libqt6core6/copyright libqt6core6)
morvadel_debian_file(gcc_terms /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
                     gcc-mingw-w64-x86-64-posix-runtime)
morvadel_debian_file(mingw_terms /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-x86-64-dev)
# Qt's words in translations\ are a package of their own, under terms of
# their own.
morvadel_debian_file(qt_translations_terms /usr/share/doc/qt6-translations-l10n/copyright qt6-translations-l10n)
install(FILES ${gpl} DESTINATION . RENAME COPYING.txt)
install(FILES ${qt_terms} DESTINATION licenses/Qt RENAME copyright.txt)
install(FILES ${qt_translations_terms} DESTINATION licenses/Qt RENAME translations-copyright.txt)
install(FILES ${gcc_terms} DESTINATION licenses/mingw-w64 RENAME gcc-runtime-copyright.txt)
install(FILES ${mingw_terms} DESTINATION licenses/mingw-w64 RENAME winpthreads-copyright.txt)
set(common_licenses)
foreach(terms IN ITEMS ${qt_terms} ${qt_translations_terms} ${gcc_terms} ${mingw_terms})
    file(STRINGS ${terms} lines REGEX "/usr/share/common-licenses/")
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+_-]*[A-Za-z0-9+_-]" named "${lines}")
    list(APPEND common_licenses ${named})
endforeach()
list(REMOVE_DUPLICATES common_licenses)
foreach(licence IN LISTS common_licenses)
    get_filename_component(name ${licence} NAME)
    morvadel_debian_file(text ${licence} base-files)
    # Some are links to others (GPL to GPL-3): a file of its own on Windows.
    file(REAL_PATH ${text} text)
    install(FILES ${text} DESTINATION licenses/common-licenses RENAME ${name}.txt)
endforeach()
# How the Qt for Windows was built from its source, which the LGPL asks
# to be told; it lies beside that Qt.
get_filename_component(qt_windows_recipe ${QT6_INSTALL_PREFIX}/../build-qt6-mingw.sh ABSOLUTE)
if(EXISTS ${qt_windows_recipe})
    install(FILES ${qt_windows_recipe} DESTINATION licenses/Qt)
endif()

# The README says where every source is: the GCC runtime is built by
# Debian's gcc-mingw-w64 from its source package of GCC itself.
morvadel_debian_source(MORVADEL_GCC_BUILD_SOURCE gcc-mingw-w64-x86-64-posix-runtime)
execute_process(COMMAND dpkg-query -W "-f=\${Built-Using}" gcc-mingw-w64-x86-64-posix-runtime
                OUTPUT_VARIABLE built_using COMMAND_ERROR_IS_FATAL ANY)
if(NOT built_using MATCHES "(gcc-[0-9]+) \\(= ([^)]+)\\)")
    message(FATAL_ERROR "gcc-mingw-w64-x86-64-posix-runtime names no GCC source it is built from: ${built_using}")
endif()
set(MORVADEL_GCC_SOURCE "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
morvadel_debian_source(MORVADEL_MINGW_SOURCE mingw-w64-x86-64-dev)
morvadel_debian_source(MORVADEL_ANDIKA_SOURCE fonts-sil-andika)
set(MORVADEL_QT_VERSION ${Qt6_VERSION})
morvadel_debian_source(MORVADEL_QT_SOURCE libqt6core6)
morvadel_debian_source(MORVADEL_QT_TRANSLATIONS_SOURCE qt6-translations-l10n)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/windows/README.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/README.txt DESTINATION .)

get_property(beside_exe GLOBAL PROPERTY MORVADEL_BESIDE_EXE_COMMANDS)
add_custom_target(beside_exe ALL ${beside_exe} DEPENDS ${stripped_runtime} VERBATIM)
