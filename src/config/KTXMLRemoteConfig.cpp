/*
 * Decodes an XML settings file into nested dictionaries of text. parseDownloadedData loads the
 * document and hands its root to decodeElement, which recurses through the child elements; a
 * failure at any level travels up as nullopt and discards the whole file.
 */
#include "config/KTXMLRemoteConfig.hpp"

#include <cstdio>

#include <pugixml.hpp>

#include "platform/foundation/DocumentDepth.hpp"

namespace velkor {

using platform::PlistValue;

namespace {

// `depth` counts the elements around `node`; a document nested past the limit answers nothing.
std::optional<PlistValue> decodeElement(const pugi::xml_node& node, int depth) {
  bool hasElements = false;
  for (const auto& child : node.children()) hasElements = hasElements || child.type() == pugi::node_element;
  if (!hasElements) return PlistValue(std::string(node.text().get()));
  // Checked after the text case, so an element holding just text still decodes at the limit
  // itself.
  if (depth >= platform::kMaxDocumentDepth) return std::nullopt;
  PlistValue::Dictionary out;
  for (const auto& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    auto v = decodeElement(child, depth + 1);
    if (!v) return std::nullopt;
    auto found = out.find(child.name());
    if (found == out.end()) {
      out[child.name()] = std::move(*v);
    } else {
      // An element never decodes to a list, so a list here comes from an earlier repeat: three
      // elements a with 1, 2 and 3 go from "1" to ["1","2"] to ["1","2","3"].
      if (!found->second.is(PlistValue::Type::Array)) found->second = PlistValue(PlistValue::Array{found->second});
      found->second.array().push_back(std::move(*v));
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
  const auto root = decodeElement(doc.document_element(), 0);
  if (!root) {
    std::fprintf(stderr, "Parse error: the settings file is nested deeper than %d elements\n",
                 platform::kMaxDocumentDepth);
    return std::nullopt;
  }
  // A root without child elements decodes to text; it counts as a file with no settings, not as a
  // failure.
  if (!root->is(PlistValue::Type::Dictionary)) return PlistValue::Dictionary{};
  return root->dictionaryValue();
}

}  // namespace velkor
