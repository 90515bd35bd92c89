#pragma once

#include <string>

#include "base/routine.h"
#include "base/xml.h"

namespace Quendry {
class Paragraph;
class Vocabulary;
class XmlResource;
}  // namespace Quendry

namespace Vesk {

/// How the paragraphs of one section of a content file are read.
struct ContentReader {
  Ref<Vocabulary> Words;
  std::string Actor;
  bool IgnoreTimeCode = false;

  /// The same for a section inside this one, which may name a narrator of its own.
  ContentReader For(pugi::xml_node section) const;
  Ref<Paragraph> Read(pugi::xml_node paragraph) const;
};

/// A private copy of the file, from a content bundle or from the built-in resources. Logged and
/// empty when it cannot be had, or when its root has another name.
RoutineOf<XmlDocument> FetchContent(Ref<XmlResource> file, std::string root);

/// An element as it is written, for the error log.
std::string MarkupOf(pugi::xml_node element);

}  // namespace Vesk
