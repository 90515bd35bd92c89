#include "plexa/services/polly_records.h"

#include <nlohmann/json.hpp>

#include "plexa/protocol/request_json.h"

namespace Quendry {

JsonValue PollySynthesizeSpeechRequest::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "Engine", Engine);
  PutMember(record, "LanguageCode", LanguageCode);
  PutMember(record, "LexiconNames", LexiconNames);
  PutMember(record, "OutputFormat", OutputFormat);
  PutMember(record, "SampleRate", SampleRate);
  PutMember(record, "SpeechMarkTypes", SpeechMarkTypes);
  PutMember(record, "Text", Text);
  PutMember(record, "TextType", TextType);
  PutMember(record, "VoiceId", VoiceId);
  return record;
}

JsonValue PollyStartSpeechSynthesisTaskRequest::ToJson() const {
  JsonValue record = PollySynthesizeSpeechRequest::ToJson();
  PutMember(record, "OutputS3BucketName", OutputS3BucketName);
  PutMember(record, "OutputS3KeyPrefix", OutputS3KeyPrefix);
  PutMember(record, "SnsTopicArn", SnsTopicArn);
  return record;
}

JsonValue PollyListSpeechSynthesisTasksRequest::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "MaxResults", MaxResults);
  PutMember(record, "NextToken", NextToken);
  PutMember(record, "Status", Status);
  return record;
}

void PollySynthesisTask::Read(PlexaRow& row) {
  row.Read("CreationTime", CreationTime);
  row.Read("Engine", Engine);
  row.Read("LanguageCode", LanguageCode);
  row.Read("LexiconNames", LexiconNames);
  row.Read("OutputFormat", OutputFormat);
  row.Read("OutputUri", OutputUri);
  row.Read("RequestCharacters", RequestCharacters);
  row.Read("SampleRate", SampleRate);
  row.Read("SnsTopicArn", SnsTopicArn);
  row.Read("SpeechMarkTypes", SpeechMarkTypes);
  row.Read("TaskId", TaskId);
  row.Read("TaskStatus", TaskStatus);
  row.Read("TaskStatusReason", TaskStatusReason);
  row.Read("TextType", TextType);
  row.Read("VoiceId", VoiceId);
}

void PollyMarks::Read(PlexaRow& row) {
  row.Read("time", time);
  row.Read("type", type);
  row.Read("start", start);
  row.Read("end", end);
  row.Read("value", value);
}

}  // namespace Quendry
