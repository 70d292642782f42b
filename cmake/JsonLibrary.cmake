# nlohmann-json, header only. A cross build takes the build machine's headers from a folder that
# holds them alone: adding /usr/include itself would put the host's C library headers in front of
# the target's.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(nlohmann_json 3.10 REQUIRED)
    return()
endif()

find_path(TESSARY_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(_json_include "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${_json_include}")
file(CREATE_LINK "${TESSARY_JSON_HEADERS}/nlohmann" "${_json_include}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${_json_include}")
