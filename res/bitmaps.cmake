# Bitmaps of vomex32.dll: every picture is kept as text in res/art and turned
# into a 16-colour BMP at build time by res/tools/pixelart.py. bitmaps.rc names
# the generated files; the resource compiler finds them through
# VOMEX_BITMAP_DIR on its include path.
#
# Sets VOMEX_BITMAP_DIR and VOMEX_BITMAP_FILES (the generated .bmp paths).

set(VOMEX_BITMAP_DIR ${PROJECT_BINARY_DIR}/res/bitmaps)
set(VOMEX_BITMAP_FILES)
set(VOMEX_ART_SOURCES)
set(VOMEX_PIXELART ${PROJECT_SOURCE_DIR}/res/tools/pixelart.py)

# vomex_art(<art file name> <bitmap name>...): one command per text file; the
# bitmap names must be the pictures that file declares (the tool checks).
function(vomex_art art)
  set(src ${PROJECT_SOURCE_DIR}/res/art/${art}.txt)
  set(names)
  set(outputs)
  foreach(name IN LISTS ARGN)
    list(APPEND names ${name}.bmp)
    list(APPEND outputs ${VOMEX_BITMAP_DIR}/${name}.bmp)
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${VOMEX_PIXELART} bmp ${src} ${VOMEX_BITMAP_DIR} ${names}
    DEPENDS ${src} ${VOMEX_PIXELART}
    COMMENT "Drawing bitmaps from res/art/${art}.txt"
    VERBATIM)
  set(VOMEX_BITMAP_FILES ${VOMEX_BITMAP_FILES} ${outputs} PARENT_SCOPE)
  set(VOMEX_ART_SOURCES ${VOMEX_ART_SOURCES} ${src} PARENT_SCOPE)
endfunction()

# Push-button pictures.
vomex_art(ok_tick ok_tick)
vomex_art(cancel_cross cancel_cross)
vomex_art(no_sign no_sign)
vomex_art(binder binder)
vomex_art(sheet_arrow sheet_arrow)
vomex_art(table table)
vomex_art(folder_tick folder_tick)
vomex_art(phone phone)
vomex_art(arrow_squares arrow_squares)
vomex_art(new_burst new_burst)
vomex_art(case case)
vomex_art(spanner spanner)
vomex_art(calculator calculator)
vomex_art(letter_s letter_s)
vomex_art(note_pad note_pad)
vomex_art(glasses glasses)
vomex_art(magnifier magnifier)
vomex_art(triangles_right triangles_right)
vomex_art(triangles_left triangles_left)
vomex_art(printer printer)
vomex_art(binoculars binoculars)
vomex_art(question question)

# Disabled look.
vomex_art(graypattern graypattern)

# Check box and radio button sets, four states each.
vomex_art(radio_round   radio_round_0   radio_round_1   radio_round_2   radio_round_3)
vomex_art(check_square  check_square_0  check_square_1  check_square_2  check_square_3)
vomex_art(radio_lamp    radio_lamp_0    radio_lamp_1    radio_lamp_2    radio_lamp_3)
vomex_art(radio_diamond radio_diamond_0 radio_diamond_1 radio_diamond_2 radio_diamond_3)
vomex_art(check_flat    check_flat_0    check_flat_1    check_flat_2    check_flat_3)

# Page switcher tab separators.
vomex_art(tabset tabset)

# Not part of the normal build: `make vomex_art_sheet` draws every picture
# enlarged and labelled into res/contact_sheet.png of the build folder.
add_custom_target(vomex_art_sheet
  COMMAND ${Python3_EXECUTABLE} ${VOMEX_PIXELART} sheet
          ${PROJECT_BINARY_DIR}/res/contact_sheet.png ${VOMEX_ART_SOURCES} --scale 6 --columns 8
  DEPENDS ${VOMEX_ART_SOURCES} ${VOMEX_PIXELART}
  COMMENT "Drawing the contact sheet of all bitmaps"
  VERBATIM)

if(VOMEX_WIN32)
  # vomex32.rc includes bitmaps.rc only when the bitmaps are there.
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/res/vomex32.rc APPEND PROPERTY
               COMPILE_DEFINITIONS VOMEX_HAVE_BITMAPS)
else()
  # Without the DLL nothing else pulls the bitmaps in; the check below needs them.
  add_custom_target(vomex_bitmaps ALL DEPENDS ${VOMEX_BITMAP_FILES})
endif()

if(VOMEX_HOST)
  add_test(NAME bitmaps_check
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/res/check_bitmaps.py
                   --bitmaps ${VOMEX_BITMAP_DIR}
                   --rc ${PROJECT_SOURCE_DIR}/res/bitmaps.rc
                   --converter ${VOMEX_PIXELART})
endif()
