# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows setup: `cpack -G NSIS` in a build for Windows, with Debian's
# makensis, fills data/windows/NSIS.template.in with these and with what
# `cmake --install` puts in place, whose files the uninstaller removes one
# by one.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/data/windows)
set(CPACK_NSIS_PACKAGE_NAME morvadel)
set(CPACK_NSIS_DISPLAY_NAME morvadel)
set(CPACK_PACKAGE_INSTALL_DIRECTORY morvadel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY morvadel)
set(CPACK_NSIS_MUI_ICON ${MORVADEL_ICO})
set(CPACK_NSIS_MUI_UNIICON ${MORVADEL_ICO})
set(CPACK_MORVADEL_WINDOW_PROGRAM ${MORVADEL_WINDOW_PROGRAM})
set(CPACK_MORVADEL_COPYRIGHT "${MORVADEL_COPYRIGHT}")
morvadel_windows_version(CPACK_MORVADEL_FILE_VERSION ${PROJECT_VERSION})
# CPack names each package after CPACK_PACKAGE_FILE_NAME: the setup's
# name is set when CPack makes it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/windowspackages.cmake.in ${PROJECT_BINARY_DIR}/windowspackages.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/windowspackages.cmake)
