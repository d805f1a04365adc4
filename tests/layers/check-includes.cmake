# Fails, naming each, when a game source includes a header of the game in quotes without its
# folder ("Settings.h" for "system/Settings.h"): the compiler would look beside the including
# file first and find a sibling of any floor. Run as cmake -DROOT=<source folder> -P.
set(folders album app cards gamedata gfx match novel platform rules save sound system)
set(found "")
foreach(folder ${folders})
  file(GLOB files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include \"[^/\"]+\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      file(RELATIVE_PATH relative ${ROOT} ${file})
      string(APPEND found "${relative}: \"${header}\" names no folder\n")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "includes without their folder:\n${found}")
endif()
