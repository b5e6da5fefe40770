# Runs one automation script on the headless driver with a fresh profile, strict, and checks the
# exit code against the script's "# expect-exit: N" line (default 0).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5)
set(expect 0)
set(extra)
foreach(line ${header})
  if(line MATCHES "^# expect-exit: *([0-9]+)")
    set(expect ${CMAKE_MATCH_1})
  endif()
  if(line MATCHES "^# args: *(.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
endforeach()
# The interface language follows the system's when nothing chose one: scripts run in English
# unless they pass --lang.
set(ENV{LC_ALL} "C")
execute_process(COMMAND ${EXE} --headless --strict --script ${SCRIPT}
                        --profile ${WORK}/profile.db ${extra}
                RESULT_VARIABLE rc WORKING_DIRECTORY ${WORK})
if(NOT rc EQUAL expect)
  message(FATAL_ERROR "scenario ${SCRIPT}: exit ${rc}, expected ${expect}")
endif()
