#pragma once
// The kitchen cleaning level's placeholder scene, registered as "KitchenCleaning".
namespace Games::KitchenCleaning {

void BuildKitchenCleaningScene();

}  // namespace Games::KitchenCleaning
