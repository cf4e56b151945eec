# Copies each of FILES into DEST unless DEST already holds a file of that name.
file(MAKE_DIRECTORY ${DEST})
foreach(f ${FILES})
  get_filename_component(name ${f} NAME)
  if(NOT EXISTS ${DEST}/${name})
    file(COPY ${f} DESTINATION ${DEST})
  endif()
endforeach()
