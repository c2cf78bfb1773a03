# Runs the generator for one data set, unless the code that makes the set is unchanged.
# Arguments: GENERATOR, SET, DATA (the data folder), STAMP and INPUTS (a file that lists the set's object files).
# Checkouts that name the same folder in the environment variable VN2002_DATA_CACHE share their results.
file(READ ${INPUTS} inputs)
set(hashes "")
foreach(input IN LISTS inputs)
    file(SHA1 ${input} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA1 version "${hashes}")

if(EXISTS ${STAMP} AND EXISTS ${DATA})
    file(READ ${STAMP} generated)
    if(generated STREQUAL version)
        file(TOUCH ${STAMP})
        return()
    endif()
endif()

# A generator built with the sanitizers must not fail for what the font library keeps.
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/../scripts/foreign-leaks.txt:print_suppressions=0")

if(DEFINED ENV{VN2002_DATA_CACHE})
    set(cached $ENV{VN2002_DATA_CACHE}/${SET}-${version})
    file(LOCK ${cached}.lock)
    if(NOT EXISTS ${cached})
        execute_process(COMMAND ${GENERATOR} ${cached}.new ${SET} COMMAND_ERROR_IS_FATAL ANY)
        file(RENAME ${cached}.new ${cached})
    endif()
    file(MAKE_DIRECTORY ${DATA})
    execute_process(COMMAND cp --archive --link --force ${cached}/. ${DATA} COMMAND_ERROR_IS_FATAL ANY)
else()
    execute_process(COMMAND ${GENERATOR} ${DATA} ${SET} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(WRITE ${STAMP} ${version})
