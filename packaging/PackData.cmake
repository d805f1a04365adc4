# Packs the data folder into the data archive: a zip holding what data/ holds, names relative
# to data/, in a fixed order and with a fixed time so that the same data makes the same bytes.
# Nothing is done when the archive is newer than every file and holds the same names.
#   cmake -D DATA_DIR=... -D ARCHIVE=... -P PackData.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${DATA_DIR} ${DATA_DIR}/*)
list(SORT files)
set(names_file ${ARCHIVE}.names)
if(EXISTS ${ARCHIVE} AND EXISTS ${names_file})
  file(READ ${names_file} packed_names)
  set(stale FALSE)
  if(NOT packed_names STREQUAL "${files}")
    set(stale TRUE)
  endif()
  foreach(f ${files})
    if(stale)
      break()
    endif()
    if(${DATA_DIR}/${f} IS_NEWER_THAN ${ARCHIVE})
      set(stale TRUE)
    endif()
  endforeach()
  if(NOT stale)
    return()
  endif()
endif()
file(GLOB entries RELATIVE ${DATA_DIR} ${DATA_DIR}/*)
list(SORT entries)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ARCHIVE}.part --format=zip "--mtime=2000-01-01 00:00:00 UTC" -- ${entries}
  WORKING_DIRECTORY ${DATA_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${ARCHIVE}.part)
  message(FATAL_ERROR "cannot pack ${DATA_DIR} into ${ARCHIVE}")
endif()
# Renamed into place only when whole, so a game never meets half an archive.
file(RENAME ${ARCHIVE}.part ${ARCHIVE})
file(WRITE ${names_file} "${files}")
