#pragma once
// Starts the social network's SDK and reports the app's activation to it.
#include "services/Singleton.h"

class FacebookManager : public Singleton<FacebookManager> {
public:
    static constexpr const char* kTypeName = "FacebookManager";
    void Awake() override;
};
