# uninstall.cmake: removes the files an install listed, one a line, in its manifest; under DESTDIR
# when it is set, as `cmake --install` put them there.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: cmake -Dmanifest=BUILD/install_manifest.txt -P uninstall.cmake
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "Nothing to uninstall: ${manifest} is missing; `cmake --install` writes it.")
endif()
file(STRINGS "${manifest}" files)
set(removed 0)
foreach(file IN LISTS files)
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    math(EXPR removed "${removed} + 1")
  endif()
endforeach()
list(LENGTH files listed)
message(STATUS "Uninstalled ${removed} of the ${listed} files in ${manifest}")
