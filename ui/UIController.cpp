/*
 * Collects the panels below it into a map keyed by their concrete type, and shows or hides them
 * through that map. The map is filled in Awake, so lookups find nothing earlier. While enabled it
 * also listens for a lost connection and for scenes that can't be opened, and sends both to one
 * shared message, where a newer text replaces the older.
 */
#include "ui/UIController.h"

#include "core/SceneLoaderManager.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "engine/store/SaveStore.h"
#include "services/AdsManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string UIController::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // If demangling fails, the raw type name is used, so a log line still has something to show.
    std::string full = status == 0 && name ? name.get() : type.name();
    // The class name without its namespaces.
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void UIController::Awake() {
    Singleton::Awake();
    if (!alive()) return;
    // `true` includes inactive panels, such as the sticker panel, which is built switched off.
    for (BasePanel* panel : GetComponentsInChildren<BasePanel>(true)) {
        // `typeid` on the object gives its most derived type. Get must therefore name that exact
        // class; asking for a base class finds nothing.
        std::type_index key(typeid(*panel));
        std::string name = TypeName(typeid(*panel));
        // The first panel of a type keeps its place; a second is logged and can't be reached
        // through Get.
        if (_panelDict.count(key)) {
            engine::Debug::LogError(name + " already exists!", this);
            continue;
        }
        _panelDict[key] = panel;
        engine::Debug::Log(name + " has been added!", this);
    }
}

void UIController::Start() {
    Singleton::Start();
    if (alive()) ShowSaveFault();
}

// The player must know that what they play now will be gone next time, on every screen.
void UIController::ShowSaveFault() {
    const std::string& fault = engine::SaveStore::Main().fault();
    if (fault.empty() || _saveFaultText) return;
    // A pale strip along the bottom keeps the line readable over whatever the screen shows there.
    engine::RectTransform* strip =
        PlaceholderUI::CreateAnchored("SaveFault", transform(), {0.5f, 0}, {0, 50}, {1080, 100});
    PlaceholderUI::AddImage(strip, engine::Color{1, 0.95f, 0.9f, 0.92f}, false);
    _saveFaultText =
        PlaceholderUI::AddText(PlaceholderUI::CreateStretched("SaveFaultText", strip),
                               "Progress can't be saved: " + fault, 28, engine::Color{0.8f, 0.1f, 0.1f, 1});
    strip->SetAsLastSibling();
}

void UIController::OnEnable() {
    Singleton::OnEnable();
    AdsManager::OnDisconnected.Add(this, &UIController::ShowDisconnectedMessage);
    SceneLoaderManager::OnSceneUnavailable.Add(this, &UIController::ShowUnavailableMessage);
}

void UIController::OnDisable() {
    AdsManager::OnDisconnected.Remove(this, &UIController::ShowDisconnectedMessage);
    SceneLoaderManager::OnSceneUnavailable.Remove(this, &UIController::ShowUnavailableMessage);
    Singleton::OnDisable();
}

void UIController::ShowUnavailableMessage(const std::string&) {
    if (_disconnectedMessage) _disconnectedMessage->Show("This level can't be opened yet");
}

void UIController::ShowDisconnectedMessage() {
    if (_disconnectedMessage) _disconnectedMessage->Show("No internet connection");
}
