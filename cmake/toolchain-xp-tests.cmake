# The test programs built for 32-bit Windows, to drive the release build/xp/KQLumenta.exe
# under 32-bit Wine in a Windows XP prefix (see tools/lib/xp32.sh). Same compilers and
# flags as the release; CTest runs each test program through the 32-bit Wine loader.
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-xp.cmake)
set(KQ_TARGET xp-tests)
# Through tests/wine_detached.sh, so that no Wine background process holds CTest's pipe.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/wine_detached.sh /usr/lib/wine/wine)
