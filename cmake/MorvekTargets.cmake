# One helper per kind of target, so that every library and test is set up the same way.

set(_morvek_warnings -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(MORVEK_WARNINGS_AS_ERRORS)
    list(APPEND _morvek_warnings -Werror)
endif()

# Qt's strict string and keyword rules; and deprecation warnings only for what Qt deprecated by
# 6.4, the oldest Qt the program builds with: what later Qt versions deprecate has no replacement
# there.
set(_morvek_qt_definitions QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS
    QT_WARN_DEPRECATED_UP_TO=0x060400)

# What every Windows-only target builds against: the Windows 10 API (per-monitor DPI v2), wide
# characters throughout.
set(MORVEK_WIN32_DEFINITIONS UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00
    WINVER=0x0A00)

# morvek_compile_options(<target>)
# Our warnings and Qt's strict string and keyword rules, for a target made without a helper below.
function(morvek_compile_options target)
    target_compile_options(${target} PRIVATE ${_morvek_warnings})
    target_compile_definitions(${target} PRIVATE ${_morvek_qt_definitions})
endfunction()

# morvek_source_warnings(<source>...)
# Our warnings for single sources of a target whose other sources are generated (QML modules).
function(morvek_source_warnings)
    set_source_files_properties(${ARGN} PROPERTIES
        COMPILE_OPTIONS "${_morvek_warnings}"
        COMPILE_DEFINITIONS "${_morvek_qt_definitions}")
endfunction()

# morvek_add_library(<target> [ALIAS <ns::name>] SOURCES ... [INCLUDE_DIRS ...] [PUBLIC_LIBS ...]
#                    [PRIVATE_LIBS ...])
# A static library whose INCLUDE_DIRS (by default its src/ folder) are its public include roots.
function(morvek_add_library target)
    cmake_parse_arguments(ARG "" "ALIAS" "SOURCES;INCLUDE_DIRS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    if(ARG_ALIAS)
        add_library(${ARG_ALIAS} ALIAS ${target})
    endif()
    if(NOT ARG_INCLUDE_DIRS)
        set(ARG_INCLUDE_DIRS src)
    endif()
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${target} PUBLIC ${ARG_INCLUDE_DIRS})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    morvek_compile_options(${target})
endfunction()

# morvek_add_qml_module(<target> ALIAS <ns::name> URI <uri> SOURCES ...
#                       QML_FILES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library that is one QML module, its views apart from the logic so that programs
# without a window do not load Qt Quick. Its src/ folder is its public include root.
function(morvek_add_qml_module target)
    cmake_parse_arguments(ARG "" "ALIAS;URI" "SOURCES;QML_FILES;PUBLIC_LIBS;PRIVATE_LIBS"
                          ${ARGN})
    # Linked into the application library (data/app.so): the module and the plug-in and
    # initialisation targets Qt makes for it.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    qt_add_library(${target} STATIC)
    add_library(${ARG_ALIAS} ALIAS ${target})
    string(REPLACE "." "/" module_path "${ARG_URI}")
    qt_add_qml_module(${target}
        URI ${ARG_URI}
        RESOURCE_PREFIX /qt/qml
        VERSION 1.0
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}"
        IMPORT_PATH "${PROJECT_BINARY_DIR}/qml"
        DEPENDENCIES QtQuick
        SOURCES ${ARG_SOURCES}
        QML_FILES ${ARG_QML_FILES})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} Qt6::Quick
                                    PRIVATE ${ARG_PRIVATE_LIBS})
    # The generated type registrations include each header by its bare name.
    set(header_dirs "")
    set(own_sources "")
    foreach(source IN LISTS ARG_SOURCES)
        if(source MATCHES "\\.h$")
            get_filename_component(dir "${source}" DIRECTORY)
            list(APPEND header_dirs "${dir}")
        else()
            list(APPEND own_sources "${source}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES header_dirs)
    target_include_directories(${target} PUBLIC src PRIVATE ${header_dirs})
    # Our warnings apply to our code, not to what the QML compiler generates.
    morvek_source_warnings(${own_sources})
endfunction()

# morvek_add_qml_types(<logic library> <QML module> HEADER_DIRS ...)
# The QML module registers the types that the logic library declares on their own classes
# (QML_ELEMENT, QML_UNCREATABLE, ...), without the logic library linking the QML library. The
# generated registrations include those classes' headers by their bare names, from HEADER_DIRS.
function(morvek_add_qml_types logic module)
    cmake_parse_arguments(ARG "" "" "HEADER_DIRS" ${ARGN})
    qt_generate_foreign_qml_types(${logic} ${module})
    target_include_directories(${module} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}" ${ARG_HEADER_DIRS})
endfunction()

# morvek_add_executable(<target> SOURCES ... [LIBS ...])
function(morvek_add_executable target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    morvek_compile_options(${target})
endfunction()

# morvek_throwaway_home(<test>...)
# Gives each test a home with its configuration, data, cache and state folders of its own under
# the build tree, emptied before every run of the suite (the fixture test_homes), and no
# MORVEK_DATA_DIR: no test, nor a program it starts, reads or writes the settings, state or
# history of the user who runs the suite. GoogleTest executables make their own (support/
# qt_test_main.cpp); every other test is named here where it is added.
function(morvek_throwaway_home)
    foreach(test IN LISTS ARGN)
        set(home "${PROJECT_BINARY_DIR}/test-homes/${test}")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config"
            "XDG_STATE_HOME=${home}/.local/state" "XDG_DATA_HOME=${home}/.local/share"
            "XDG_CACHE_HOME=${home}/.cache")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION "MORVEK_DATA_DIR=unset:")
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED test_homes)
        set_property(GLOBAL APPEND PROPERTY MORVEK_TEST_HOMES "${home}")
    endforeach()
