/*
 * Builds folder paths under the platform's data directory; the three named folders go through
 * Folder, which creates them before returning.
 */
#include "game/framework/files/PathUtils.h"

#include <filesystem>

#include "platform/device/Device.h"

namespace Framework {

namespace {
std::string Folder(const char* name) {
    std::filesystem::path p = std::filesystem::path(PathUtils::GetDataPath()) / name;
    // Creates missing parents too, and an existing folder is no error, so repeated calls are fine.
    std::filesystem::create_directories(p);  // platform errors come through as they are raised
    return p.string();
}
}  // namespace

std::string PathUtils::GetDataPath() {
    return platform::Device::StandIns().app.DataDir();
}
std::string PathUtils::GetDownloadFolderPath() {
    return Folder(kDownloadFolder);
}
std::string PathUtils::GetSaveFolderPath() {
    return Folder(kSaveFolder);
}
std::string PathUtils::GetScreenShotFolderPath() {
    return Folder(kScreenshotFolder);
}

}  // namespace Framework
