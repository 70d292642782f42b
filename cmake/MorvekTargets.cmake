# One helper per kind of target, so that every library and test is set up the same way.

set(_morvek_warnings -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(MORVEK_WARNINGS_AS_ERRORS)
    list(APPEND _morvek_warnings -Werror)
endif()

# What every Windows-only target builds against: the Windows 10 API (per-monitor DPI v2), wide
# characters throughout.
set(MORVEK_WIN32_DEFINITIONS UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00
    WINVER=0x0A00)

function(_morvek_compile_options target)
    target_compile_options(${target} PRIVATE ${_morvek_warnings})
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                                                 QT_NO_KEYWORDS)
endfunction()

# morvek_source_warnings(<source>...)
# Our warnings for single sources of a target whose other sources are generated (QML modules).
function(morvek_source_warnings)
    set_source_files_properties(${ARGN} PROPERTIES
        COMPILE_OPTIONS "${_morvek_warnings}"
        COMPILE_DEFINITIONS "QT_NO_CAST_FROM_ASCII;QT_NO_CAST_TO_ASCII;QT_NO_KEYWORDS")
endfunction()

# morvek_add_library(<target> ALIAS <ns::name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library whose src/ folder is its public include root.
function(morvek_add_library target)
    cmake_parse_arguments(ARG "" "ALIAS" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    add_library(${ARG_ALIAS} ALIAS ${target})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    _morvek_compile_options(${target})
endfunction()

# morvek_add_executable(<target> SOURCES ... [LIBS ...])
function(morvek_add_executable target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    _morvek_compile_options(${target})
endfunction()

# morvek_add_gtest(<target> SOURCES ... [LIBS ...])
# One GoogleTest executable per library; every TEST becomes its own CTest entry. The tests run
# inside a QCoreApplication so that asynchronous Qt code can be awaited.
function(morvek_add_gtest target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    morvek_add_executable(${target} SOURCES ${ARG_SOURCES}
                          LIBS ${ARG_LIBS} Morvek::TestSupport GTest::gmock)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# morvek_embed_text(<target> <variable> <file>)
# Embeds <file> byte for byte into <target> as `extern const std::string_view <variable>`,
# declared in a generated header named after the file ("a_b.ps1" gives "a_b_ps1.h").
function(morvek_embed_text target variable file)
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/embedded")
    get_filename_component(file_name "${file}" NAME)
    string(REPLACE "." "_" stem "${file_name}")
    set(header "${out_dir}/${stem}.h")
    set(source "${out_dir}/${stem}.cpp")
    add_custom_command(
        OUTPUT "${header}" "${source}"
        COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DVARIABLE=${variable} -DHEADER=${header}
                -DSOURCE=${source} -P "${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake"
        DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake"
        COMMENT "Embedding ${variable}"
        VERBATIM)
    target_sources(${target} PRIVATE "${source}" "${header}")
    target_include_directories(${target} PRIVATE "${out_dir}")
endfunction()

# morvek_add_win32_test(<executable> SOURCES ... [LIBS ...] CASES ... [SERIAL_CASES ...]
#                       [ARGS ...])
# A test executable of the Windows build, run under Wine: one CTest entry per named case (ARGS
# follow the case's name), with the small harness of host/windows/tests/check.h (GoogleTest is not
# built for MinGW here). SERIAL_CASES change settings of the Wine prefix while they run, so they
# run alone.
function(morvek_add_win32_test executable)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;CASES;SERIAL_CASES;ARGS" ${ARGN})
    add_executable(${executable} ${ARG_SOURCES})
    target_link_libraries(${executable} PRIVATE Morvek::Win32Check ${ARG_LIBS})
    _morvek_compile_options(${executable})
    foreach(case IN LISTS ARG_CASES ARG_SERIAL_CASES)
        add_test(NAME ${executable}.${case} COMMAND ${executable} ${case} ${ARG_ARGS})
    endforeach()
    foreach(case IN LISTS ARG_SERIAL_CASES)
        set_tests_properties(${executable}.${case} PROPERTIES RUN_SERIAL TRUE)
    endforeach()
endfunction()
