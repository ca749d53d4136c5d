#pragma once
// One per scene: finds the scene's panels under it and hands them out by type.
#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "core/ExecutionOrder.h"
#include "core/Singleton.h"
#include "ui/BasePanel.h"
#include "ui/UIMessage.h"

class UIController : public Singleton<UIController> {
public:
    static constexpr const char* kTypeName = "UIController";

    // Set in the scene
    engine::Ref<UIMessage> _disconnectedMessage;

    template <typename T>
    T* Get() const {
        auto it = _panelDict.find(std::type_index(typeid(T)));
        return it == _panelDict.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    template <typename T>
    void Show(std::function<void()> callback = {}, float delay = 0) {
        if (T* p = Get<T>())
            p->Activate(std::move(callback), delay);
        else
            engine::Debug::LogError(TypeName(typeid(T)) + " does not exist!", this);
    }
    template <typename T>
    void Hide(std::function<void()> callback = {}) {
        if (T* p = Get<T>())
            p->Deactivate(std::move(callback), 0);
        else
            engine::Debug::LogError(TypeName(typeid(T)) + " does not exist!", this);
    }
    void ShowDisconnectedMessage();
    // A line along the bottom of the screen for as long as the run can't save progress; null otherwise.
    engine::Text* saveFaultText() const { return _saveFaultText; }
    void ShowUnavailableMessage(const std::string& sceneName);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    int ExecutionOrder() const override { return ExecutionOrder::UIController; }

    // The class name of a type, as the registry and its messages use it.
    static std::string TypeName(const std::type_info& type);

private:
    void ShowSaveFault();
    std::map<std::type_index, engine::Ref<BasePanel>> _panelDict;
    engine::Ref<engine::Text> _saveFaultText;
};
