# The layers of the suite, checked each time the build is configured.
#
# A core library holds rules and data: a program's rules under its window, the lesson store, the stroke table, the
# progress store, the base of the shared controls and the audio interfaces. It may link Qt Core and plain libraries,
# never Qt Gui or Widgets, the controls library `ui`, a window library (`*_window`, `*_widgets`) or the audio
# backends, neither directly nor through anything it links. The test `suite_core_headers` adds the other half of
# the rule: no file of a core includes a Qt Gui or Widgets header (they would compile, as Qt Core's include folder
# holds Qt's top folder too).
set(SUITE_CORE_LIBRARIES
  ui_base audio progress kalvo_core vorda_core vorda_lesson_store vorda_strokes vorda_editor_book
  vorda_editor_readings vorda_editor_voice vorda_editor_recording pimbra_core)
set(SUITE_NOT_IN_A_CORE
  Qt6::Gui Qt6::GuiPrivate Qt6::Widgets Qt6::WidgetsPrivate Qt6::OpenGL Qt6::Multimedia Qt6::MultimediaWidgets
  Qt6::WebEngineWidgets Qt6::Svg ui audio_backends PkgConfig::ALSA PkgConfig::SDL2)

# The libraries `target` links, directly, as written in its link properties (generator expressions reduced to the
# targets they name).
function(suite_direct_links target result)
  set(links)
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported)
    get_target_property(own ${target} LINK_LIBRARIES)
    if(own)
      list(APPEND links ${own})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  set(names)
  foreach(link ${links})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^::@" OR link MATCHES "\\$<")
      continue()
    endif()
    list(APPEND names ${link})
  endforeach()
  set(${result} ${names} PARENT_SCOPE)
endfunction()

function(suite_check_layers)
  foreach(core ${SUITE_CORE_LIBRARIES})
    set(queue ${core})
    set(seen ${core})
    set(via_${core} ${core})
    while(queue)
      list(POP_FRONT queue current)
      if(NOT TARGET ${current})
        continue()
      endif()
      suite_direct_links(${current} links)
      foreach(link ${links})
        if(link IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${link})
        set(via_${link} "${via_${current}} -> ${link}")
        if(link IN_LIST SUITE_NOT_IN_A_CORE OR link MATCHES "_(window|widgets)$")
          message(FATAL_ERROR "The core library ${core} links ${link} (${via_${link}}). A core links Qt Core and plain "
                              "libraries only: move what needs ${link} into the window above it, or give it an "
                              "interface in the core and its implementation in the window.")
        endif()
        list(APPEND queue ${link})
      endforeach()
    endwhile()
  endforeach()
endfunction()

# The header half of the rule, as a test: every folder of a core library, against Qt Gui's and Widgets' headers;
# and both checks tried on small fixtures.
function(suite_layer_tests)
  set(folders)
  foreach(core ${SUITE_CORE_LIBRARIES})
    get_target_property(root ${core} SOURCE_DIR)
    get_target_property(sources ${core} SOURCES)
    foreach(source ${sources})
      get_filename_component(folder ${source} DIRECTORY)
      get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR ${root})
      list(APPEND folders ${folder})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(qt_folders)
  foreach(module Gui Widgets)
    get_target_property(includes Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(include ${includes})
      if(include MATCHES "/Qt${module}$")
        list(APPEND qt_folders ${include})
      endif()
    endforeach()
  endforeach()
  add_test(NAME suite_core_headers
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/check-core-headers ${qt_folders} -- ${folders})
  set_tests_properties(suite_core_headers PROPERTIES TIMEOUT 30)
  add_test(NAME suite_layer_checks COMMAND ${CMAKE_SOURCE_DIR}/cmake/tests/layers/check_layers_test.sh ${qt_folders})
  set_tests_properties(suite_layer_checks PROPERTIES TIMEOUT 60)
endfunction()