endfunction()

# morvek_add_test_homes()
# The fixture that empties the homes of morvek_throwaway_home() and makes them again; called once,
# after every test was added.
function(morvek_add_test_homes)
    get_property(homes GLOBAL PROPERTY MORVEK_TEST_HOMES)
    if(NOT homes)
        return()
    endif()
    add_test(NAME TestHomes.Empty COMMAND ${CMAKE_COMMAND}
        -DROOT=${PROJECT_BINARY_DIR}/test-homes "-DHOMES=${homes}"
        -P ${PROJECT_SOURCE_DIR}/cmake/empty_test_homes.cmake)
    set_tests_properties(TestHomes.Empty PROPERTIES FIXTURES_SETUP test_homes)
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

# morvek_add_qml_executable(<target> SOURCES ... [LIBS ...])
# A program of the tests that shows views of our QML modules: it finds them in the build tree
# (MORVEK_QML_IMPORT_PATH) and includes the shared test support's headers.
function(morvek_add_qml_executable target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/morvek_core/tests/support")
    target_compile_definitions(${target} PRIVATE
        MORVEK_QML_IMPORT_PATH="${PROJECT_BINARY_DIR}/qml")
    morvek_compile_options(${target})
endfunction()

# morvek_add_quick_test(<target> PREFIX <name> SOURCES ... [LIBS ...])
# One Qt Quick Test runner per QML module, whose sources hand in the fakes; every tst_*.qml
# beside it becomes the CTest entry <name>.tst_..., run offscreen.
function(morvek_add_quick_test target)
    cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
    morvek_add_qml_executable(${target} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS} Qt6::QuickTest)
    file(GLOB qml_tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml")
    foreach(test IN LISTS qml_tests)
        get_filename_component(name "${test}" NAME_WE)
        add_test(NAME ${ARG_PREFIX}.${name} COMMAND ${target} -input "${test}")
        set_tests_properties(${ARG_PREFIX}.${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        morvek_throwaway_home(${ARG_PREFIX}.${name})
    endforeach()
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
    morvek_compile_options(${executable})
    foreach(case IN LISTS ARG_CASES ARG_SERIAL_CASES)
        add_test(NAME ${executable}.${case} COMMAND ${executable} ${case} ${ARG_ARGS})
    endforeach()
    foreach(case IN LISTS ARG_SERIAL_CASES)
        set_tests_properties(${executable}.${case} PROPERTIES RUN_SERIAL TRUE)
    endforeach()
endfunction()
