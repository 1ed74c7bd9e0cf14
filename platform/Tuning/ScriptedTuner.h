// A tuner for tests: answers each start with the next of `codes` (the last
// one again once they run out) and uploads when the test says so.
#pragma once
#include <string>
#include <vector>

#include "platform/Tuning/Tuner.h"

namespace Platform::Tuning {

class ScriptedTuner : public ITuner {
public:
    std::vector<TuningErrorCode> codes{TuningErrorCode::Ok};
    int starts = 0;

    TuningErrorCode Start() override {
        const size_t i = static_cast<size_t>(starts++);
        if (codes.empty()) return TuningErrorCode::Ok;
        return codes[i < codes.size() ? i : codes.size() - 1];
    }
    void Upload(const std::string& name) { OnReceiveUploadLog(UploadRequest{name}); }
};

}  // namespace Platform::Tuning
