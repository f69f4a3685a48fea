# Routines hand over by tail calls (symmetric transfer), which WebAssembly
# needs its tail-call feature for; save and content errors are caught as
# exceptions, which emscripten turns off unless asked.
# Only those forced tail calls are kept: clang 14 turns an ordinary call in
# tail position that passes a struct by value (a Vec3 through a virtual
# call's this-adjusting thunk, say) into a tail call whose argument copy sits
# in the caller's frame, freed before the callee runs and overwritten by it.
add_compile_options(-mtail-call -fno-optimize-sibling-calls -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fexceptions)

# The header-only libraries the engine uses, taken from Debian's packages for
# the browser build. emscripten brings its own libc and libc++, so /usr/include
# itself must stay off the include path: only these folders are linked into a
# private include folder in the build tree.
set(MK_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${MK_WEB_INCLUDE})
foreach(library glm nlohmann stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${library} ${MK_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${MK_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${MK_WEB_INCLUDE})
