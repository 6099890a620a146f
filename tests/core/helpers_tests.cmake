# The controls' shared helpers, seen from inside: a test program linked with
# the library's sources. It loads the real vomex32.dll for the library's own
# resources and a second module with bitmaps of the same identifiers, for
# the lookup order.
set(helpers_bitmap_dir ${CMAKE_CURRENT_BINARY_DIR}/helpers_bitmaps)
set(helpers_make_bitmaps ${PROJECT_SOURCE_DIR}/tests/res/make_test_bitmaps.py)
set(helpers_bitmaps)
foreach(f app_1.bmp app_7600.bmp other_1.bmp other_7600.bmp)
  list(APPEND helpers_bitmaps ${helpers_bitmap_dir}/${f})
endforeach()
add_custom_command(OUTPUT ${helpers_bitmaps}
  COMMAND ${Python3_EXECUTABLE} ${helpers_make_bitmaps} lookup ${helpers_bitmap_dir}
  DEPENDS ${helpers_make_bitmaps}
  COMMENT "Drawing the bitmap lookup test bitmaps"
  VERBATIM)
add_custom_target(helpers_test_bitmaps DEPENDS ${helpers_bitmaps})
set_source_files_properties(core/helpers_test.rc core/helpers_testres.rc
                            PROPERTIES OBJECT_DEPENDS "${helpers_bitmaps}")

add_library(vomex_testres SHARED core/helpers_testres.c core/helpers_testres.rc)
set_target_properties(vomex_testres PROPERTIES PREFIX "")
target_include_directories(vomex_testres PRIVATE ${helpers_bitmap_dir} ${CMAKE_CURRENT_SOURCE_DIR}/core)
target_link_options(vomex_testres PRIVATE -static)
add_dependencies(vomex_testres helpers_test_bitmaps)

# Start-up reads (and may write back) WIN.INI's holiday list.
vomex_wine_test(helpers_whitebox_tests WHITEBOX SOURCES core/helpers_test.cpp
                RESOURCES core/helpers_test.rc LOCKS winini)
target_include_directories(helpers_whitebox_tests PRIVATE ${helpers_bitmap_dir} ${CMAKE_CURRENT_SOURCE_DIR}/core)
add_dependencies(helpers_whitebox_tests helpers_test_bitmaps vomex32 vomex_testres)
