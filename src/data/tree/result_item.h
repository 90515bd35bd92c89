#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "base/object.h"

namespace Quendry {

struct PlexaResultItem;

/// A node of a results tree, and by itself one line of text. Nodes know no parent, so successive
/// records of one run may share them.
class ResultItem : public Object {
 public:
  static constexpr const char* TagName = "text";
  static constexpr const char* StartsOnNewPageAttribute = "startsOnNewPage";

  /// The node that an element stands for; none for an unknown element.
  static Ref<ResultItem> GetItem(pugi::xml_node element);

  void Init(std::string text = "") { _text = std::move(text); }
  void Init(const PlexaResultItem& row);

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// As `SetText`, but logs it when the server already has the old text.
  void ReplaceText(std::string text);

  /// The id of the node's row on Plexa; empty while it has not been uploaded.
  const std::string& PlexaId() const { return _plexaId; }
  void SetPlexaId(std::string id) { _plexaId = std::move(id); }

  void SetAttributeValue(const std::string& attribute, std::string value);
  std::optional<std::string> GetAttributeValue(const std::string& attribute) const;
  std::vector<std::string> GetAttributes() const;

  /// The attributes as a JSON object. Without any: "null", or none when `forSql`.
  std::optional<std::string> SerializedAttributes(bool forSql) const;
  /// Takes the attributes of a JSON object, which the server may have put in single quotes. An
  /// unreadable text adds none.
  void ReadAttributes(std::string json);

  /// Whether the printed report starts a new page before this node.
  bool StartsOnNewPage() const;
  void SetStartsOnNewPage(bool starts);

  /// The name of the node's XML element.
  virtual std::string Tag() const { return TagName; }
  virtual std::string ToString() const { return _text; }

  /// Appends the node's element to `parent`, and returns it.
  virtual pugi::xml_node Serialize(pugi::xml_node parent) const;
  virtual void Deserialize(pugi::xml_node element);

 private:
  std::string _text;
  std::string _plexaId;
  std::optional<std::map<std::string, std::string>> _attributes;
};

/// Every kind of node derives from `ResultItem`, which therefore is their interface too.
using IResultItem = ResultItem;

}  // namespace Quendry
