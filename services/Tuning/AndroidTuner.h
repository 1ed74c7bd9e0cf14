// Starts the device tuner each time the game machine reaches its idle state
// (the start-tuning channel): at the end of that frame the tuner is started,
// the code it answered is logged, and its upload-log handler is added once
// (removed first), so each upload is logged once however often it starts.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "platform/Tuning/Tuner.h"

namespace Services {

class AndroidTuner : public Engine::Component {
public:
    // Scene-set, or the desktop tuner when the component is created.
    std::shared_ptr<Platform::Tuning::ITuner> tuner;

    // Heard from the game machine's start-tuning channel.
    void StartCallback() { start(); }

    void Awake() override;

private:
    Engine::Task start();
    void uploaded(const Platform::Tuning::UploadRequest& request);

    // The tuner may be shared and outlive this component: the handler goes
    // with the component.
    Engine::Subscription _uploadLog;
};

}  // namespace Services
