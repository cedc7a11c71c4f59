# The first python3 on the path is not always the one that has the modules.
function(orlena_python_has_modules result candidate)
    execute_process(COMMAND ${candidate} -c "import jinja2, numpy, PIL, soundfile, yaml"
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(ORLENA_PYTHON python3 HINTS /usr/bin VALIDATOR orlena_python_has_modules REQUIRED)

# The bake decides for itself what is stale; the stamp only spares starting it when nothing was touched.
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/tools/bake/*.py)
file(CONFIGURE OUTPUT asset-sources.txt CONTENT "${asset_sources}")
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
    COMMAND ${ORLENA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/bake/bake.py --out ${ORLENA_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
    DEPENDS ${asset_sources} ${CMAKE_BINARY_DIR}/asset-sources.txt
    COMMENT "Baking assets"
    USES_TERMINAL)
add_custom_target(bake ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)

install(DIRECTORY ${ORLENA_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orlena PATTERN ".baked.json" EXCLUDE
        PATTERN ".parts" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/NOTICE TYPE DOC)
