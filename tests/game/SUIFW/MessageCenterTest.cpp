// The message hub: chains by type, handlers removed by a copy of the one added.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/SUIFW/MessageCenter.h"

namespace tiptoe::test {

TEST(MessageCenterTest, SendsToTheTypesChainAndRemovesByACopy) {
  MessageCenter::ClearALLMsgListener();
  std::vector<std::string> heard;
  auto listen = [&](const char* who) {
    return DelMessageDelivery([&heard, who](const KeyValuesUpdate& kv) {
      heard.push_back(std::string(who) + ":" + kv.Key() + "=" + std::any_cast<std::string>(kv.Values()));
    });
  };
  const DelMessageDelivery first = listen("first"), second = listen("second"), other = listen("other");
  MessageCenter::AddMsgListener("Coins", first);
  MessageCenter::AddMsgListener("Coins", second);
  MessageCenter::AddMsgListener("Keys", other);

  MessageCenter::SendMessage("Coins", KeyValuesUpdate("gold", std::string("5")));
  EXPECT_EQ(heard, (std::vector<std::string>{"first:gold=5", "second:gold=5"}));

  // Two handlers made alike are still two: only the copy of the one added removes it.
  MessageCenter::RemoveMsgListener("Coins", listen("first"));
  const DelMessageDelivery copy = first;
  MessageCenter::RemoveMsgListener("Coins", copy);
  heard.clear();
  MessageCenter::SendMessage("Coins", KeyValuesUpdate("gold", std::string("6")));
  MessageCenter::SendMessage("Nobody", KeyValuesUpdate("gold", std::string("7")));
  EXPECT_EQ(heard, (std::vector<std::string>{"second:gold=6"}));

  // A removal empties the chain but keeps its entry.
  MessageCenter::RemoveMsgListener("Keys", other);
  ASSERT_EQ(MessageCenter::_dicMessages().count("Keys"), 1u);
  EXPECT_TRUE(MessageCenter::_dicMessages().at("Keys").empty());
  MessageCenter::ClearALLMsgListener();
  EXPECT_TRUE(MessageCenter::_dicMessages().empty());
}

}  // namespace tiptoe::test
