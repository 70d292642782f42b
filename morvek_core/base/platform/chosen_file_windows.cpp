/*
 * Refuses a folder or a read-only file. Anything else, including a missing path, is replaced whole
 * through replaceFileDurably.
 */
#include "platform/chosen_file.h"
#include "platform/replace_file.h"

#include <system_error>
#include <windows.h>

void writeChosenFile(const std::filesystem::path& file, std::string_view bytes) {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            throw std::system_error(std::make_error_code(std::errc::is_a_directory),
                                    "could not write \"" + file.string() + "\"");
        if (attributes & FILE_ATTRIBUTE_READONLY)
            throw ReadOnlyFileError();
    }
    replaceFileDurably(file, bytes);
}
