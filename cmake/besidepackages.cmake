# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has packed: what a user downloads beside the
# packages, in the folder they were written to. The Keyman package keeps
# its own name, without the version (which it holds inside): Keyman takes a
# package's id from its file name, and a renamed one would install as
# another package beside this one. On Linux, where no build makes it, the
# source the package is built from goes beside it too, as the Windows build
# puts its tarball beside the zip and the setup.
if(EXISTS "${CPACK_MORVADEL_KEYMAN_PACKAGE}")
    file(COPY "${CPACK_MORVADEL_KEYMAN_PACKAGE}" DESTINATION "${CPACK_PACKAGE_DIRECTORY}")
    message(STATUS "- package: ${CPACK_PACKAGE_DIRECTORY}/morvadel_ithkuil.kmp copied")
endif()
if(CPACK_MORVADEL_SOURCE_NAME)
    set(tarball "${CPACK_PACKAGE_DIRECTORY}/${CPACK_MORVADEL_SOURCE_NAME}.tar.gz")
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${CPACK_MORVADEL_SOURCE_DIR} -DBINARY=${CPACK_MORVADEL_BINARY_DIR}
                            -DNAME=${CPACK_MORVADEL_SOURCE_NAME} -DOUTPUT=${tarball}
                            -DWORK=${CPACK_PACKAGE_DIRECTORY}/_source_tarball
                            -P "${CMAKE_CURRENT_LIST_DIR}/sourcetarball.cmake"
                    COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "- package: ${tarball} generated")
endif()
