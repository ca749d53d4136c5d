#include <gtest/gtest.h>

#include "services/AdsManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/BasePopup.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

class HomePanel : public BasePanel {};
class GameplayPanel : public BasePanel {};
class TestPopup : public BasePopup {};
class StickerShopPanel : public BasePanel {};

class Panels : public testing_support::EngineFixture {
protected:
    UIController* MakeController() {
        auto* root = GameObject::Create("UIController");
        root->SetActive(false);
        auto* home = GameObject::Create("Home", root);
        home->AddComponent<HomePanel>();
        home->SetActive(false);
        GameObject::Create("Gameplay", root)->AddComponent<GameplayPanel>();
        GameObject::Create("Gameplay copy", root)->AddComponent<GameplayPanel>();
        auto* ui = root->AddComponent<UIController>();
        root->SetActive(true);
        return ui;
    }
    UIMessage* MakeMessage() {
        auto* go = GameObject::Create("Message");
        auto* textObject = GameObject::Create("Text", go);
        textObject->AddComponent<RectTransform>();
        auto* text = textObject->AddComponent<Text>();
        auto* msg = go->AddComponent<UIMessage>();
        msg->_messageText = text;
        go->SetActive(false);
        return msg;
    }
};

TEST_F(Panels, RegistryFindsInactivePanelsByTypeAndReportsDuplicatesAndMisses) {
    UIController* ui = MakeController();
    ASSERT_NE(ui->Get<HomePanel>(), nullptr);
    EXPECT_EQ(ui->Get<GameplayPanel>()->gameObject()->name(), "Gameplay");
    ExpectLog("HomePanel has been added!");
    ExpectLog("GameplayPanel already exists!");
    EXPECT_EQ(ui->Get<StickerShopPanel>(), nullptr);
    ui->Show<StickerShopPanel>();
    ExpectLog("StickerShopPanel does not exist!");
}

TEST_F(Panels, ShowActsOnTheNextTweenUpdateEvenWithoutDelay) {
    UIController* ui = MakeController();
    bool called = false;
    ui->Show<HomePanel>([&] { called = true; });
    EXPECT_FALSE(ui->Get<HomePanel>()->IsShowed);
    EXPECT_FALSE(called);
    Step();
    EXPECT_TRUE(ui->Get<HomePanel>()->IsShowed);
    EXPECT_TRUE(ui->Get<HomePanel>()->gameObject()->activeSelf());
    EXPECT_TRUE(called);
}

TEST_F(Panels, DelaysRunOnRealTimeWhilePaused) {
    UIController* ui = MakeController();
    engine().SetTimeScale(0);
    ui->Show<HomePanel>({}, 0.5f);
    StepSeconds(0.4);
    EXPECT_FALSE(ui->Get<HomePanel>()->IsShowed);
    StepSeconds(0.2);
    EXPECT_TRUE(ui->Get<HomePanel>()->IsShowed);
}

TEST_F(Panels, PopupKeepsDataAndCallbacksAsShowAndHideSay) {
    auto* go = GameObject::Create("Popup");
    auto* popup = go->AddComponent<TestPopup>();
    go->SetActive(false);
    std::vector<bool> hides;
    popup->Show({}, [&](bool closed) { hides.push_back(closed); }, 0, {std::any(3)});
    Step();
    EXPECT_TRUE(go->activeSelf());
    ASSERT_EQ(popup->datas().size(), 1u);

    // Hide then Show at once: the hide clears the data, the show's data replace them.
    popup->Hide(0, false);
    EXPECT_TRUE(popup->datas().empty());
    popup->Show({}, {}, 0, {std::any(7), std::any(8)});
    Step();
    EXPECT_EQ(popup->datas().size(), 2u);
    EXPECT_EQ(hides, std::vector<bool>{false});
    // The callback ran once and was forgotten.
    popup->Hide();
    Step();
    EXPECT_EQ(hides.size(), 1u);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(Panels, MessageAnimatesOnRealTimeAndHidesItself) {
    UIMessage* msg = MakeMessage();
    engine().SetTimeScale(0);  // a paused level
    msg->Show("No internet connection");
    EXPECT_TRUE(msg->gameObject()->activeSelf());
    EXPECT_EQ(msg->_messageText->text, "No internet connection");
    StepSeconds(0.5);
    EXPECT_TRUE(msg->gameObject()->activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(msg->gameObject()->activeSelf());
    auto* rt = msg->_messageText->rectTransform();
    EXPECT_NEAR(rt->anchoredPosition().y, 150.0f, 1e-3f);
}

TEST_F(Panels, AMessageShrinksAwayEasingIn) {
    UIMessage* msg = MakeMessage();
    msg->Show("No internet connection");
    Transform* t = msg->_messageText->transform();
    StepSeconds(msg->_zoomInDuration + msg->_zoomOutDuration / 2);
    // Half-way through the zoom-out, InQuad has covered a quarter of it (linear would be half).
    float expected = msg->_zoomInSize.x + (msg->_zoomOutSize.x - msg->_zoomInSize.x) * 0.25f;
    EXPECT_NEAR(t->localScale().x, expected, 0.02f);
}

TEST_F(Panels, TheAdvertFacadesDisconnectedEventShowsTheMessageWhileEnabled) {
    UIController* ui = MakeController();
    ui->_disconnectedMessage = MakeMessage();
    ASSERT_EQ(AdsManager::OnDisconnected.count(), 1u);
    AdsManager::OnDisconnected();
    EXPECT_EQ(ui->_disconnectedMessage->_messageText->text, "No internet connection");
    EXPECT_TRUE(ui->_disconnectedMessage->gameObject()->activeSelf());
    ui->_disconnectedMessage->_messageText->text.clear();
    ui->SetEnabled(false);
    AdsManager::OnDisconnected();
    EXPECT_TRUE(ui->_disconnectedMessage->_messageText->text.empty());
}

TEST_F(Panels, DisablingAMessageMidAnimationHidesIt) {
    UIMessage* msg = MakeMessage();
    msg->Show("+5");
    StepSeconds(0.2);
    msg->SetEnabled(false);
    EXPECT_FALSE(msg->gameObject()->activeSelf());
    Step(5);
    EXPECT_FALSE(msg->gameObject()->activeSelf());
}

}  // namespace
