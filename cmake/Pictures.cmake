# SPDX-License-Identifier: MIT
# ulmero_add_pictures(TARGET NAME...): compiles the pictures resources/NAME.png into TARGET, and so into
# every program that links it, as the resources ":/ulmero/NAME" that window designs name. They go in as
# picture files, ready to paint (ui/toolkit/pictures/picture_file.h), made by the build's own tool
# (ulmero_make_picture), uncompressed, so that starting decodes no image. The first format of Qt's
# resource data holds no modification times: two builds of the same sources give the same program,
# whenever and wherever they are made.
function(ulmero_add_pictures target)
    set(pictures)
    foreach(name IN LISTS ARGN)
        set(image ${PROJECT_SOURCE_DIR}/resources/${name}.png)
        set(picture ${CMAKE_CURRENT_BINARY_DIR}/${name}.picture)
        add_custom_command(OUTPUT ${picture} COMMAND ulmero_make_picture ${image} ${picture}
                           DEPENDS ulmero_make_picture ${image} VERBATIM)
        set_source_files_properties(${picture} PROPERTIES QT_RESOURCE_ALIAS ${name})
        list(APPEND pictures ${picture})
    endforeach()
    qt_add_resources(${target} ${target}_pictures PREFIX /ulmero FILES ${pictures} OPTIONS --no-compress --format-version 1)
endfunction()
