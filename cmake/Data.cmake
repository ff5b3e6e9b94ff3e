# Lays the program's data beside the built executable: language packs, spreads, help and the
# generated decks, so the freshly built program runs where it was built.

set(QUORVANE_DATA_DIR ${CMAKE_SOURCE_DIR}/data)

# Language packs and spreads: copied when missing or older than the source, so meaning texts a
# user edited in the build folder are not overwritten by a rebuild.
add_custom_target(quorvane-data ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${QUORVANE_DATA_DIR}/Langs -DDST=${QUORVANE_OUT_DIR}/Langs
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyNewer.cmake
    COMMAND ${CMAKE_COMMAND} -DSRC=${QUORVANE_DATA_DIR}/Spreads -DDST=${QUORVANE_OUT_DIR}/Spreads
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyNewer.cmake
    COMMENT "Laying language packs and spreads beside the program"
    VERBATIM)

# The decks drawn by the deck generator.
set(QUORVANE_DEFAULT_DECK Velloran)
# A second deck in its own style, with the extra 79th card.
set(QUORVANE_SECOND_DECK_STYLE quillmere)
set(QUORVANE_SECOND_DECK_NAME Quillmere)
if(TARGET quorvane-deckgen)
    set(_deck_stamp ${CMAKE_BINARY_DIR}/generated/${QUORVANE_DEFAULT_DECK}.stamp)
    add_custom_command(OUTPUT ${_deck_stamp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/generated
                $<TARGET_FILE:quorvane-deckgen> --style velloran
                --out ${QUORVANE_OUT_DIR}/Pics/${QUORVANE_DEFAULT_DECK}
        COMMAND ${CMAKE_COMMAND} -E touch ${_deck_stamp}
        DEPENDS quorvane-deckgen
        COMMENT "Drawing the ${QUORVANE_DEFAULT_DECK} deck"
        VERBATIM)
    set(_deck_outputs ${_deck_stamp})
    if(QUORVANE_SECOND_DECK_STYLE)
        set(_second_stamp ${CMAKE_BINARY_DIR}/generated/${QUORVANE_SECOND_DECK_NAME}.stamp)
        add_custom_command(OUTPUT ${_second_stamp}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/generated
                    $<TARGET_FILE:quorvane-deckgen> --style ${QUORVANE_SECOND_DECK_STYLE}
                    --out ${QUORVANE_OUT_DIR}/Pics/${QUORVANE_SECOND_DECK_NAME}
            COMMAND ${CMAKE_COMMAND} -E touch ${_second_stamp}
            DEPENDS quorvane-deckgen
            COMMENT "Drawing the ${QUORVANE_SECOND_DECK_NAME} deck"
            VERBATIM)
        list(APPEND _deck_outputs ${_second_stamp})
    endif()
    add_custom_target(quorvane-decks ALL DEPENDS ${_deck_outputs})
endif()

# A deck's own meaning texts lie beside its pictures, laid there after the deck is drawn and, as
# with the language packs, only when missing or older than the source.
if(QUORVANE_SECOND_DECK_STYLE AND EXISTS ${QUORVANE_DATA_DIR}/Pics/${QUORVANE_SECOND_DECK_NAME})
    add_custom_target(quorvane-deck-texts ALL
        COMMAND ${CMAKE_COMMAND} -DSRC=${QUORVANE_DATA_DIR}/Pics/${QUORVANE_SECOND_DECK_NAME}
                -DDST=${QUORVANE_OUT_DIR}/Pics/${QUORVANE_SECOND_DECK_NAME}
                -P ${CMAKE_SOURCE_DIR}/cmake/CopyNewer.cmake
        COMMENT "Laying the ${QUORVANE_SECOND_DECK_NAME} deck's meaning texts beside its pictures"
        VERBATIM)
    if(TARGET quorvane-decks)
        add_dependencies(quorvane-deck-texts quorvane-decks)
    endif()
endif()

if(EXISTS ${QUORVANE_DATA_DIR}/help/help.cmake)
    include(${QUORVANE_DATA_DIR}/help/help.cmake)
    quorvane_add_help(${QUORVANE_OUT_DIR})
endif()
