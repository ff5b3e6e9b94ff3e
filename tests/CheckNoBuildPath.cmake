# Fails when the program file holds the text FORBIDDEN (a path inside the build folder), in bytes
# or in the UTF-16 that Qt's string literals are kept in.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" pattern "${FORBIDDEN}")
foreach(encoding UTF-8 UTF-16LE)
    file(STRINGS "${PROGRAM}" found LIMIT_COUNT 1 ENCODING ${encoding} REGEX "${pattern}")
    if(found)
        message(FATAL_ERROR "${PROGRAM} refers to ${FORBIDDEN}")
    endif()
endforeach()
message(STATUS "${PROGRAM} does not refer to ${FORBIDDEN}")
