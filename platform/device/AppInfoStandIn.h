#pragma once
// The application-facts stand-in. Ids, names, the development flag, density and the host address
// list come from AppSettings (assets/app.json). The screen reports the 1080 x 1920 canvas in every
// mode unless a test injects another size. The unique device id is a random UUID (version 4)
// generated once and kept in the data folder as the file "device-id"; a file that does not hold a
// UUID is moved aside ("device-id.corrupt") with an error log and a new id is written; when the
// folder cannot be written the id lives for the run only (error log).

#include <optional>
#include <string>
#include <vector>

#include "platform/device/AppInfoService.h"
#include "platform/device/AppSettings.h"

namespace platform {

class AppInfoStandIn : public AppInfoService {
public:
    static constexpr int kCanvasWidth = 1080;
    static constexpr int kCanvasHeight = 1920;
    static constexpr const char* kDeviceIdFile = "device-id";

    std::string ApplicationId() const override { return _settings.applicationId; }
    std::string ProductName() const override { return _settings.productName; }
    bool IsDevelopmentBuild() const override { return _settings.developmentBuild; }
    bool IsAndroid() const override { return true; }
    bool IsEditor() const override { return false; }
    std::string DeviceUniqueIdentifier() override;
    int ScreenWidth() const override { return _screenWidth; }
    int ScreenHeight() const override { return _screenHeight; }
    float Density() const override { return _density; }
    std::vector<std::string> LocalIPv4Addresses() const override { return _settings.hostIPv4; }

    // ---- configuration and injection ----
    void ApplySettings(const AppSettings& s);
    const AppSettings& Settings() const { return _settings; }
    void SetApplicationId(std::string id) { _settings.applicationId = std::move(id); }
    void SetProductName(std::string name) { _settings.productName = std::move(name); }
    void SetDevelopmentBuild(bool on) { _settings.developmentBuild = on; }
    // A size of 0 or less in either axis is a bad call (error log, unchanged).
    void SetScreenSize(int width, int height);
    void SetDensity(float density);
    // The folder holding the device id (created when missing).
    void SetDataDir(std::string dir);
    const std::string& DataDir() const { return _dataDir; }
    // Forces the id for this run (tests); empty = read the data folder again.
    void SetDeviceUniqueIdentifier(std::string id) { _deviceId = std::move(id); }

    // Back to the settings given last and the canvas size; the device id is read again on use.
    void Reset();

    // The user's data folder: $XDG_DATA_HOME/makeover, else ~/.local/share/makeover.
    static std::string DefaultDataDir();
    static bool IsUuid(const std::string& s);
    static std::string NewUuid();

private:
    AppSettings _settings;
    int _screenWidth = kCanvasWidth;
    int _screenHeight = kCanvasHeight;
    float _density = 3.0f;
    std::string _dataDir = DefaultDataDir();
    std::string _deviceId;
};

}  // namespace platform
