# Run at every build: each folder of src/ includes only its own headers and those of the
# folders below it, so the layers never tie themselves into a knot.
cmake_policy(SET CMP0057 NEW)  # IN_LIST
# Usage: cmake -DSRC=<src folder> -P check_layers.cmake
# Bottom to top; app, the composition root, is the only one that may include everything.
set(layers platform art state ui field player craft shops premium_shops townhall scene app)
set(failed "")
set(below "")
foreach(dir ${layers})
  set(allowed ${below} ${dir})
  file(GLOB_RECURSE files "${SRC}/${dir}/*.h" "${SRC}/${dir}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+/" top "${header}")
      string(REPLACE "/" "" top "${top}")
      if(top STREQUAL "" OR NOT top IN_LIST allowed)
        file(RELATIVE_PATH rel "${SRC}" "${f}")
        string(APPEND failed "  ${rel} includes \"${header}\"\n")
      endif()
    endforeach()
  endforeach()
  list(APPEND below ${dir})
endforeach()
if(failed)
  message(FATAL_ERROR "Layering broken (a folder includes only itself and those below it: ${layers}):\n${failed}")
endif()
