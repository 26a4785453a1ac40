# Run by CPack once the files are staged: every file and folder gets the commit's time
# (CPACK_QUILLMOTH_SOURCE_DATE, seconds since 1970), which the zip and the installer record.
if(NOT CPACK_QUILLMOTH_SOURCE_DATE)
  message(STATUS "No commit time known: the packages carry the build's file times")
  return()
endif()
find_program(quillmoth_touch touch)
if(NOT quillmoth_touch)
  message(STATUS "No touch program: the packages carry the build's file times")
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(APPEND staged "${CPACK_TEMPORARY_DIRECTORY}")
foreach(path IN LISTS staged)
  execute_process(COMMAND ${quillmoth_touch} -h -d @${CPACK_QUILLMOTH_SOURCE_DATE} ${path}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
