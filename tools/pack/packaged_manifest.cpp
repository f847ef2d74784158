/*
 * Hands the job an encoded manifest built from an empty bundle list.
 */
#include "pack/packaged_manifest.h"

#include "host/assets/bundle.h"
#include "pack/pack.h"

namespace ombrix::pack {

void PackPackagedManifest(Job& job) {
    job.WriteFile("packaged/android/allres", BundleManifest::EncodeBundle({}));
}

}  // namespace ombrix::pack
