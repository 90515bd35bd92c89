#pragma once

#include "plexa/protocol/plexa_row.h"

namespace Quendry {

/// The server's row for one run of an activity.
struct PlexaResult {
  void Read(PlexaRow& row);

  std::string results_id;
  std::string software_id;
  std::string student_id;
  /// In UTC.
  DateTime date;
  /// In milliseconds.
  uint32_t time_taken = 0;
  std::string activity;
  std::string category;
  int problems = 0;
  /// In percent.
  double score = 0;
  OptionalText score_alt;
  std::optional<uint8_t> complete;
};

/// The server's row for one node of a run's results.
struct PlexaResultItem {
  void Read(PlexaRow& row);

  std::string results_id;
  /// The `sort` of the group that holds the node.
  int group_id = 0;
  /// The node's place in a depth-first walk of the record.
  int sort = 0;
  std::string text;
  std::optional<int> score_partial;
  std::optional<int> score_total;
  std::optional<int> time_taken;
  /// "G" for a group, "R" for a response, "T" for a text.
  std::string type;
  /// A JSON object of texts.
  OptionalText attributes;
};

}  // namespace Quendry
