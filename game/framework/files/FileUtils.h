#pragma once
// Framework::FileUtils: small file and folder operations. Errors of the file system come through
// as std::filesystem::filesystem_error.

#include <cstdint>
#include <string>
#include <string_view>

namespace Framework {

struct FileUtils {
    // The file exists and holds at least one byte.
    static bool IsValidFile(const std::string& path);
    // Trimmed; every run of characters other than A-Z, a-z, 0-9, '_', '.' and ' ' removed; then
    // every space removed: " my file (1).txt " -> "myfile1.txt".
    static std::string GetValidFileName(std::string_view name);
    // Makes every file writable and deletes it, every subfolder the same way, then the folder.
    static void DeleteDirectory(const std::string& path);
    // 0 for a missing folder; else the bytes of its files, subfolders included.
    static std::uintmax_t GetDirectorySize(const std::string& path);
};

}  // namespace Framework
