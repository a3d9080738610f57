# Puts the shipped settings file at DESTINATION unless one is there: the user's own options and histories
# are never overwritten by a build or an installation.
if(NOT EXISTS "${DESTINATION}")
  get_filename_component(_folder "${DESTINATION}" DIRECTORY)
  file(MAKE_DIRECTORY "${_folder}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
