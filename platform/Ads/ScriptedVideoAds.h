// The second advert network for tests: records the metadata and calls it
// gets; initialisation completes at once unless `holdInitialization`.
#pragma once
#include <string>
#include <vector>

#include "platform/Ads/VideoAds.h"

namespace Platform::Ads {

class ScriptedVideoAds : public IVideoAds {
public:
    bool initialized = false;
    bool supported = true;
    bool holdInitialization = false;

    struct Entry {
        std::string category, key, value;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> metaData;     // in commit order
    std::vector<std::string> calls;  // "initialize <gameId> test|live", "load <unit>", "show <unit>"
    Listener listener;               // the last one handed in

    void SetMetaData(const MetaData& data) override;
    bool IsInitialized() const override { return initialized; }
    bool IsSupported() const override { return supported; }
    void Initialize(const std::string& gameId, bool testMode, Listener l) override;
    void Load(const std::string& adUnitId, Listener l) override;
    void Show(const std::string& adUnitId, Listener l) override;
};

}  // namespace Platform::Ads
