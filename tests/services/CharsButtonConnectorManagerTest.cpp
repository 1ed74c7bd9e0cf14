// The switch between the player-button screen and the wrestlers: connected,
// every press and release reaches the receivers with its button; after a
// balancing Disconnect nobody hears them; each Connect adds one subscription.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "screens/Model/PlayerButtonPopupModel.h"
#include "services/Connection/CharsButtonConnectorManager.h"
#include "tests/support/TestGame.h"

namespace {

using Services::CharsButtonConnectorManager;
using UI::MetaMVVM::Model::PlayerButtonPopupModel;

class CharsButtonConnectorTest : public ::testing::Test {
protected:
    void Connect() {
        // Both receivers have the same signature, so the compiler would not notice them swapped:
        // the press receiver comes first, the release receiver second. They write into the
        // fixture's vectors, so the fixture has to outlive the subscriptions.
        connector->Connect(model, [this](PlayerButtonType b) { pressed.push_back(b); },
                           [this](PlayerButtonType b) { released.push_back(b); });
    }
    void PressAndRelease(PlayerButtonType b) {
        model->ButtonPressedCallback()(b);
        model->ButtonReleasedCallback()(b);
    }

    Testing::TestGame t;
    // This initialiser uses t, and members are initialised in the order of their declaration, so t
    // must stay above it.
    CharsButtonConnectorManager* connector =
        t.scene().CreateObject("CharsButtonConnector")->AddComponent<CharsButtonConnectorManager>();
    // The fixture shares ownership of the model, so it can still report presses after the
    // connector is destroyed.
    std::shared_ptr<PlayerButtonPopupModel> model = std::make_shared<PlayerButtonPopupModel>();
    std::vector<PlayerButtonType> pressed, released;
};

TEST_F(CharsButtonConnectorTest, ConnectedEveryReportReachesTheReceiversWithItsButton) {
    Connect();
    EXPECT_EQ(connector->ConnectedModel(), model);
    for (PlayerButtonType b : {PlayerButtonType::Blue, PlayerButtonType::Red}) PressAndRelease(b);
    // A third press without a release makes the two lists differ in length, so mixed-up receivers
    // cannot pass.
    model->ButtonPressedCallback()(PlayerButtonType::Red);
    const std::vector<PlayerButtonType> wantPressed{PlayerButtonType::Blue, PlayerButtonType::Red,
                                                    PlayerButtonType::Red};
    EXPECT_EQ(pressed, wantPressed);
    const std::vector<PlayerButtonType> wantReleased{PlayerButtonType::Blue, PlayerButtonType::Red};
    EXPECT_EQ(released, wantReleased);
}

TEST_F(CharsButtonConnectorTest, AfterDisconnectNobodyHearsUntilTheNextConnect) {
    Connect();
    connector->Disconnect();
    PressAndRelease(PlayerButtonType::Blue);
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(connector->ConnectedModel(), model) << "the model is kept; only the subscriptions go";

    // The same model is connected again, and a count of 1 shows that the earlier subscription did
    // not come back with it.
    Connect();
    PressAndRelease(PlayerButtonType::Blue);
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(released.size(), 1u);
}

TEST_F(CharsButtonConnectorTest, EachConnectAddsOneSubscriptionAndEachDisconnectTakesOne) {
    Connect();
    Connect();
    PressAndRelease(PlayerButtonType::Blue);
    EXPECT_EQ(pressed.size(), 2u) << "two connects, two subscriptions";
    EXPECT_EQ(released.size(), 2u);

    connector->Disconnect();
    PressAndRelease(PlayerButtonType::Blue);
    // Two calls from the first round plus one from the subscription that is left make 3. After the
    // second Disconnect the count stays there.
    EXPECT_EQ(pressed.size(), 3u) << "one disconnect takes one of them";
    connector->Disconnect();
    PressAndRelease(PlayerButtonType::Blue);
    EXPECT_EQ(pressed.size(), 3u);
    EXPECT_EQ(released.size(), 3u);
}

TEST_F(CharsButtonConnectorTest, DisconnectBeforeAnyConnectIsIgnored) {
    // There is no model yet to unsubscribe from. The early call must not be held against the
    // Connect that follows, which still delivers its press.
    EXPECT_NO_THROW(connector->Disconnect());
    EXPECT_EQ(connector->ConnectedModel(), nullptr);
    Connect();
    PressAndRelease(PlayerButtonType::Red);
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(CharsButtonConnectorTest, AGoneConnectorLeavesNoHandlerInTheModel) {
    Connect();
    Connect();
    // Neither Connect was balanced by a Disconnect, so the connector's own end has to take both
    // subscriptions out of the model.
    t.scene().Destroy(&connector->Object());
    t.Step();
    PressAndRelease(PlayerButtonType::Blue);  // would call into the freed component
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(released.empty());
}

}  // namespace
