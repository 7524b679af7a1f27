#pragma once
// The tutorial templates: the text bubble and the figure-eight hand.

namespace content {

inline constexpr const char* kTextTutorialTemplate = "TextTutorial";
inline constexpr const char* kEightSlideTutorialTemplate = "EightSlideTutorial";

void RegisterTutorialTemplates();

}  // namespace content
