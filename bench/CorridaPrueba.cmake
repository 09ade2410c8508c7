# One benchmark's run in the whole check (bench/CMakeLists.txt): PROGRAM under ORV_BENCH_SMOKE must end
# with status 0 and print its closing line "ratio: X"; its output is shown either way.
if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "${PROGRAM} is not built")
endif()
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with status ${rc}")
endif()
if(NOT out MATCHES "ratio: [0-9]")
  message(FATAL_ERROR "${PROGRAM} printed no closing line \"ratio: X\"")
endif()
