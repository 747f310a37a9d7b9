# The icon at every size it is shown at, made at build time from the drawings in
# resources/icons by resources/icons/make_icons.py.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZANTOVEL_ICON_DIR ${PROJECT_BINARY_DIR}/generated/icons)
# The hicolor theme's sizes, which the Linux window's icon set carries too.
set(ZANTOVEL_DESKTOP_ICON_SIZES 16 24 32 48 64 96 128 256)
# Windows' small and big icons at 96, 144 and 192 dpi, and Explorer's biggest view.
set(ZANTOVEL_PROGRAM_ICON_SIZES 16 24 32 48 64 256)
# A browser's tab, at one and two pixels to the CSS pixel, and a phone's home screen.
set(ZANTOVEL_PAGE_ICON_SIZES 16 32 192)
set(ZANTOVEL_HOME_SCREEN_ICON_SIZE 180)
# The page installed as an app from a web server: its manifest's icons, and the one that the
# system may cut to its own shape (maskable).
set(ZANTOVEL_APP_ICON_SIZES 192 512)
set(ZANTOVEL_MASKABLE_ICON_SIZE 512)

# The files of the icon at the given sizes, NAME-SIZE.EXTENSION in ZANTOVEL_ICON_DIR.
function(zantovel_icon_files variable extension)
    set(files)
    foreach(size IN LISTS ARGN)
        list(APPEND files ${ZANTOVEL_ICON_DIR}/zantovel-${size}.${extension})
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Makes every file of the icon once, for whichever platform is built: the target
# zantovel_icons. Called in resources/.
function(zantovel_make_icons)
    set(drawings ${PROJECT_SOURCE_DIR}/resources/icons)
    set(script ${drawings}/make_icons.py)
    set(png_sizes ${ZANTOVEL_DESKTOP_ICON_SIZES} ${ZANTOVEL_PAGE_ICON_SIZES}
                  ${ZANTOVEL_APP_ICON_SIZES})
    list(REMOVE_DUPLICATES png_sizes)
    zantovel_icon_files(pngs png ${png_sizes})
    zantovel_icon_files(pixels pixels ${ZANTOVEL_DESKTOP_ICON_SIZES})
    set(outputs ${ZANTOVEL_ICON_DIR}/zantovel.ico
                ${ZANTOVEL_ICON_DIR}/zantovel-home-${ZANTOVEL_HOME_SCREEN_ICON_SIZE}.png
                ${ZANTOVEL_ICON_DIR}/zantovel-maskable-${ZANTOVEL_MASKABLE_ICON_SIZE}.png
                ${pngs} ${pixels})
    file(GLOB drawn CONFIGURE_DEPENDS ${drawings}/zantovel-*.xpm)
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND Python3::Interpreter ${script} ${drawings} ${ZANTOVEL_ICON_DIR}
                --png ${png_sizes} --pixels ${ZANTOVEL_DESKTOP_ICON_SIZES}
                --ico ${ZANTOVEL_PROGRAM_ICON_SIZES}
                --home-screen ${ZANTOVEL_HOME_SCREEN_ICON_SIZE}
                --maskable ${ZANTOVEL_MASKABLE_ICON_SIZE}
        DEPENDS ${script} ${drawn}
        COMMENT "Making the icon at every size"
        VERBATIM)
    add_custom_target(zantovel_icons ALL DEPENDS ${outputs})
endfunction()

# The program file's icon, version information and manifest, for a Windows program.
function(zantovel_add_program_resources target)
    set(rc ${ZANTOVEL_VERSIONED_DIR}/zantovel.rc)
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} zantovel_icons)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:-I${ZANTOVEL_ICON_DIR}>
                                             $<$<COMPILE_LANGUAGE:RC>:-I${ZANTOVEL_VERSIONED_DIR}>)
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
                                OBJECT_DEPENDS ${ZANTOVEL_ICON_DIR}/zantovel.ico)
endfunction()
