#pragma once

#include <windows.h>

// A system library loaded for one call and released with it. Only the system folder is searched,
// so that a planted DLL beside the executable or in the working folder is never loaded.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* name)
        : _module(::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;
    ~SystemLibrary() {
        if (_module)
            ::FreeLibrary(_module);
    }

    // The exported function `name` as `Function`, or null.
    template <typename Function>
    Function find(const char* name) const {
        if (!_module)
            return nullptr;
        // Through the generic function pointer type, which converts to any other without a
        // cast-function-type warning.
        return reinterpret_cast<Function>(
            reinterpret_cast<void (*)()>(::GetProcAddress(_module, name)));
    }

private:
    HMODULE _module;
};
