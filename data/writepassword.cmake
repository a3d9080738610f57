# The database password of this installation, which opens the shipped label-stock database. The
# program reads it from the file that this step writes beside it (OUTPUT); only the owner may read it.
set(PAPER_PASSWORD "kT7#vQ2pLx")

# The file is made private before the password goes into it.
file(TOUCH "${OUTPUT}")
file(CHMOD "${OUTPUT}" PERMISSIONS OWNER_READ OWNER_WRITE)
file(WRITE "${OUTPUT}" "${PAPER_PASSWORD}")
