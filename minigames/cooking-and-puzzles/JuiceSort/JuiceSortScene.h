#pragma once
// The juice sort's placeholder scene (registered under "JuiceSort").
namespace Games::JuiceSort {

void BuildJuiceSortScene();

}  // namespace Games::JuiceSort
