/*
 * Packs a folder and a loose byte array into an archive in memory, extracts it twice and compares
 * the files on disk with what went in.
 */
#include "engine/storage/ombrix_zip.h"

#include <gmock/gmock.h>

#include <sstream>

#include "host/system/files.h"

namespace ombrix {
namespace {

TEST(OmbrixZip, AFolderSurvivesTheRoundTripAndAStoppedExtractionDoesNotComplete) {
    const sys::TempFolder folder;
    sys::WriteFile(folder / "in/deep/a", sys::Bytes(200, 'a'));
    sys::CreateFolder(folder / "in/empty");
    std::stringstream archive;
    OmbrixZip zip;
    zip.OpenWrite(archive, 6);
    zip.AddFolder(folder / "in", "top");
    zip.AddBytes(ByteArray(sys::Bytes(200, 'b')), "b");
    zip.Close();

    int completions = 0;
    const auto count = [&] { ++completions; };
    zip.OpenRead(archive);
    // Returning false from the progress callback stops the extraction, and the completion callback
    // must then stay silent. The archive remains open and can be extracted again, here with no
    // progress callback at all.
    zip.Extract(folder / "out", count, [](u32, u32) { return false; });
    EXPECT_EQ(completions, 0);
    zip.Extract(folder / "out", count, {});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sys::ReadFile(folder / "out/top/deep/a"), sys::Bytes(200, 'a'));
    EXPECT_EQ(sys::ReadFile(folder / "out/b"), sys::Bytes(200, 'b'));
    EXPECT_TRUE(sys::FolderExists(folder / "out/top/empty"));
}

}  // namespace
}  // namespace ombrix
