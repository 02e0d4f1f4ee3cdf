# cmake -DDIR=<folder> -P ToolRuntimeDir.cmake: makes the runtime folder of
# the build-time picture tools, with the mode Qt wants of one (0700).
file(MAKE_DIRECTORY ${DIR})
file(CHMOD ${DIR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
