# cmake -DSRC=<folder> -DDST=<folder> -P CopyNewer.cmake
# Copies every file of SRC into DST when the copy is missing or older than its source.
file(GLOB_RECURSE _files RELATIVE ${SRC} ${SRC}/*)
foreach(_f IN LISTS _files)
    set(_from ${SRC}/${_f})
    set(_to ${DST}/${_f})
    if(NOT EXISTS ${_to} OR ${_from} IS_NEWER_THAN ${_to})
        get_filename_component(_dir ${_to} DIRECTORY)
        file(MAKE_DIRECTORY ${_dir})
        file(COPY_FILE ${_from} ${_to})
    endif()
endforeach()
