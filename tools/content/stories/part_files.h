#pragma once

#include <string>

#include "content/stories/part.h"
#include "content/stories/story.h"
#include "content/stories/studio.h"

namespace Content {

/// Writes the text, the questions or topics and the glossary of one part, with all their speech and
/// symbols.
class PartFiles {
 public:
  /// `index` is the part's place in its story, from 0.
  PartFiles(Studio& studio, const Story& story, size_t index);

  /// A file in the part's folder.
  Asset File(std::string_view name) const;

  /// `questions` is null for a part with topics.
  void Write(Part part, const Outline* questions) const;

 private:
  void Illustrate(Passage& passage) const;
  void WriteText(Part& part, const Outline* questions) const;
  void WriteTopics(const Part& part) const;

  Studio& _studio;
  const Story& _story;
  std::string _name;
  std::string _folder;
};

}  // namespace Content
