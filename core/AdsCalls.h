#pragma once
// The start-up's calls into the advertising facade, made only when the facade exists (it lives on the
// services object); without it they do nothing.
namespace AdsCalls {
void ShowAOA(bool isFirstTime);
void HideMRec();
}  // namespace AdsCalls
