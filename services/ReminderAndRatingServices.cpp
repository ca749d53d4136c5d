#include "services/ReminderAndRatingServices.h"
#include "services/ServicesTemplate.h"

#include "services/InAppUpdateManager.h"
#include "services/NotificationHelper.h"
#include "services/NotificationManager.h"
#include "services/RateManager.h"

using engine::GameObject;

namespace {

// The prompt's parts as the prompt reads them; their drawing is added with the UI widgets.
void AddRatePrompt(GameObject* services) {
    auto* go = GameObject::Create("RatePopup", services);
    auto* rate = go->AddComponent<KS::Rate::RateManager>();
    auto* body = GameObject::Create("Container", go);
    rate->container = body->transform();
    auto* title = GameObject::Create("Title", body);
    rate->titleObject = title;
    auto* row = GameObject::Create("StarRow", body);
    rate->starRow = row->transform();
    for (int i = 0; i < 5; ++i) {
        auto* star = GameObject::Create("StarOn", row);
        star->SetActive(false);
        rate->starsOn.push_back(star);
    }
    auto* top = GameObject::Create("TopPoint", body);
    top->transform()->SetLocalPosition({0, 250, 0});
    rate->topPoint = top->transform();
    auto* feedback = GameObject::Create("Feedback", body);
    feedback->transform()->SetLocalScale(engine::Vector3::zero());  // grows in when it opens
    rate->feedbackObj = feedback;
    rate->objSubmitGray = GameObject::Create("SubmitGray", body);
    rate->objSubmitGreen = GameObject::Create("SubmitGreen", body);
    body->transform()->SetLocalPosition({0, -rate->panelHeight, 0});
}

}  // namespace

void AddReminderAndRatingServices(GameObject* services) {
    services->AddComponent<NotificationHelper>();
    auto* notifications = services->AddComponent<NotificationManager>();
    notifications->_data = NotificationConfig::LoadFromContent();

    auto* update = GameObject::Create("InAppUpdate", services);
    auto* popup = GameObject::Create("UpdatePopup", update);
    auto* check = update->AddComponent<InAppUpdateManager>();
    check->updatePopup = popup;
    popup->SetActive(false);

    AddRatePrompt(services);
}

namespace {
const ServicesTemplate::Registrar s_registrar("ReminderAndRatingServices", ServicesTemplate::Order::Other,
                                              AddReminderAndRatingServices);
}  // namespace
