// The shape of a model-ready channel kind: a channel that announces a model
// (or, for the arena entry, a copied value) and its listener, which fails when
// enabled without a channel. Each kind is declared beside the model it
// announces, where that model's layer lives:
//
//   class GenericMainMetaModelT0GameEventListener
//       : public Core::Events::ModelReadyT0GameEventListener<std::shared_ptr<IMainModel>,
//                                                            "GenericMainMetaModelT0GameEvent"> {};
//   class GenericMainMetaModelT0GameEvent
//       : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<IMainModel>,
//                                                    GenericMainMetaModelT0GameEventListener> {};
//
// The listener's failure reads "<kind name> is null! " followed by its
// object's name. Wire() finds a kind's listener through the channel's
// KindListener, so a new kind needs nothing here.
#pragma once
#include <cstddef>

#include "foundation/Events/GenericT0GameEvent.h"

namespace Core::Events {

// "<kind name> is null! ", built at compile time from the kind's name.
template <std::size_t N>
struct MissingChannelMessage {
    static constexpr char kSuffix[] = " is null! ";
    char text[N - 1 + sizeof(kSuffix)]{};

    consteval MissingChannelMessage(const char (&kindName)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) text[i] = kindName[i];
        for (std::size_t i = 0; i < sizeof(kSuffix); ++i) text[N - 1 + i] = kSuffix[i];
    }
};

template <class Payload, MissingChannelMessage Kind>
class ModelReadyT0GameEventListener : public GenericT0GameEventListener<Payload> {
public:
    // The message lives in the template argument, which lasts the program.
    ModelReadyT0GameEventListener() : GenericT0GameEventListener<Payload>(Kind.text) {}
};

template <class Payload, class Listener>
class ModelReadyT0GameEvent : public GenericT0GameEvent<Payload> {
public:
    using KindListener = Listener;
};

}  // namespace Core::Events
