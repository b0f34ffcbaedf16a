#include "config/KTXMLRemoteConfig.hpp"

#include <cstdio>

#include <pugixml.hpp>

namespace velkor {

using platform::PlistValue;

namespace {

PlistValue decodeElement(const pugi::xml_node& node) {
  bool hasElements = false;
  for (const auto& child : node.children()) hasElements = hasElements || child.type() == pugi::node_element;
  if (!hasElements) return PlistValue(std::string(node.text().get()));
  PlistValue::Dictionary out;
  for (const auto& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    PlistValue v = decodeElement(child);
    auto found = out.find(child.name());
    if (found == out.end()) {
      out[child.name()] = std::move(v);
    } else {
      if (!found->second.is(PlistValue::Type::Array)) found->second = PlistValue(PlistValue::Array{found->second});
      found->second.array().push_back(std::move(v));
    }
  }
  return PlistValue(std::move(out));
}

}  // namespace

std::optional<PlistValue::Dictionary> KTXMLRemoteConfig::parseDownloadedData(const std::string& data) {
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(data.data(), data.size());
  if (!parsed || !doc.document_element()) {
    std::fprintf(stderr, "Parse error: %s\n", parsed.description());
    return std::nullopt;
  }
  PlistValue root = decodeElement(doc.document_element());
  if (!root.is(PlistValue::Type::Dictionary)) return PlistValue::Dictionary{};
  return root.dictionaryValue();
}

}  // namespace velkor
