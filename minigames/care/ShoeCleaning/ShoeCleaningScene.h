#pragma once
// The shoe cleaning level's placeholder scene, registered as "ShoeCleaning".
namespace Games::ShoeCleaning {

void BuildShoeCleaningScene();

}  // namespace Games::ShoeCleaning
