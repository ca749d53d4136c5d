#pragma once
// Tests of the service managers: every outside service replaced by its scripted fake, the services object
// built as the game builds it, and a restart that keeps the data folder (the next run of the game).
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/Fakes.h"
#include "services/Bootstrapper3rd.h"
#include "tests/support/EngineFixture.h"

namespace services_test {

class ServicesFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fakes = std::make_unique<engine::platform::FakeServices>();
    }
    void TearDown() override {
        Unsubscribe();
        fakes.reset();
        EngineFixture::TearDown();
    }

    // Builds the services object and runs its Start pass.
    engine::GameObject* Boot() {
        engine::GameObject* services = Bootstrapper3rd::Execute();
        Step();
        return services;
    }

    // Ends this run and starts the next one on the same saved data, with fresh fakes.
    void Restart() {
        Unsubscribe();
        fakes.reset();
        _engine.reset();
        engine::MainThread::Clear();
        _engine = std::make_unique<engine::Engine>();
        fakes = std::make_unique<engine::platform::FakeServices>();
    }

    // Subscribes for the rest of the test (or run).
    template <typename... A, typename F>
    void Listen(engine::Event<A...>& event, F fn) {
        int token = event.Add(std::function<void(A...)>(std::move(fn)));
        _unsubscribe.push_back([&event, token] { event.Remove(token); });
    }

    std::unique_ptr<engine::platform::FakeServices> fakes;

private:
    void Unsubscribe() {
        for (auto& u : _unsubscribe) u();
        _unsubscribe.clear();
    }
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace services_test
