/*
 * Hides the notice icon on waking until asked for, and writes level 7 as "07".
 */
#include "ui/UILevelNew.h"

void UILevelNew::Awake() {
    if (_notiIcon) _notiIcon->SetActive(false);
}

void UILevelNew::Init(int level, const LevelSO* config) {
    Fill(engine::Format("{0:00}", level), config);
}

void UILevelNew::ShowNotiIcon() {
    if (_notiIcon) _notiIcon->SetActive(true);
}
