/*
 * Writes down each call and keeps the last listener, through which load and show events can be
 * raised from outside, since only initialisation reports back by itself.
 */
#include "platform/Ads/ScriptedVideoAds.h"

namespace Platform::Ads {

void ScriptedVideoAds::SetMetaData(const MetaData& data) {
    for (const auto& [key, value] : data.Entries()) metaData.push_back({data.Category(), key, value});
}

void ScriptedVideoAds::Initialize(const std::string& gameId, bool testMode, Listener l) {
    calls.push_back("initialize " + gameId + (testMode ? " test" : " live"));
    listener = l;
    // While held, `initialized` stays false and the listener hears nothing.
    if (holdInitialization) return;
    initialized = true;
    if (auto heard = l.lock()) heard->OnInitializationComplete();
}

void ScriptedVideoAds::Load(const std::string& adUnitId, Listener l) {
    calls.push_back("load " + adUnitId);
    listener = l;
}

void ScriptedVideoAds::Show(const std::string& adUnitId, Listener l) {
    calls.push_back("show " + adUnitId);
    listener = l;
}

}  // namespace Platform::Ads
