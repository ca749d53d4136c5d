#pragma once
// Who runs first in a batch (Awake), at Start and in Update. The managers wake before anything that might
// ask for them, so an Instance lookup never finds a manager before its own Awake.
namespace ExecutionOrder {
inline constexpr int DataManager = -900;
inline constexpr int SceneLoaderManager = -890;
inline constexpr int GameManager = -880;
inline constexpr int AudioController = -870;
inline constexpr int UIController = -860;
inline constexpr int DragController = -850;
inline constexpr int SortingOrderController = -840;
inline constexpr int GameController = -830;
inline constexpr int LevelController = -820;
inline constexpr int ViewportHandler = -810;
inline constexpr int ItemBox = -20;
inline constexpr int Item = -10;
}  // namespace ExecutionOrder
