#pragma once

namespace ombrix::pack {

class Job;

/// Writes the bundle manifest that the app carries and installs on its first start. It lists nothing: all sample
/// resources are built in, and an installed copy would hide every later edit of them.
void PackPackagedManifest(Job& job);

}  // namespace ombrix::pack
