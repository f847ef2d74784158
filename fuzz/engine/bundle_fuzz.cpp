/*
 * Gives each input to the bundle reader twice: as it is, and again after its entries have been
 * parsed and encoded afresh. The first way tries the reader on a header that may be nonsense,
 * while the second gets past the header to the assets. Seeds therefore lose their header, which
 * `Sealed` puts back by encoding.
 */
#include "host/assets/assets.h"
#include "host/assets/bundle.h"
#include "host/assets/payload.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/system/files.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is what follows a bundle's header; it gets a true checksum, and its assets are decoded.
class BundleTarget : public Target {
public:
    ~BundleTarget() override { Scene::Inst().Quit(); }

private:
    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kLargestSeed = 2048;
    static constexpr int kSeedsPerKind = 8;

    Corpus Seeds() override {
        Corpus seeds{BodyOf(BundleManifest::EncodeBundle({{"1", {"2"}}, {"2"}}))};
        std::map<std::string, int> taken;
        const sys::Path resources = sys::Environment::contentFolder() + "/resources";
        for (const auto& file : std::filesystem::recursive_directory_iterator(resources)) {
            if (!file.is_regular_file() || file.file_size() > kLargestSeed) continue;
            sys::Bytes body = BodyOf(sys::ReadFile(file).value());
            const std::string kind = FromPayload<std::vector<BundleEntry>>(body).at(0).kind;
            // A new kind starts at 0, so its first eight files become seeds and the ninth is
            // counted but dropped. The order of a directory walk is unspecified, so which eight
            // they are may differ between machines.
            if (++taken[kind] <= kSeedsPerKind) seeds.push_back(std::move(body));
        }
        return seeds;
    }

    void Run(sys::ByteView input) override {
        Bundle::FromBytes(input);
        const std::shared_ptr<Bundle> bundle = Sealed(input);
        for (size_t index = 0; bundle && index < bundle->assetCount(); ++index) bundle->AssetAt(index);
        Scene::Inst().RunFrame(0);
    }

    // The bundle must be at least as long as its header.
    static sys::Bytes BodyOf(sys::ByteView bundle) { return CopyOf(bundle.subspan(kHeaderSize)); }

    // Returns null for a body that is refused as damaged, which is an ordinary result here. Any
    // other exception leaves `Run`.
    static std::shared_ptr<Bundle> Sealed(sys::ByteView body) {
        try {
            return Bundle::FromBytes(Bundle::Encode(FromPayload<std::vector<BundleEntry>>(body)));
        } catch (const DamagedAsset&) {
            return nullptr;
        }
    }
};

OMBRIX_FUZZ_TARGET(BundleTarget)

}  // namespace ombrix::fuzz
