# cmake -DEXECUTABLE=<test> -DSHARD=<n> -DSHARDS=<count> -P RunTestShard.cmake
#
# Runs every SHARDS-th test function of a Qt Test executable, from the
# SHARD-th (counted from 1), so that one long executable runs as several CTest
# tests side by side. The functions are asked of the executable itself, so a
# new one is run without being listed anywhere.
execute_process(COMMAND "${EXECUTABLE}" -functions
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -functions failed: ${listed}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(functions "")
set(index 0)
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        continue()
    endif()
    math(EXPR slot "${index} % ${SHARDS} + 1")
    if(slot EQUAL SHARD)
        list(APPEND functions "${CMAKE_MATCH_1}")
    endif()
    math(EXPR index "${index} + 1")
endforeach()

if(index LESS SHARDS)
    message(FATAL_ERROR "${EXECUTABLE} has ${index} test functions, fewer than its ${SHARDS} shards")
endif()

execute_process(COMMAND "${EXECUTABLE}" ${functions} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} (shard ${SHARD} of ${SHARDS}) failed: ${result}")
endif()
