# The target `assets` bakes assets/ into the build folder, where the programs look for it.
set(SANVORIA_BAKED_ASSETS "" CACHE PATH "Assets baked by another build, to be linked instead of baked again.")

if(SANVORIA_BAKED_ASSETS)
    file(CREATE_LINK ${SANVORIA_BAKED_ASSETS} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
    add_custom_target(assets)
else()
    file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
    set(stamp ${PROJECT_BINARY_DIR}/assets.stamp)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND bake-assets ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets ${stamp}
                       DEPENDS bake-assets ${asset_sources}
                       DEPFILE ${stamp}.d
                       COMMENT "Baking the assets")
    add_custom_target(assets ALL DEPENDS ${stamp})
endif()
