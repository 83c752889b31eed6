/*
 * Checks the order the link manager insists on: session first, then identity, then referral links.
 * Calls made too early are answered with a failure and a log line instead of being queued.
 */
#include <gtest/gtest.h>

#include "services/deeplinks/branch_io_manager.h"
#include "services/support/services_test.h"

namespace {

using Kestrune::ToolBox::Services::BranchIOManager;

class BranchIOManagerTest : public services_testing::ServicesTest {
 protected:
  static BranchIOManager& manager() { return BranchIOManager::Instance(); }
  // The callback writes to a local, and the list is returned as soon as setIdentity is done. An
  // answer therefore has to arrive during the call; a late one would show as an empty list.
  std::vector<bool> SetIdentity(const std::string& id) {
    std::vector<bool> answers;
    manager().setIdentity(id, [&answers](bool success) { answers.push_back(success); });
    return answers;
  }
};

TEST_F(BranchIOManagerTest, NothingIsSetBeforeTheSessionHasStarted) {
  EXPECT_EQ(SetIdentity("P1"), (std::vector<bool>{false}));
  EXPECT_FALSE(manager().hasIdentity());
  EXPECT_EQ(CountLines("BranchIOManager: setIdentity: Manager is not ready yet!"), 1);
  std::vector<std::optional<std::string>> links;
  manager().getReferralLink("share", [&links](const auto& link) { links.push_back(link); });
  // The link callback is still called once, with no value.
  EXPECT_EQ(links, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(BranchIOManagerTest, ANewIdentityReplacesTheOldAndAFailedOneLeavesNone) {
  // The first access creates the component, and it takes a step of the device before its session
  // exists.
  manager();
  device.Step();  // the session starts with the component
  ASSERT_TRUE(manager().m_isInitialized());
  EXPECT_EQ(SetIdentity("P1"), (std::vector<bool>{true}));
  EXPECT_EQ(manager().m_id(), "P1");
  EXPECT_EQ(CountLines("BranchIOManager: sendCustomEvent: identity_set"), 1);
  EXPECT_EQ(SetIdentity("P2"), (std::vector<bool>{true}));
  EXPECT_EQ(CountLines("BranchIOManager: clearIdentity: Cleaning up identity data for => P1"), 1);
  EXPECT_EQ(manager().m_id(), "P2");
  // The old identity is cleared before the new one is tried, so this failure leaves none and P2 is
  // not restored.
  EXPECT_EQ(SetIdentity("bad\nid"), (std::vector<bool>{false}));
  EXPECT_FALSE(manager().hasIdentity());
  // Still two, for P1 and P2: the event is sent for an identity that was accepted.
  EXPECT_EQ(CountLines("BranchIOManager: sendCustomEvent: identity_set"), 2);
}

TEST_F(BranchIOManagerTest, AReferralLinkCarriesTheIdentity) {
  manager();
  device.Step();
  std::vector<std::optional<std::string>> links;
  const auto record = [&links](const auto& link) { links.push_back(link); };
  manager().getReferralLink("whatsapp", record);
  SetIdentity("P1");
  manager().getReferralLink("whatsapp", record);
  ASSERT_EQ(links.size(), 2U);
  // Asked for before any identity was set, so it is refused even though the session is ready.
  EXPECT_FALSE(links[0]);
  EXPECT_EQ(CountLines("BranchIOManager: getReferralLink: Identity needs to be set!"), 1);
  ASSERT_TRUE(links[1]);
  EXPECT_NE(links[1]->find("referral"), std::string::npos);
  EXPECT_NE(links[1]->find("ref=P1"), std::string::npos);
  manager().clearIdentity();
  // The first call removes P1; the second finds nothing and logs that.
  manager().clearIdentity();
  EXPECT_EQ(CountLines("BranchIOManager: clearIdentity: No linked identity found."), 1);
}

}  // namespace
