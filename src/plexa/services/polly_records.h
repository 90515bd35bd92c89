#pragma once

#include "base/json.h"
#include "plexa/protocol/plexa_row.h"

// The requests and replies of the speech service. Members are named as the service names them, and
// those without a value are not sent.
namespace Quendry {

struct PollySynthesizeSpeechRequest {
  JsonValue ToJson() const;

  OptionalText Engine;
  OptionalText LanguageCode;
  std::optional<std::vector<std::string>> LexiconNames;
  OptionalText OutputFormat;
  OptionalText SampleRate;
  std::optional<std::vector<std::string>> SpeechMarkTypes;
  OptionalText Text;
  OptionalText TextType;
  OptionalText VoiceId;
};

/// Speech that the service writes to storage.
struct PollyStartSpeechSynthesisTaskRequest : PollySynthesizeSpeechRequest {
  JsonValue ToJson() const;

  OptionalText OutputS3BucketName;
  OptionalText OutputS3KeyPrefix;
  OptionalText SnsTopicArn;
};

struct PollyListSpeechSynthesisTasksRequest {
  JsonValue ToJson() const;

  int MaxResults = 0;
  OptionalText NextToken;
  OptionalText Status;
};

struct PollySynthesisTask {
  void Read(PlexaRow& row);

  DateTime CreationTime;
  std::string Engine;
  std::string LanguageCode;
  std::vector<std::string> LexiconNames;
  std::string OutputFormat;
  std::string OutputUri;
  int RequestCharacters = 0;
  std::string SampleRate;
  std::string SnsTopicArn;
  std::vector<std::string> SpeechMarkTypes;
  std::string TaskId;
  std::string TaskStatus;
  std::string TaskStatusReason;
  std::string TextType;
  std::string VoiceId;
};

/// One line of the service's speech-mark output.
struct PollyMarks {
  void Read(PlexaRow& row);

  int time = 0;
  std::string type;
  int start = 0;
  int end = 0;
  std::string value;
};

}  // namespace Quendry
