# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (POSIX thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILLMOTH_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILLMOTH_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILLMOTH_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILLMOTH_MINGW_PREFIX}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUILLMOTH_MINGW_PREFIX})
# The prefixes scripts/windows-deps builds (libpng, wxMSW, RtMidi), searched like the system's.
set(QUILLMOTH_MINGW_DEPS "" CACHE STRING "Prefixes of the cross-built Windows dependencies")
if(QUILLMOTH_MINGW_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLMOTH_MINGW_DEPS})
  list(APPEND CMAKE_PREFIX_PATH ${QUILLMOTH_MINGW_DEPS})
  # wxWidgets' own package configuration: its CMake build installs no wx-config for Windows.
  set(CMAKE_FIND_PACKAGE_PREFER_CONFIG ON)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
