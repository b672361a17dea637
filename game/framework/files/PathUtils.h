#pragma once
// Framework::PathUtils: the app's data folder and three folders under it, created on demand.

#include <string>

namespace Framework {

struct PathUtils {
    static constexpr const char* kDownloadFolder = "Download";
    static constexpr const char* kSaveFolder = "Save";
    static constexpr const char* kScreenshotFolder = "Screenshot";

    static std::string GetDataPath();
    static std::string GetDownloadFolderPath();
    static std::string GetSaveFolderPath();
    static std::string GetScreenShotFolderPath();
};

}  // namespace Framework
