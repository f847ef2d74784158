#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/assets/assets.h"
#include "host/assets/template.h"
#include "host/system/environment.h"
#include "pack/art/art_step.h"
#include "pack/templates/template_step.h"

namespace ombrix::pack {

/// Packs the art and templates of a scratch folder that starts out with the real theme.
class PackTest : public testing::Test {
protected:
    PackTest() {
        Copy(OMBRIX_CONTENT_SOURCES, {"theme/base.xml", "theme/windows.xml", "theme/controls.xml", "art/common.svg",
                                      "art/common.emoji", "templates/UI/Items/IconItem.xml"});
        sys::Environment::SetContentFolder(output.path());
        Assets::Clear();  // what was loaded came from the folder before
    }

    void Copy(const sys::Path& folder, std::initializer_list<const char*> files) {
        for (const char* file : files) sys::WriteFile(sources / file, sys::ReadFile(folder / file).value());
    }

    void Write(const std::string& file, std::string_view text) { sys::WriteFile(sources / file, sys::AsBytes(text)); }

    /// The errors, one a line.
    std::string Pack() {
        Assets::Clear();
        Job job(sources.path(), output.path());
        job.Attempt([&] { PackArt(job); });
        job.Attempt([&] { PackTemplates(job); });
        job.Finish();
        writtenCount = job.writtenCount();
        return fmt::format("{}", fmt::join(job.errors(), "\n"));
    }

    static Ref<Node> Open(const std::string& path) {
        const auto loaded = Assets::Load<Template>("Prefabs/" + path);
        return loaded ? loaded->Instantiate() : nullptr;
    }

    sys::TempFolder sources;
    sys::TempFolder output;
    int writtenCount = 0;
};

}  // namespace ombrix::pack
