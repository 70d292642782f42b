# morvek_install_windows_runtime(PROGRAMS <path>... QML_ROOTS <folder>...)
# Installs, beside the Windows programs at PROGRAMS (paths relative to the install prefix), the Qt
# DLLs, platform plug-in and QML modules they use and the MinGW runtime DLLs, and nothing else
# (cmake/deploy_windows_runtime.cmake). Call it after the programs' own install rules.
function(morvek_install_windows_runtime)
    cmake_parse_arguments(ARG "" "" "PROGRAMS;QML_ROOTS" ${ARGN})
    # The MinGW runtime lies beside the cross compiler's libraries.
    set(dll_dirs "${QT6_INSTALL_PREFIX}/bin")
    foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(dir "${found}" DIRECTORY)
        get_filename_component(dir "${dir}" REALPATH)
        list(APPEND dll_dirs "${dir}")
    endforeach()
    install(CODE "
        set(PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
        set(PROGRAMS \"${ARG_PROGRAMS}\")
        set(QT_PREFIX \"${QT6_INSTALL_PREFIX}\")
        set(DLL_DIRS \"${dll_dirs}\")
        set(OBJDUMP \"${CMAKE_OBJDUMP}\")
        set(IMPORT_SCANNER \"$<TARGET_FILE:Qt6::qmlimportscanner>\")
        set(QML_ROOTS \"${ARG_QML_ROOTS}\")
        set(QML_BUILD_DIR \"${PROJECT_BINARY_DIR}/qml\")
        set(PLATFORM_PLUGIN qwindows.dll)
        include(\"${PROJECT_SOURCE_DIR}/cmake/deploy_windows_runtime.cmake\")")
endfunction()
