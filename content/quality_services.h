#pragma once
// The game scene's quality optimisation: the frame-rate counter and the service that follows it,
// on one object.

namespace content {

void BuildQualityServices();

}  // namespace content
