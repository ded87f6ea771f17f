# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack -G DEB` in the build tree makes a Debian package of what
# `cmake --install` puts in place; in a build for Windows, `cpack` makes the
# zip (windowszip.cmake) and the setup (windowssetup.cmake).
set(CPACK_PACKAGE_NAME morvadel)
set(CPACK_PACKAGE_VENDOR "${MORVADEL_AUTHORS}")
set(CPACK_PACKAGE_CONTACT "${MORVADEL_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Each key types its letter, marks and all, into the symbol pane and its\nHTML character references into the code pane.\nThe package also brings the m17n input methods art-ithkuil (the 2004\nletters) and art-ithkuil-2023 (New Ithkuil), which type the same letters\nby marks after letters in every program, through IBus or Fcitx 5, and the\nKeyman keyboards morvadel_ithkuil and morvadel_new_ithkuil, which do the\nsame through ibus-keyman or fcitx5-keyman.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
# The Keyman package is a download of its own as well, for Keyman on any
# platform: cpack puts it beside what it packs.
set(CPACK_MORVADEL_KEYMAN_PACKAGE "${MORVADEL_KEYMAN_PACKAGE}")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/besidepackages.cmake)
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windowszip.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/windowssetup.cmake)
    include(CPack)
    return()
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_MORVADEL_SOURCE_NAME morvadel-${PROJECT_VERSION}-source)
set(CPACK_MORVADEL_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_MORVADEL_BINARY_DIR ${PROJECT_BINARY_DIR})
# A stripped install keeps no compiler banners either, as Debian's own
# packages do not: the plain strip that CPack runs leaves them in place.
if(CMAKE_STRIP AND UNIX AND NOT APPLE)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:morvadel>\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt libraries, as dpkg-shlibdeps finds them in the binary; the
# font that draws the keys' marks where the symbol face is missing; and Qt's
# own translations, for its menus and buttons in the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, qt6-translations-l10n")
# The input methods are of use through either framework's m17n engine, and
# the Keyman keyboards through its Keyman engine.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "ibus-m17n | fcitx5-m17n, ibus-keyman | fcitx5-keyman")

include(CPack)
