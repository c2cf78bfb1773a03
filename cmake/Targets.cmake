# Adds every source file in and below the current folder to a target.
function(vn_add_folder target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# vn_layer(name [what it uses...]): the current folder as a library. Layers are object libraries that hand their
# objects to every program above them, so a missing or doubled function is a link error everywhere.
function(vn_layer name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()
