# Where the install puts the programs' data, and how a program finds it.
# CMAKE_INSTALL_BINDIR takes the programs (bin, or games in the Debian
# package); TAVOLETTE_INSTALL_DATADIR their data folders, one per game. A
# program goes from its own folder to the data by a relative path, so the
# tree works under any prefix (`make install PREFIX=...`, the package's /usr)
# and holds no path of the build machine. The build tree lays its data out the
# same way beside build/bin.

set(TAVOLETTE_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/tavolette" CACHE STRING
    "Folder of the games' data folders, relative to the prefix")

# The sound module goes with the architecture's libraries, found the same way.
set(TAVOLETTE_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/tavolette" CACHE STRING
    "Folder of the programs' sound module, relative to the prefix")

# The path from the programs' folder to an install folder (relative to the prefix).
function(tavolette_path_from_bindir folder out)
  set(prefix "/prefix")
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY ${prefix} OUTPUT_VARIABLE bindir)
  cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${prefix} OUTPUT_VARIABLE target)
  file(RELATIVE_PATH relative ${bindir} ${target})
  set(${out} ${relative} PARENT_SCOPE)
endfunction()

tavolette_path_from_bindir(${TAVOLETTE_INSTALL_DATADIR} TAVOLETTE_DATA_FROM_BINDIR)
tavolette_path_from_bindir(${TAVOLETTE_INSTALL_LIBDIR} TAVOLETTE_LIB_FROM_BINDIR)
cmake_path(APPEND CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TAVOLETTE_LIB_FROM_BINDIR} OUTPUT_VARIABLE _tavolette_lib_dir)
cmake_path(NORMAL_PATH _tavolette_lib_dir OUTPUT_VARIABLE TAVOLETTE_BUILD_LIB_DIR)
cmake_path(APPEND CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TAVOLETTE_DATA_FROM_BINDIR} OUTPUT_VARIABLE _tavolette_data_root)
cmake_path(NORMAL_PATH _tavolette_data_root OUTPUT_VARIABLE TAVOLETTE_BUILD_DATA_ROOT)
# Ends in '/': the tests name a game's folder as ${TAVOLETTE_BUILD_DATA_ROOT}zim/.
if(NOT TAVOLETTE_BUILD_DATA_ROOT MATCHES "/$")
  string(APPEND TAVOLETTE_BUILD_DATA_ROOT "/")
endif()

# Compiled into the one file that looks the data up (a full path: a relative
# one would name a file of the calling folder).
macro(tavolette_data_lookup source directory)
  set_source_files_properties(${source} DIRECTORY ${directory} PROPERTIES
    COMPILE_DEFINITIONS "TAVOLETTE_DATA_FROM_BINDIR=\"${TAVOLETTE_DATA_FROM_BINDIR}\";TAVOLETTE_LIB_FROM_BINDIR=\"${TAVOLETTE_LIB_FROM_BINDIR}\"")
endmacro()

# Folders the install makes are 0755 whatever the umask, as a package needs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
