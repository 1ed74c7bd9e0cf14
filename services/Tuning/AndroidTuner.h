// Starts the device tuner each time the game machine reaches its idle state
// (the start-tuning channel): at the end of that frame the tuner is started,
// the code it answered is logged, and one more upload-log handler is added,
// so after n starts each upload is logged n times.
#pragma once
#include <memory>

#include "engine/Scene.h"
#include "engine/Task.h"
#include "platform/Tuning/Tuner.h"

namespace Services {

class AndroidTuner : public Engine::Component {
public:
    // Scene-set, or the desktop tuner when the component is created.
    std::shared_ptr<Platform::Tuning::ITuner> tuner;

    // Heard from the game machine's start-tuning channel.
    void StartCallback() { start(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task start();
    void uploaded(const Platform::Tuning::UploadRequest& request);
};

}  // namespace Services
