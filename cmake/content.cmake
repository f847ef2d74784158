# Packs content/ into packed/, where the programs look for it. The packer tracks its inputs by content, so it simply
# runs in every build; a change of its own sources makes it start afresh.
file(GLOB_RECURSE recipe CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tools/pack/* src/host/assets/*
    src/game/data/*_rows.h src/game/types/*_enums.h)
add_custom_target(content ALL
    COMMAND ombrix-pack content ${PROJECT_BINARY_DIR}/packed --recipe ${recipe}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Packing the content"
    VERBATIM)

foreach(program IN ITEMS ombrix ombrix-drive ombrix-sandbox)
    if(TARGET ${program})
        add_dependencies(${program} content)
    endif()
endforeach()
