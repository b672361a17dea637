#pragma once
// UIManager: the registry of the screens and popups of the scene "Game", found by type.
//
// When the scene starts, OnInit registers every screen of arrScreens under its GetName() (the
// first of a name wins) and calls OnInit on each entry in order (duplicates included), then the
// same for the popups. GetScreen<T> / ShowScreen<T> / HideScreen<T> (and the popup versions) look
// up T's registered type name; an unregistered type gives null, calls nothing and logs nothing.
//
// Callers that go on to use the screen they asked for must test it: a missing screen is a scene
// fault, so such callers log an error and skip what they meant to do (RequireScreen /
// RequirePopup do the lookup and the logging in one). Showing a screen hides nothing else.
//
// Every frame in which the back key goes down, the popups are asked OnBack() from the last to the
// first, then the screens the same way; the first true ends the handling.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "game/framework/singletons/MonoSingleton.h"
#include "game/shell/ui/PopupBase.h"
#include "game/shell/ui/ScreenBase.h"

class UIManager : public MonoSingleton<UIManager> {
    ENGINE_COMPONENT(UIManager, "UIManager")
public:
    std::vector<engine::Ref<ScreenBase>> arrScreens;  // back-key order: the last is asked first
    std::vector<engine::Ref<PopupBase>> arrPopups;
    std::map<std::string, engine::Ref<ScreenBase>> dicScreens;
    std::map<std::string, engine::Ref<PopupBase>> dicPopups;
    std::vector<engine::Ref<engine::Node>> UIHide;  // objects of the debug hide toggle
    bool isHide = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override { OnInit(); }
    void Update() override;

    void OnInit();
    void OnRelease();
    // Debug button: shows the UIHide objects when isHide is true, hides them when false, then
    // flips isHide (the first press hides them).
    void OnHideClick();

    // ---- by type ----
    template <class T>
    T* GetScreen() {
        return dynamic_cast<T*>(GetScreen(std::string(T::kTypeName)));
    }
    template <class T>
    T* ShowScreen() {
        return dynamic_cast<T*>(ShowScreen(std::string(T::kTypeName)));
    }
    template <class T>
    T* HideScreen() {
        return dynamic_cast<T*>(HideScreen(std::string(T::kTypeName)));
    }
    template <class T>
    T* GetPopup() {
        return dynamic_cast<T*>(GetPopup(std::string(T::kTypeName)));
    }
    template <class T>
    T* ShowPopup() {
        return dynamic_cast<T*>(ShowPopup(std::string(T::kTypeName)));
    }
    template <class T>
    T* HidePopup() {
        return dynamic_cast<T*>(HidePopup(std::string(T::kTypeName)));
    }

    // As GetScreen / GetPopup, with an error log when the type is not registered.
    template <class T>
    T* RequireScreen() {
        T* s = GetScreen<T>();
        if (!s) engine::Log::Error(std::string("UIManager: screen ") + T::kTypeName + " is not registered");
        return s;
    }
    template <class T>
    T* RequirePopup() {
        T* p = GetPopup<T>();
        if (!p) engine::Log::Error(std::string("UIManager: popup ") + T::kTypeName + " is not registered");
        return p;
    }

    // ---- by registered name (the same lookups; for callers that name a screen class defined
    // elsewhere) ----
    ScreenBase* GetScreen(const std::string& name);
    ScreenBase* ShowScreen(const std::string& name);
    ScreenBase* HideScreen(const std::string& name);
    PopupBase* GetPopup(const std::string& name);
    PopupBase* ShowPopup(const std::string& name);
    PopupBase* HidePopup(const std::string& name);
};
