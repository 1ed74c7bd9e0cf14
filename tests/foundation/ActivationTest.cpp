/*
 * Checks the order in which a group switches four lists of scene objects on and off. The fixture's
 * members start inactive and carry a component that writes to one shared journal, so a test fills
 * the lists, calls Activate or Deactivate and compares the journal with the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Activation/MVVMInitializer.h"
#include "tests/support/TestGame.h"

namespace {

// Writes "on X" / "off X" into a shared journal when its object switches.
class Switch : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void OnEnable() override { journal->push_back("on " + Name()); }
    void OnDisable() override { journal->push_back("off " + Name()); }
};

struct GroupFixture : ::testing::Test {
    Testing::TestGame t;
    std::vector<std::string> journal;
    Core::MVVMInitializer* group = nullptr;

    void SetUp() override { group = t.scene().CreateObject("Group")->AddComponent<Core::MVVMInitializer>(); }

    Engine::SceneObject* Member(const std::string& name) {
        auto* o = t.scene().CreateObject(name);
        // Switched off before the component is added, so OnEnable cannot run while journal is
        // still null.
        o->SetActive(false);
        o->AddComponent<Switch>()->journal = &journal;
        return o;
    }
};

TEST_F(GroupFixture, EmptyGroupDoesNothing) {
    group->Activate();
    group->Deactivate();
    EXPECT_TRUE(journal.empty());
}

TEST_F(GroupFixture, LayersSwitchOnAndOffInTheirOwnOrders) {
    group->_views = {Member("View1"), Member("View2")};
    group->_metaViews = {Member("MetaView")};
    group->_viewModels = {Member("ViewModel")};
    group->_metaViewModels = {Member("MetaViewModel")};

    group->Activate();
    EXPECT_EQ(journal, (std::vector<std::string>{"on MetaViewModel", "on MetaView", "on View1", "on View2",
                                                 "on ViewModel"}));
    journal.clear();
    // The way out is not the reverse of the way in: MetaViewModel moves from first to last, and
    // the others keep their relative order.
    group->Deactivate();
    EXPECT_EQ(journal, (std::vector<std::string>{"off MetaView", "off View1", "off View2", "off ViewModel",
                                                 "off MetaViewModel"}));
}

TEST_F(GroupFixture, DestroyedMemberIsAClearError) {
    auto* view = Member("View");
    group->_views = {view};
    t.scene().Destroy(view);
    // The frame completes the destruction while the list still holds the pointer.
    t.Step();
    EXPECT_THROW(group->Activate(), Engine::NullReferenceError);
}

}  // namespace
