#pragma once
// Test support for the core: the headless engine with a fresh, empty data folder per test, so every test
// starts on a first install.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/DataManager.h"
#include "tests/support/EngineFixture.h"

class CoreFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "game_core_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        _savedDataPath = engine::Application::persistentDataPath;
        engine::Application::persistentDataPath = dataDir;
        _savedOrderSource = DataManager::LevelOrderSource;
        _savedContentPath = engine::Application::contentPath;
    }
    void TearDown() override {
        EngineFixture::TearDown();  // closes the store
        DataManager::LevelOrderSource = _savedOrderSource;
        engine::Application::contentPath = _savedContentPath;
        engine::Application::persistentDataPath = _savedDataPath;
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // A data manager woken now and started on the next frame.
    DataManager* CreateDataManager() {
        auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        Step();
        return data;
    }

    std::string dataDir;

private:
    std::function<std::string()> _savedOrderSource;
    std::string _savedContentPath;
    std::string _savedDataPath;
};

// Listens to a class-wide event for one test.
template <typename... Args>
class Listening {
public:
    Listening(engine::Event<Args...>& event, std::function<void(Args...)> fn)
        : _event(event), _token(event.Add(std::move(fn))) {}
    ~Listening() { _event.Remove(_token); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    engine::Event<Args...>& _event;
    int _token;
};
