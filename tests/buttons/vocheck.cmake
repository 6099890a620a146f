# The check box and radio button VOCHECK: its layout natively, the control
# in a plain parent, and in a real dialog with real input. The programs
# carry an application's pictures, drawn from vocheck_pictures.txt.
if(VOMEX_HOST)
  vomex_host_test(vocheck_host_tests SOURCES vochecklayout_test.cpp)
endif()

if(VOMEX_WIN32)
  set(vocheck_pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/vocheck_pictures)
  set(vocheck_picture_names vocheck_app_0 vocheck_app_1 vocheck_app_2 vocheck_app_3
                            vocheck_half_2 vocheck_half_3 vocheck_tab)
  set(vocheck_pictures)
  set(vocheck_picture_files)
  foreach(name ${vocheck_picture_names})
    list(APPEND vocheck_pictures ${vocheck_pictures_dir}/${name}.bmp)
    list(APPEND vocheck_picture_files ${name}.bmp)
  endforeach()
  add_custom_command(
    OUTPUT ${vocheck_pictures}
    COMMAND ${Python3_EXECUTABLE} ${VOMEX_PIXELART} bmp ${CMAKE_CURRENT_SOURCE_DIR}/vocheck_pictures.txt
            ${vocheck_pictures_dir} ${vocheck_picture_files}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/vocheck_pictures.txt ${VOMEX_PIXELART}
    COMMENT "Drawing the pictures of the VOCHECK tests"
    VERBATIM)
  set_source_files_properties(vocheck_test.rc PROPERTIES OBJECT_DEPENDS "${vocheck_pictures}")

  # Focus changes in a plain parent: another program's window that opens
  # meanwhile takes the X input focus, so these run alone too.
  vomex_wine_test(vocheck_tests SERIAL
    SOURCES vocheck_test.cpp
    RESOURCES vocheck_test.rc)
  target_include_directories(vocheck_tests PRIVATE ${vocheck_pictures_dir} ${CMAKE_CURRENT_SOURCE_DIR})

  # Destroying a button inside its focus notification or a tab inside its
  # click: the focus moves, so alone too.
  vomex_wine_test(button_destroy_tests SERIAL SOURCES button_destroy_test.cpp)

  # Keyboard focus and real input in a dialog: alone, like the other dialog tests.
  vomex_wine_test(vocheck_dialog_tests SERIAL SOURCES vocheck_dialog_test.cpp RESOURCES vocheck_test.rc)
  target_include_directories(vocheck_dialog_tests PRIVATE ${vocheck_pictures_dir} ${CMAKE_CURRENT_SOURCE_DIR})
endif()
