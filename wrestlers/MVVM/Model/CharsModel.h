// The wrestler pair's model: plain handler slots, no behaviour of its own.
#pragma once
#include "wrestlers/MVVM/Model/ICharsModel.h"

namespace Chars::MVVM::Model {

// Stores the handler slots of the wrestler pair and returns them by reference, so whoever attaches
// a handler and whoever invokes it meet in the same stored object. The model neither checks nor
// orders the calls: spawning before startup or release is up to its users. References taken from
// it must not outlive it.
class CharsModel final : public ICharsModel {
public:
    // The one slot with arguments: its handlers take the spawn position and the isBot flag, the
    // others take nothing.
    SpawnSlot& SpawnCharsCommand() override { return _spawnCharsCommand; }
    Slot& DestroyCharsCommand() override { return _destroyCharsCommand; }
    Slot& StartupCharsCommand() override { return _startupCharsCommand; }
    Slot& ReleaseCharsCommand() override { return _releaseCharsCommand; }
    Slot& OpenLeftCharLegCommand() override { return _openLeftCharLegCommand; }
    Slot& CloseLeftCharLegCommand() override { return _closeLeftCharLegCommand; }
    Slot& OpenRightCharLegCommand() override { return _openRightCharLegCommand; }
    Slot& CloseRightCharLegCommand() override { return _closeRightCharLegCommand; }
    Slot& LockCharsCommand() override { return _lockCharsCommand; }
    Slot& UnlockCharsCommand() override { return _unlockCharsCommand; }
    Slot& LeftCharScoresCallback() override { return _leftCharScoresCallback; }
    Slot& RightCharScoresCallback() override { return _rightCharScoresCallback; }

private:
    SpawnSlot _spawnCharsCommand;
    Slot _destroyCharsCommand;
    Slot _startupCharsCommand;
    Slot _releaseCharsCommand;
    Slot _openLeftCharLegCommand;
    Slot _closeLeftCharLegCommand;
    Slot _openRightCharLegCommand;
    Slot _closeRightCharLegCommand;
    Slot _lockCharsCommand;
    Slot _unlockCharsCommand;
    Slot _leftCharScoresCallback;
    Slot _rightCharScoresCallback;
};

}  // namespace Chars::MVVM::Model
