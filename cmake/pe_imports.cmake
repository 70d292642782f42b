# pe_imports(<binary> <out-var>): the names of the DLLs a Windows binary imports, in lower case
# (Windows matches them without regard to case), read with the MinGW objdump in OBJDUMP.
function(pe_imports binary out_var)
    execute_process(COMMAND "${OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE dump
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" entries "${dump}")
    set(names)
    foreach(entry IN LISTS entries)
        string(REPLACE "DLL Name: " "" name "${entry}")
        string(TOLOWER "${name}" name)
        list(APPEND names "${name}")
    endforeach()
    set(${out_var} "${names}" PARENT_SCOPE)
endfunction()
