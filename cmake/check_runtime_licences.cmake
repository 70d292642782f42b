# Run as a test of the Windows build (cmake -P): every MinGW-w64 runtime DLL installed beside the
# program has an entry on the licences page, naming the DLL, whose installed text carries the
# notice that DLL's licence asks to travel with it; the Qt Base modules the page names are those
# installed.
#
# Variables: INDEX (the licences page's index.tsv), PREFIX (the installed program).
cmake_minimum_required(VERSION 3.25)

# What each runtime DLL's text must hold: GCC's runtime under the GPL with its exception, and
# winpthreads under its own notices.
set(expected_libgcc_s_seh-1.dll "GCC RUNTIME LIBRARY EXCEPTION" "GNU GENERAL PUBLIC LICENSE")
set(expected_libstdc++-6.dll "GCC RUNTIME LIBRARY EXCEPTION" "GNU GENERAL PUBLIC LICENSE")
set(expected_libwinpthread-1.dll "mingw-w64-libraries/winpthreads" "Lockless Inc.")
set(runtime libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)

file(STRINGS "${INDEX}" lines)
set(failures)
foreach(dll IN LISTS runtime)
    if(NOT EXISTS "${PREFIX}/${dll}")
        list(APPEND failures "${dll} is not installed beside the program")
    endif()
    set(entry)
    foreach(line IN LISTS lines)
        string(REPLACE "\t" ";" fields "${line}")
        list(GET fields 0 name)
        string(FIND "${name}" "(${dll})" at)
        if(NOT at EQUAL -1)
            set(entry "${fields}")
        endif()
    endforeach()
    if(NOT entry)
        list(APPEND failures "no licence entry names ${dll}")
        continue()
    endif()
    list(GET entry 2 file)
    set(text_file "${PREFIX}/data/ui_assets/licenses/${file}")
    if(NOT EXISTS "${text_file}")
        list(APPEND failures "${dll}: ${file} is not installed")
        continue()
    endif()
    file(READ "${text_file}" text)
    foreach(mark IN LISTS expected_${dll})
        string(FIND "${text}" "${mark}" at)
        if(at EQUAL -1)
            list(APPEND failures "${dll}: ${file} lacks \"${mark}\"")
        endif()
    endforeach()
endforeach()

# A runtime DLL the install adds later needs its entry too: every DLL beside the program that is
# neither Qt's nor listed above is one.
file(GLOB installed RELATIVE "${PREFIX}" "${PREFIX}/*.dll")
foreach(dll IN LISTS installed)
    if(NOT dll MATCHES "^Qt6" AND NOT dll IN_LIST runtime)
        list(APPEND failures "${dll} is installed but has no licence check")
    endif()
endforeach()

# The Qt Base modules the page names are exactly those whose DLLs are installed.
set(qt_base_dlls "Core=Qt6Core.dll" "GUI=Qt6Gui.dll" "OpenGL=Qt6OpenGL.dll"
    "Network=Qt6Network.dll" "D-Bus=Qt6DBus.dll")
set(qt_base_entry)
foreach(line IN LISTS lines)
    if(line MATCHES "^Qt 6 Base: ([^\t]+)\t")
        string(REPLACE ", " ";" qt_base_entry "${CMAKE_MATCH_1}")
    endif()
endforeach()
foreach(pair IN LISTS qt_base_dlls)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 module)
    list(GET pair 1 dll)
    if(module IN_LIST qt_base_entry AND NOT EXISTS "${PREFIX}/${dll}")
        list(APPEND failures "the licences name Qt ${module}, but ${dll} is not installed")
    elseif(NOT module IN_LIST qt_base_entry AND EXISTS "${PREFIX}/${dll}")
        list(APPEND failures "${dll} is installed, but the licences do not name Qt ${module}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " message)
    message(FATAL_ERROR "Licences of the Windows runtime:\n  ${message}")
endif()
list(LENGTH runtime count)
message(STATUS "Licences of the Windows runtime: ${count} DLLs, each with its notice")
