# SPDX-License-Identifier: MIT
# ulmero_headers(TARGET FOLDER [PUBLIC HEADER...]): TARGET's sources include the files of FOLDER, and
# its users the HEADERs named (all of FOLDER when none are), each spelt from the source root as
# "FOLDER/HEADER". Each gets an include folder of its own in the build tree, holding links to just those
# files, so that a library's users cannot reach its other headers, nor another library's.
function(ulmero_headers target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC")
    set(include ${PROJECT_BINARY_DIR}/include/${target})
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    file(REMOVE_RECURSE ${include})
    get_filename_component(parent ${include}/own/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${include}/own/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${include}/own) # headers alone: all are its users'
        return()
    elseif(NOT arg_PUBLIC)
        target_include_directories(${target} PUBLIC ${include}/own)
        return()
    endif()
    file(MAKE_DIRECTORY ${include}/public/${folder})
    foreach(header IN LISTS arg_PUBLIC)
        if(NOT EXISTS ${source}/${header})
            message(FATAL_ERROR "ulmero_headers(${target}): ${folder}/${header} does not exist")
        endif()
        file(CREATE_LINK ${source}/${header} ${include}/public/${folder}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PRIVATE ${include}/own INTERFACE ${include}/public)
endfunction()
