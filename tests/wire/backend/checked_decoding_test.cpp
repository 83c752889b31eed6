/*
 * Feeds JSON text to the backend decoders and checks what is accepted, what is refused and whether
 * a reason is given. Replies are decoded straight from text, while envelopes are opened first and
 * their data is then decoded as a reply. Passing nullptr for the reason is allowed, and the tests
 * do so where only the outcome matters.
 */
#include <gtest/gtest.h>

#include "wire/backend/catalogue.h"
#include "wire/backend/envelope.h"
#include "wire/backend/json_document.h"
#include "wire/backend/replies.h"
#include "wire/backend/requests.h"

namespace {

namespace wb = wire::backend;

TEST(CheckedDecodingTest, RefusesWrongTypesAndValuesOutOfBounds) {
  // Apart from the last, which is an array instead of an object, each text breaks one field. For
  // example, 2147483648 is one more than a signed 32-bit integer can hold, and NewlyCreated is
  // given a number instead of a boolean.
  const std::vector<std::string> refused = {
      R"({"PlayFabId":"A","SessionTicket":"t","NewlyCreated":1})",
      R"({"PlayFabId":"A","SessionTicket":""})",
      R"({"PlayFabId":"A","SessionTicket":"t","LastLoginTime":-1})",
      R"({"PlayFabId":"A","SessionTicket":"t","LastLoginTime":1.5})",
      R"({"PlayFabId":"A","SessionTicket":"t","InfoResultPayload":{"VirtualCurrency":{"CO":2147483648}}})",
      R"({"PlayFabId":"A","SessionTicket":"t","InfoResultPayload":{"VirtualCurrency":{"CO":-1}}})",
      R"({"PlayFabId":"A","SessionTicket":"t","InfoResultPayload":{"Inventory":{"ItemId":"x"}}})",
      R"({"PlayFabId":"A","SessionTicket":"t","InfoResultPayload":{"UserData":{"k":{"Value":5}}}})",
      R"({"PlayFabId":")" + std::string(40, 'A') + R"(","SessionTicket":"t"})",
      R"(["PlayFabId"])",
  };
  for (const auto& text : refused) {
    // A fresh string for each text, so a reason left by an earlier refusal cannot satisfy the
    // check.
    std::string reason;
    EXPECT_FALSE(wb::Decode<wb::LoginResult>(text, &reason)) << text;
    EXPECT_FALSE(reason.empty()) << text;
  }
}

TEST(CheckedDecodingTest, ReadsMembersInAnyLetterCaseAndRoundTrips) {
  const auto read = wb::Decode<wb::LoginResult>(
      R"({"playfabid":"A1","sessionticket":"t","infoResultPayload":{"virtualcurrency":{"GE":5}}})", nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->playFabId, "A1");
  EXPECT_EQ(read->infoResultPayload->virtualCurrency.at("GE"), 5);

  wb::CatalogItem item;
  item.itemId = "xpboost_24h";
  // The count is left unset and only the period is given, so the round trip must keep an absent
  // number absent rather than turn it into zero.
  item.consumable = wb::Consumable{std::nullopt, 86400};
  item.bundledVirtualCurrencies = {{"CO", 10}};
  const auto back = wb::Decode<wb::CatalogResult>(wb::Encode(wb::CatalogResult{{item}}), nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->catalog.at(0).consumable->usagePeriod, 86400);
  EXPECT_FALSE(back->catalog.at(0).consumable->usageCount);
  EXPECT_EQ(back->catalog.at(0).bundledVirtualCurrencies.at("CO"), 10);
}

TEST(CheckedDecodingTest, RefusesTextTooLongOrTooDeep) {
  std::string reason;
  EXPECT_FALSE(wb::JsonDocument::Parse(std::string(300 * 1024, ' '), &reason));
  EXPECT_FALSE(wb::JsonDocument::Parse(std::string(20, '[') + std::string(20, ']'), &reason));
  // Parse was given the same string twice, so this reads the reason from the second call, where 20
  // open brackets exceed the depth limit. Five are still accepted below.
  EXPECT_EQ(reason, "the text nests too deep");
  EXPECT_TRUE(wb::JsonDocument::Parse(std::string(5, '[') + std::string(5, ']'), &reason));
}

TEST(CheckedDecodingTest, AnEnvelopeNeedsACodeAndSuccessNeedsData) {
  EXPECT_FALSE(wb::DecodeEnvelope(R"({"Status":"OK"})", nullptr));
  EXPECT_FALSE(wb::DecodeEnvelope(R"({"Code":200,"Status":"OK"})", nullptr));
  // A refusal is itself a readable envelope: it decodes without data because its code is not a
  // success.
  const auto refused = wb::DecodeEnvelope(wb::EncodeError(403, wb::errors::kNotAllowed, "no"), nullptr);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, 403);
  EXPECT_EQ(refused->error, "NotAllowed");
  const auto ok =
      wb::DecodeEnvelope(R"({"code":200,"status":"OK","data":{"PlayFabId":"A","SessionTicket":"t"}})", nullptr);
  ASSERT_TRUE(ok && ok->data);
  // The data is already parsed, so Decode takes a pointer to its root instead of text. That
  // pointer leads into the envelope, which must stay alive during the call.
  EXPECT_TRUE(wb::Decode<wb::LoginResult>(&ok->data->Root(), nullptr));
}

}  // namespace
