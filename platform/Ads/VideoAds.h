// The second advert network, as the game uses it: privacy metadata, one
// initialisation, and units loaded and shown by identifier.
//
//   MetaData gdpr("gdpr"); gdpr.Set("consent", "true"); ads->SetMetaData(gdpr);
//   if (!ads->IsInitialized() && ads->IsSupported()) ads->Initialize(gameId, testMode, listener);
//   ads->Load("video", listener);  ads->Show("video", listener);
//
// The listener is held weakly: events for a listener that has gone are
// dropped. Events arrive on the main thread, at once or on a later frame.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Ads {

// One committed set of metadata: a category and its key-value pairs.
class MetaData {
public:
    explicit MetaData(std::string category) : _category(std::move(category)) {}
    void Set(const std::string& key, const std::string& value) { _entries.emplace_back(key, value); }
    const std::string& Category() const { return _category; }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }

private:
    std::string _category;
    std::vector<std::pair<std::string, std::string>> _entries;
};

enum class VideoAdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class VideoAdsLoadError { Unknown, Initialize, Internal, InvalidArgument, NoFill, Timeout };
enum class VideoAdsShowError { Unknown, NotInitialized, NotReady, VideoPlayerError, InvalidArgument, AlreadyShowing };
enum class VideoAdsShowCompletionState { Skipped, Completed, Unknown };

// Everything the network reports; each event does nothing unless overridden.
class IVideoAdsListener {
public:
    virtual ~IVideoAdsListener() = default;
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(VideoAdsInitializationError, const std::string&) {}
    virtual void OnAdLoaded(const std::string&) {}
    virtual void OnAdFailedToLoad(const std::string&, VideoAdsLoadError, const std::string&) {}
    virtual void OnShowFailure(const std::string&, VideoAdsShowError, const std::string&) {}
    virtual void OnShowStart(const std::string&) {}
    virtual void OnShowClick(const std::string&) {}
    virtual void OnShowComplete(const std::string&, VideoAdsShowCompletionState) {}
};

class IVideoAds {
public:
    using Listener = std::weak_ptr<IVideoAdsListener>;

    virtual ~IVideoAds() = default;
    // Commits one metadata object.
    virtual void SetMetaData(const MetaData& metaData) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, Listener listener) = 0;
    virtual void Load(const std::string& adUnitId, Listener listener) = 0;
    virtual void Show(const std::string& adUnitId, Listener listener) = 0;
};

}  // namespace Platform::Ads
