# Run by the install: copies a game's menu entry with Exec and TryExec naming
# the program by its installed path, so that another program of the same
# name earlier on PATH (Debian's zim is a desktop wiki in /usr/bin) is never
# started in its place. Takes ENTRY (the source), PROGRAM, BINDIR, DATADIR
# and STAGE (a folder of the build tree to write the copy in).

cmake_path(ABSOLUTE_PATH BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
file(READ "${ENTRY}" text)
string(REGEX REPLACE "\nExec=[^\n]*" "\nTryExec=${bindir}/${PROGRAM}\nExec=${bindir}/${PROGRAM}" text "${text}")
cmake_path(GET ENTRY FILENAME name)
file(WRITE "${STAGE}/${name}" "${text}")
file(INSTALL "${STAGE}/${name}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${DATADIR}/applications")
