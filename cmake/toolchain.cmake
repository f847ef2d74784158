find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives only name their objects, so relinking after one edit copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> crsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_library(ombrix_common INTERFACE)
target_include_directories(ombrix_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(ombrix_common INTERFACE GLM_FORCE_CTOR_INIT)
# Designated initialisers leave out fields on purpose.
target_compile_options(ombrix_common INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Only the fuzzers need clang, so its warnings do not stop a build. It finds deprecated calls inside libstdc++ 12.
    target_compile_options(ombrix_common INTERFACE
        -Wno-error -Wno-deprecated-declarations "SHELL:-Xclang -fno-pch-timestamp")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string, std::vector and std::optional when it optimises.
    target_compile_options(ombrix_common INTERFACE
        -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds -Wno-maybe-uninitialized)
endif()

set(OMBRIX_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every source under a folder but its main.cpp.
function(ombrix_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${OMBRIX_PRECOMPILED_HEADERS})
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    if(folder MATCHES "^src/(host|engine|game)")
        # Components and asset kinds register themselves, so their objects must be linked though nothing calls them.
        target_link_options(${name} INTERFACE "-Wl,--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
    endif()
    if(folder MATCHES "^tools/")
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    endif()
endfunction()

function(ombrix_program name folder library)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${library})
    endif()
endfunction()
