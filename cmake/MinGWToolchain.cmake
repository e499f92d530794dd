# The Qt-free logic for Windows (./test.sh --windows), linked whole, so Wine needs none of the
# MinGW runtime DLLs (libstdc++, libgcc, winpthread).
include("${CMAKE_CURRENT_LIST_DIR}/MinGWSharedToolchain.cmake")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
