# The layers of the book, and what each of them may include (docs/architecture.md). Includes point one way: root ->
# shell, chapters, games -> timeline; platform/sdl alone knows SDL; content reads the pack; app is on top of them all.
# Every target sees all of src/, so the build itself checks, before it compiles a layer, that no file of the layer
# includes a header of a layer that it must not know. Each list below is closed under itself: what a layer may include
# may include only what the layer may include too, so checking each file's own includes checks them all.

# Two layers are two libraries each, so that the tools can take the half that they need without the rest:
# - timeline is fern_model, what the content is made of (curves, shapes, pictures, rigs, the library, the list of things
#   to draw), which the baker shares; and fern_timeline, the player of clips. The model knows nothing of clips, stages
#   or sounds, and links nothing; the player knows the model.
# - platform/sdl is fern_painter, drawing alone, which the sheet tool uses; and fern_host, the window, input, sensors,
#   loudspeaker and loop. The painter knows the model, the platform's interface for images and SDL, but neither the
#   player nor the host; the host knows the painter, the platform's interfaces, the player and SDL.
# The include rules below are the layer's; which half a file belongs to, its library's sources say.
set(FERN_LAYERS timeline content platform platform/sdl games chapters shell root app)
set(fern_may_timeline timeline)
set(fern_may_content content timeline)
set(fern_may_platform platform timeline)
set(fern_may_platform/sdl platform/sdl platform timeline)
set(fern_may_games games timeline)
set(fern_may_chapters chapters timeline)
set(fern_may_shell shell platform timeline)
set(fern_may_root root shell chapters games platform timeline)
set(fern_may_app ${FERN_LAYERS})

# Adds the target CHECK, which fails unless every one of FILES keeps the rules of LAYER.
function(fern_check_layer check layer)
  set(stamp ${PROJECT_BINARY_DIR}/layers/${check}.checked)
  list(JOIN fern_may_${layer} "," may)
  list(JOIN ARGN "," files)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DMAY=${may} -DFILES=${files} -DROOT=${PROJECT_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake ${PROJECT_SOURCE_DIR}/cmake/layers.cmake
    COMMENT "Checking the includes of ${layer}"
    VERBATIM)
  add_custom_target(${check} DEPENDS ${stamp})
endfunction()

# The layer is all the files of its folder, short of a folder of another layer within it.
function(fern_layer layer)
  set(folder ${PROJECT_SOURCE_DIR}/src/${layer})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp ${folder}/*.in)
  foreach(other IN LISTS FERN_LAYERS)
    if(other MATCHES "^${layer}/")
      list(FILTER files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${other}/")
    endif()
  endforeach()
  string(REPLACE "/" "_" check fern_layer_${layer})
  fern_check_layer(${check} ${layer} ${files})
  foreach(target IN LISTS ARGN)
    add_dependencies(${target} ${check})
  endforeach()
endfunction()

fern_layer(timeline fern_model fern_timeline)
fern_layer(content fern_content)
fern_layer(platform fern_platform)
fern_layer(platform/sdl fern_painter fern_host)
fern_layer(games fern_games)
fern_layer(chapters fern_chapters)
fern_layer(shell fern_shell)
fern_layer(root fern_root)
fern_layer(app fern-valley)
