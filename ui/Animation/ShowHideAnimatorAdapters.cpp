/*
 * Runs one item's show and hide as coroutines that meet the animator only through three flags. A
 * task sets a trigger, the animator enters a state, that state's callback flips the flags, and the
 * task sees the change at its next poll and goes on. Each show that animates installs the
 * callbacks, and a later hide relies on them still being there. The tasks share the _alive flag
 * with the adapter, so one resumed after the adapter's destruction leaves without touching a
 * member.
 */
#include "ui/Animation/ShowHideAnimatorAdapters.h"

#include <typeinfo>

#include "engine/core/Log.h"

namespace UI::Animation {

template <class S, class W, class H>
ShowHideAnimatorAdapterBase<S, W, H>::ShowHideAnimatorAdapterBase(Engine::Animator* controller, bool hasVfx)
    : _controller(controller), _hasVfx(hasVfx) {}

template <class S, class W, class H>
ShowHideAnimatorAdapterBase<S, W, H>::~ShowHideAnimatorAdapterBase() {
    *_alive = false;
    // The callbacks hold a bare this, so they must come off an animator that outlives the adapter.
    DetachStateHandlers();
}

// Null has two meanings: no animator, which passes silently, or a controller without this
// behaviour, which is logged because a task waiting for that state's flag could then wait forever.
template <class S, class W, class H>
template <class Kind>
Kind* ShowHideAnimatorAdapterBase<S, W, H>::Find() const {
    Engine::Animator* a = _controller.Get();
    if (!a) return nullptr;
    Kind* k = a->GetBehaviour<Kind>();
    if (!k) {
        Engine::Log::Error("\"{}\": its animator controller \"{}\" has no state with a {} behaviour, so it never "
                           "reports that state; add the behaviour to the controller",
                           a->Name(), a->Controller() ? a->Controller()->name : std::string("(none)"), typeid(Kind).name());
    }
    return k;
}

template <class S, class W, class H>
void ShowHideAnimatorAdapterBase<S, W, H>::Raise(const Channel& channel) const {
    if (!channel) return;
    static const std::string kNoFirer;
    Engine::Animator* a = _controller.Get();
    channel->Raise(a ? a->Name() : kNoFirer);
}

// Assigning replaces the callback of an earlier show, so repeated shows don't pile up handlers.
template <class S, class W, class H>
void ShowHideAnimatorAdapterBase<S, W, H>::AttachStateHandlers() {
    if (auto* s = Find<S>()) s->StateEnterCallback = [this] {
        _itemReady = true;
        _itemHided = true;
        _itemShowed = false;
    };
    if (auto* h = Find<H>()) h->StateEnterCallback = [this] {
        _itemHided = true;
        _itemShowed = false;
        Raise(_hideEndGE);
    };
    if (auto* w = Find<W>()) w->StateEnterCallback = [this] {
        _itemReady = false;
        _itemHided = false;
        _itemShowed = true;
        Raise(_showEndGE);
    };
}

// Asks the animator directly instead of through Find, so that a behaviour missing at teardown
// isn't logged as an error again.
template <class S, class W, class H>
void ShowHideAnimatorAdapterBase<S, W, H>::DetachStateHandlers() {
    Engine::Animator* a = _controller.Get();
    if (!a) return;
    if (auto* s = a->GetBehaviour<S>()) s->StateEnterCallback = nullptr;
    if (auto* h = a->GetBehaviour<H>()) h->StateEnterCallback = nullptr;
    if (auto* w = a->GetBehaviour<W>()) w->StateEnterCallback = nullptr;
}

template <class S, class W, class H>
void ShowHideAnimatorAdapterBase<S, W, H>::Init() {
    if (auto* a = _controller.Get()) a->Object().SetActive(false);
    if (_hasVfx && VFXItem) {
        VFXItem->Init();
        VFXItem->Hide();
    }
}

template <class S, class W, class H>
void ShowHideAnimatorAdapterBase<S, W, H>::SetAnimator(Engine::Animator* controller) {
    // Returning early for the same animator keeps its handlers on; a hide installs none itself and
    // would wait in vain without them.
    if (_controller.Get() == controller) return;
    // Must come before the assignment, because detaching reaches the old animator through
    // _controller.
    DetachStateHandlers();
    _controller = Engine::Ref<Engine::Animator>(controller);
}

// The waits capture a plain pointer to the liveness flag, never the shared_ptr
// itself: g++ 12 destroys lambda temporaries of a co_await expression twice,
// which corrupts a captured shared_ptr's count.
template <class S, class W, class H>
Engine::Task ShowHideAnimatorAdapterBase<S, W, H>::ShowTask() {
    // This copy lives in the coroutine frame and keeps the flag readable after the adapter is
    // gone.
    std::shared_ptr<bool> keep = _alive;
    const bool* alive = keep.get();
    if (_hasVfx && VFXItem) VFXItem->Show();
    Engine::Animator* a = _controller.Get();
    if (!a) co_return;
    // Already on screen: activating it again would not restart its animator,
    // so the show would wait for a state that never comes.
    if (a->Object().ActiveSelf() && _itemShowed) {
        _onShowed();
        co_return;
    }
    a->Object().SetActive(true);
    // Cleared after activation and before the waits, so that only states entered from here on can
    // end them, not flags left by an earlier run.
    _itemReady = _itemShowed = _itemHided = false;
    AttachStateHandlers();
    // The liveness test comes first: once it is false, the short circuit keeps _itemReady of a
    // destroyed adapter from being read.
    co_await Engine::WaitUntil([this, alive] { return !*alive || _itemReady; });
    if (!*alive) co_return;
    Raise(_showBeginGE);
    // Looked up again, since the animator may have gone during the wait.
    if (auto* animator = _controller.Get()) animator->SetTrigger("SHOW");
    co_await Engine::WaitUntil([this, alive] { return !*alive || _itemShowed; });
    if (!*alive) co_return;
    _onShowed();
}

template <class S, class W, class H>
Engine::Task ShowHideAnimatorAdapterBase<S, W, H>::HideTask() {
    std::shared_ptr<bool> keep = _alive;
    const bool* alive = keep.get();
    // Not on screen (never shown, or hidden already): nothing to animate, and
    // an inactive animator would never reach its after-hide state.
    if (auto* a = _controller.Get(); !a || !a->Object().ActiveSelf()) {
        if (_hasVfx && VFXItem) VFXItem->Hide();
        _onHided();
        co_return;
    }
    Raise(_hideBeginGE);
    if (auto* a = _controller.Get()) a->SetTrigger("HIDE");
    co_await Engine::WaitUntil([this, alive] { return !*alive || _itemHided; });
    if (!*alive) co_return;
    if (_hasVfx && VFXItem) VFXItem->Hide();
    // Deactivated before OnHided is invoked, so a handler that asks for a new show finds the item
    // inactive and gets the full sequence.
    if (auto* a = _controller.Get()) a->Object().SetActive(false);
    _onHided();
}

// The template bodies are in a .cpp, so each behaviour trio an adapter class uses needs an
// instantiation here or it won't link. The order is startup, show, hide; swapping two would tie
// the flags to the wrong states.
template class ShowHideAnimatorAdapterBase<ShowHideAnimationAfterStartupBehaviour, ShowHideAnimationAfterShowBehaviour,
                                           ShowHideAnimationAfterHideBehaviour>;
template class ShowHideAnimatorAdapterBase<InfoShowHideAfterStartupBehaviour, InfoShowHideAfterShowedBehaviour,
                                           InfoShowHideAfterHidedBehaviour>;
template class ShowHideAnimatorAdapterBase<GenericScoreStarEffectAfterStartupBehaviour,
                                           GenericScoreStarEffectAfterShowedBehaviour,
                                           GenericScoreStarEffectAfterHidedBehaviour>;

}  // namespace UI::Animation
