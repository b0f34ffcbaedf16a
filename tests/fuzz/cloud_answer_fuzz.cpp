// Fuzz target for what the cloud services and the token server answer: the cloud table's items
// (read as the client reads them) and the token answer (decrypted under a fixed device key, then
// its fields read). Any input is either read or refused; nothing may fail otherwise.
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "multiplayer/data/TokenVending/JSONUtilities.hpp"
#include "multiplayer/data/TokenVending/ResponseHandler.hpp"
#include "platform/cloud/DynamoDbTypes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
  if (!answer.is_discarded()) {
    for (const auto& [name, value] : platform::itemFromJson(answer)) {
      if (platform::AttributeValue::fromJson(value.toJson()) != value) std::abort();
    }
  }
  const GetTokenResponseHandler handler("00112233445566778899aabbccddeeff");
  const auto result = handler.handleResponse(200, text);
  if (result->code != 200 && result->code != 400) std::abort();
  (void)JSONUtilities::getJSONElement(text, "expirationDate");
  return 0;
}
