# A test of the installed Windows program (cmake -P): the DLLs beside it are exactly the ones it
# needs. Every DLL that an installed program, library or plug-in imports lies beside tessary.exe
# or is one of Windows' own (in the Wine prefix's system folder, or an API set), and every DLL
# beside tessary.exe is imported by something installed.
#   cmake -DPREFIX=<install folder> -DOBJDUMP=<objdump for PE files> -P check_windows_runtime.cmake
# Needs WINEPREFIX in the environment.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/pe_imports.cmake")

set(system "$ENV{WINEPREFIX}/drive_c/windows/system32")
if(NOT IS_DIRECTORY "${system}")
    message(FATAL_ERROR "no Wine prefix with a system folder: ${system}")
endif()

file(GLOB_RECURSE binaries "${PREFIX}/*.exe" "${PREFIX}/*.dll" "${PREFIX}/*.so")
file(GLOB beside LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*.dll")
string(TOLOWER "${beside}" beside)
set(used)
set(failures 0)
foreach(binary IN LISTS binaries)
    pe_imports("${binary}" names)
    foreach(name IN LISTS names)
        list(APPEND used "${name}")
        # API sets (api-ms-*, ext-ms-*) are names the loader maps to system DLLs.
        if(NOT name IN_LIST beside AND NOT EXISTS "${system}/${name}" AND
           NOT name MATCHES "^(api|ext)-ms-")
            file(RELATIVE_PATH who "${PREFIX}" "${binary}")
            message(SEND_ERROR "${who} imports ${name}, which is not installed")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()
foreach(dll IN LISTS beside)
    if(NOT dll IN_LIST used)
        message(SEND_ERROR "${dll} is installed but nothing imports it")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
list(LENGTH binaries count)
message(STATUS "${count} installed binaries checked, ${failures} failures")
