# Run at install time (cmake -P, or install(SCRIPT)): places beside the installed Windows programs
# exactly the Qt that they use: the QML modules their QML imports (found by qmlimportscanner), the
# platform plug-in, and every DLL that these import, followed recursively (Qt's, the MinGW
# runtime's). Windows' own DLLs are left to the system.
#
# Variables (set by cmake/WindowsRuntime.cmake): PREFIX, PROGRAMS (installed .exe and .so paths
# relative to PREFIX), QT_PREFIX, DLL_DIRS (where non-system DLLs are found), OBJDUMP,
# IMPORT_SCANNER, QML_ROOTS (source folders of our QML), QML_BUILD_DIR (our own modules, which
# live inside the application library), PLATFORM_PLUGIN.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/pe_imports.cmake")

if(DEFINED ENV{DESTDIR})
    set(PREFIX "$ENV{DESTDIR}${PREFIX}")
endif()

# The QML modules the program imports, with their own dependencies, from Qt's qml folder.
set(scan_arguments)
foreach(root IN LISTS QML_ROOTS)
    list(APPEND scan_arguments -rootPath "${root}")
endforeach()
execute_process(
    COMMAND "${IMPORT_SCANNER}" ${scan_arguments} -importPath "${QT_PREFIX}/qml"
            -importPath "${QML_BUILD_DIR}"
    OUTPUT_VARIABLE imports RESULT_VARIABLE status COMMAND_ERROR_IS_FATAL ANY)
set(modules)
string(JSON count LENGTH "${imports}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
    string(FIND "${path}" "${QT_PREFIX}/qml/" at)
    if(no_path OR NOT at EQUAL 0)
        continue() # ours (compiled into the application library) or an optional import
    endif()
    list(APPEND modules "${path}")
endforeach()

set(plugins "${PREFIX}/platforms/${PLATFORM_PLUGIN}")
file(COPY "${QT_PREFIX}/plugins/platforms/${PLATFORM_PLUGIN}" DESTINATION "${PREFIX}/platforms")
foreach(module IN LISTS modules)
    file(RELATIVE_PATH relative "${QT_PREFIX}" "${module}")
    # A module's own files only: its sub-folders are modules of their own, copied when imported.
    file(GLOB files LIST_DIRECTORIES false "${module}/*")
    file(COPY ${files} DESTINATION "${PREFIX}/${relative}")
    file(GLOB module_plugins "${PREFIX}/${relative}/*.dll")
    list(APPEND plugins ${module_plugins})
endforeach()

# Every DLL the programs and plug-ins import, followed recursively, when it lies in DLL_DIRS; the
# rest are Windows' own. Windows matches DLL names without regard to case.
foreach(dir IN LISTS DLL_DIRS)
    file(GLOB found LIST_DIRECTORIES false "${dir}/*.dll")
    foreach(path IN LISTS found)
        get_filename_component(name "${path}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED dll_${key})
            set(dll_${key} "${path}")
        endif()
    endforeach()
endforeach()
set(queue)
foreach(program IN LISTS PROGRAMS)
    list(APPEND queue "${PREFIX}/${program}")
endforeach()
list(APPEND queue ${plugins})
set(dlls)
while(queue)
    list(POP_FRONT queue binary)
    pe_imports("${binary}" imports)
    foreach(key IN LISTS imports)
        if(DEFINED dll_${key} AND NOT dll_${key} IN_LIST dlls)
            list(APPEND dlls "${dll_${key}}")
            list(APPEND queue "${dll_${key}}")
        endif()
    endforeach()
endwhile()
foreach(dll IN LISTS dlls)
    file(COPY "${dll}" DESTINATION "${PREFIX}")
endforeach()

# Qt finds its qml folder from the prefix, which is the program's folder once installed.
file(WRITE "${PREFIX}/qt.conf" "[Paths]\nPrefix = .\n")
list(LENGTH dlls dll_count)
list(LENGTH modules module_count)
message(STATUS "Windows runtime: ${dll_count} DLLs, ${module_count} QML modules, ${PLATFORM_PLUGIN}")
