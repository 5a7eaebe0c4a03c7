# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX
# thread model, which std::thread and std::mutex need). Used for Qt itself and
# for the project; the project build also passes SKARVION_QT_PREFIX, the folder
# the cross-built Qt was installed into.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
if(SKARVION_QT_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${SKARVION_QT_PREFIX})
  list(PREPEND CMAKE_PREFIX_PATH ${SKARVION_QT_PREFIX})
  # moc, rcc and uic come from the build machine's Qt of the same version.
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt CMake packages")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

