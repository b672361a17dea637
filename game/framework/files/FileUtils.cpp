/*
 * Checks, names, deletes and measures files through std::filesystem; the two folder operations
 * recurse through subfolders without entering symbolic links.
 */
#include "game/framework/files/FileUtils.h"

#include <filesystem>

namespace Framework {

namespace fs = std::filesystem;

bool FileUtils::IsValidFile(const std::string& path) {
    std::error_code ec;
    // With an error code, a failing file_size returns the largest value, which is above 0, so ec
    // is tested last.
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

// Works byte by byte, so each byte of a non-ASCII character is dropped. The result may be empty.
std::string FileUtils::GetValidFileName(std::string_view name) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    std::string out;
    for (char c : name) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.';
        if (keep) out += c;
    }
    return out;
}

void FileUtils::DeleteDirectory(const std::string& path) {
    for (const auto& entry : fs::directory_iterator(path)) {
        // is_directory follows links, so without the symlink test the recursion would empty a
        // folder outside this tree.
        if (entry.is_directory() && !entry.is_symlink()) {
            DeleteDirectory(entry.path().string());
        } else {
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                                fs::perm_options::add);
            fs::remove(entry.path());
        }
    }
    // remove deletes a folder only when it is empty, so it has to come after the loop.
    fs::remove(path);
}

std::uintmax_t FileUtils::GetDirectorySize(const std::string& path) {
    if (!fs::is_directory(path)) return 0;
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(path)) {
        if (entry.is_directory() && !entry.is_symlink())
            size += GetDirectorySize(entry.path().string());
        else if (entry.is_regular_file())
            size += entry.file_size();
    }
    return size;
}

}  // namespace Framework
