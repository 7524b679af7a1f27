#pragma once
// The feedback templates: a pop-up word, a pop-up word in a colour, and an emoji face.

namespace content {

inline constexpr const char* kTextFeedbackTemplate = "TextFeedback";
inline constexpr const char* kColoredTextFeedbackTemplate = "ColoredTextFeedback";
inline constexpr const char* kEmojiFeedbackTemplate = "EmojiFeedback";

void RegisterFeedbackTemplates();

}  // namespace content
