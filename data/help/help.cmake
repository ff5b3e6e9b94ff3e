# Builds the help files Langs/<Language>/Tarot.chm from the HTML Help projects beside this
# file, with Free Pascal's CHM compiler chmcmd (Debian package fp-utils).
#
#   include(data/help/help.cmake)
#   quorvane_add_help(${CMAKE_BINARY_DIR})   # the folder that holds the executable
#
# Every language folder holds Tarot.hhp, Tarot.hhc, Tarot.hhk and its pages; the style sheet
# and pictures in common/ are shared by all languages and copied beside the pages before
# compiling. Without chmcmd the program still builds, only without help files.

set(QUORVANE_HELP_LANGUAGES English Russian French German Spanish)

function(quorvane_add_help out_dir)
    find_program(QUORVANE_CHMCMD chmcmd DOC "Free Pascal's CHM compiler (Debian package fp-utils)")
    if(NOT QUORVANE_CHMCMD)
        message(WARNING "chmcmd was not found (Debian package fp-utils): the help files "
                        "Tarot.chm are not built.")
        return()
    endif()

    set(help_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    # chmcmd's search index keeps only words of the letters a to z; the index tool writes it
    # anew with the words of each language.
    set(index_command "")
    set(index_tool "")
    if(TARGET quorvane-helpindex)
        set(index_command COMMAND $<TARGET_FILE:quorvane-helpindex> Tarot.chm)
        set(index_tool quorvane-helpindex)
    endif()
    file(GLOB common_files CONFIGURE_DEPENDS "${help_dir}/common/*")
    set(outputs "")
    foreach(language IN LISTS QUORVANE_HELP_LANGUAGES)
        set(source_dir "${help_dir}/${language}")
        # chmcmd reads the project from its working folder and writes the .chm there, so
        # each language is compiled in a staging folder of its own inside the build tree.
        set(stage_dir "${CMAKE_CURRENT_BINARY_DIR}/help-stage/${language}")
        set(output "${out_dir}/Langs/${language}/Tarot.chm")
        file(GLOB language_files CONFIGURE_DEPENDS "${source_dir}/*")
        file(MAKE_DIRECTORY "${stage_dir}")
        add_custom_command(
            OUTPUT "${output}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${stage_dir}"
            COMMAND "${CMAKE_COMMAND}" -E copy_directory "${source_dir}" "${stage_dir}"
            COMMAND "${CMAKE_COMMAND}" -E copy_directory "${help_dir}/common" "${stage_dir}"
            COMMAND "${CMAKE_COMMAND}" -E rm -f "${stage_dir}/Tarot.chm"
            COMMAND "${QUORVANE_CHMCMD}" --verbosity 1 Tarot.hhp
            ${index_command}
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${out_dir}/Langs/${language}"
            COMMAND "${CMAKE_COMMAND}" -E copy "${stage_dir}/Tarot.chm" "${output}"
            WORKING_DIRECTORY "${stage_dir}"
            DEPENDS ${language_files} ${common_files} ${index_tool}
            COMMENT "Compiling the ${language} help file"
            VERBATIM)
        list(APPEND outputs "${output}")
    endforeach()
    add_custom_target(quorvane-help ALL DEPENDS ${outputs})
endfunction()
