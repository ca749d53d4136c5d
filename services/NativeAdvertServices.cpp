#include "services/NativeAdvertServices.h"

#include "services/NativeBannerController.h"
#include "services/NativeInterController.h"
#include "services/ServicesTemplate.h"

using engine::GameObject;

void AddNativeAdvertServices(GameObject* services) {
    auto* bannerObject = GameObject::Create("NativeBannerController", services);
    // The view is made first and inactive: only showing the banner would activate it.
    auto* view = GameObject::Create("NativeBannerAdView", bannerObject);
    view->SetActive(false);
    auto* banner = bannerObject->AddComponent<NativeBannerController>();
    banner->nativeBannerView = view->AddComponent<NativeBannerAdView>();

    GameObject::Create("NativeInterController", services)->AddComponent<NativeInterController>();
}

namespace {
// After the facade, so the remote values and analytics are there when the controllers wake.
const ServicesTemplate::Registrar s_registrar("NativeAdvertServices",
                                              ServicesTemplate::Order::Advertising + 10,
                                              AddNativeAdvertServices);
}  // namespace
