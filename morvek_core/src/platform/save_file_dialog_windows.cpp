#include "platform/save_file_dialog.h"
#include "platform/system_library_windows.h"

#include <cstdio>
#include <exception>
#include <shobjidl.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
using CoTaskMemFreeFunction = void(WINAPI*)(LPVOID);

// The system's save dialog, and the interface it is driven through.
constexpr CLSID fileSaveDialogClass{
    0xC0B4E2F3, 0xBA21, 0x4773, {0x8D, 0xBA, 0x33, 0x5E, 0xC9, 0x46, 0xEB, 0x8B}};
constexpr IID fileSaveDialogInterface{
    0x84BCCD23, 0x5FDE, 0x4CDB, {0xAE, 0xA4, 0xAF, 0x64, 0xB8, 0x3D, 0x78, 0xAB}};

// A COM interface released when it goes out of scope, on every path.
template <typename Interface>
struct Held {
    Interface* pointer = nullptr;
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (pointer)
            pointer->Release();
    }
    Interface* operator->() const { return pointer; }
};

std::runtime_error failure(const char* step, HRESULT result) {
    char code[11];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    return std::runtime_error(std::string("the save dialog failed to ") + step + " (" + code + ")");
}

void check(HRESULT result, const char* step) {
    if (FAILED(result))
        throw failure(step, result);
}

std::optional<SaveFileChoice> showSaveDialog(const SaveFileRequest& request) {
    // Loaded from the system folder only, for this dialog; COM itself is the host's, which
    // initialised the UI thread's apartment.
    const SystemLibrary ole32(L"ole32.dll");
    const auto createInstance = ole32.find<CoCreateInstanceFunction>("CoCreateInstance");
    const auto freeTaskMemory = ole32.find<CoTaskMemFreeFunction>("CoTaskMemFree");
    if (!createInstance || !freeTaskMemory)
        throw std::runtime_error("the save dialog is not available: ole32 has no COM");

    Held<IFileSaveDialog> dialog;
    check(createInstance(fileSaveDialogClass, nullptr, CLSCTX_INPROC_SERVER,
                         fileSaveDialogInterface, reinterpret_cast<void**>(&dialog.pointer)),
          "open");

    // The specs point into these lists, which outlive the dialog's use of them.
    std::vector<std::wstring> names;
    std::vector<std::wstring> patterns;
    for (const SaveFileType& type : request.types) {
        names.push_back(type.name.toStdWString());
        patterns.push_back(L"*." + type.extension.toStdWString());
    }
    std::vector<COMDLG_FILTERSPEC> specs;
    for (std::size_t i = 0; i < names.size(); ++i)
        specs.push_back({names[i].c_str(), patterns[i].c_str()});
    check(dialog->SetFileTypes(UINT(specs.size()), specs.data()), "set the file types");
    const SaveFileType& starting = startingType(request);
    // One-based.
    check(dialog->SetFileTypeIndex(UINT(&starting - request.types.constData()) + 1),
          "choose the file type");
    // Added to a name typed without an extension, and changed with the chosen type.
    const std::wstring extension = starting.extension.toStdWString();
    check(dialog->SetDefaultExtension(extension.c_str()), "set the extension");
    const std::wstring title = request.title.toStdWString();
    check(dialog->SetTitle(title.c_str()), "set the title");
    const std::wstring name = request.suggestedName.toStdWString();
    check(dialog->SetFileName(name.c_str()), "set the file name");
    FILEOPENDIALOGOPTIONS options = 0;
    check(dialog->GetOptions(&options), "read its options");
    check(dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM |
                             FOS_NOREADONLYRETURN | FOS_PATHMUSTEXIST),
          "set its options");

    // Owned by the top-level window, so that it is modal to it and centred on it.
    const HWND owner = request.parentWindow != 0
                           ? ::GetAncestor(reinterpret_cast<HWND>(request.parentWindow), GA_ROOT)
                           : nullptr;
    const HRESULT shown = dialog->Show(owner);
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return std::nullopt;
    check(shown, "show");

    UINT typeIndex = 1;
    check(dialog->GetFileTypeIndex(&typeIndex), "read the file type");
    Held<IShellItem> item;
    check(dialog->GetResult(&item.pointer), "read the file");
    PWSTR path = nullptr;
    check(item->GetDisplayName(SIGDN_FILESYSPATH, &path), "read the file's path");
    const QString chosen = QString::fromWCharArray(path);
    freeTaskMemory(path);
    return completeChoice(chosen, qsizetype(typeIndex) - 1, request.types);
}

} // namespace

QFuture<std::optional<SaveFileChoice>> chooseSaveFile(const SaveFileRequest& request) {
    try {
        return QtFuture::makeReadyFuture(showSaveDialog(request));
    } catch (...) {
        return QtFuture::makeExceptionalFuture<std::optional<SaveFileChoice>>(
            std::current_exception());
    }
}
