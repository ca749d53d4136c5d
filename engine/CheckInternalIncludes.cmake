# Fails when game code includes one of the engine's internal headers: the *Internal.h headers and the
# facilities' system headers, whose state belongs to the engine. Tests and fixtures may include them.
# Run as: cmake -DROOT=<source tree> -P CheckInternalIncludes.cmake
set(internal_pattern
    "#include \"engine/[a-z]+/[A-Za-z0-9]*Internal\\.h\""
    "#include \"engine/(physics/Physics2DSystem|tween/TweenManager|tween/Timeline|ui/UISystem|paint/PaintSystem|audio/AudioSystem)\\.h\"")
set(found "")
foreach(dir app core ui kit services content minigames)
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  foreach(f ${files})
    if(f MATCHES "_test\\.cpp$" OR f MATCHES "Fixture\\.h$")
      continue()
    endif()
    file(STRINGS "${f}" lines REGEX "^#include \"engine/")
    foreach(line ${lines})
      foreach(p ${internal_pattern})
        if(line MATCHES "${p}")
          file(RELATIVE_PATH rel "${ROOT}" "${f}")
          list(APPEND found "${rel}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Game code includes engine internals; use the public facility headers:\n  ${text}")
endif()
