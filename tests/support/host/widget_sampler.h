#pragma once

#include <map>
#include <string>

#include "host/host.h"
#include "host/scene/node.h"

namespace ombrix {

/// Switches to virtual time, and gives the options of a host that is to run on it.
HostOptions OnVirtualTime(DisplayMode display = DisplayMode::None);

/// Makes the few sprites that the sampler uses, so that it needs no packed content: "Box" and "Frame" (sliced), "Disc",
/// "Ring" and the emblem "EmblemPower".
void ProvideSamplerSprites();

using Attributes = std::map<std::string, std::string>;

/// A node as a template would make it: each attribute goes to those of the named components that know it.
Ref<Node> Put(Ref<Node> parent, std::string name, Vec2 position, std::string_view components,
              Attributes attributes = {});

/// A card with an icon, a name, a price and a button "Buy".
Ref<Node> PutSamplerRow(Ref<Node> list, int number);

/// A window that shows every widget. Its label "Status" tells the last thing that the player did.
Ref<Node> OpenWidgetSampler();

}  // namespace ombrix
