/*
 * Checks the file, compression, digest and archive helpers, mostly at their limits: abandoned
 * writes, cut or altered data, odd names and empty input. Files are made in a temporary folder for
 * each test that needs them. Text is compared through two small functions that turn bytes and
 * archive entries into strings.
 */
#include <gmock/gmock.h>

#include "host/system/compression.h"
#include "host/system/digest.h"
#include "host/system/files.h"
#include "host/system/zip_archive.h"

namespace ombrix::sys {
namespace {

// The placeholder keeps a failed read apart from an empty file, which gives an empty string.
std::string TextOf(const std::optional<Bytes>& bytes) {
    return bytes ? std::string(AsText(*bytes)) : "<nothing>";
}

std::string ContentOf(ZipReader& reader, size_t index) {
    std::string content;
    // The reader hands the content over in chunks, which are joined here in order.
    reader.Read(reader.entries().at(index), [&](ByteView chunk) { content += AsText(chunk); });
    return content;
}

TEST(Files, AnAbandonedWriteLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    const Path file = folder / "new/folder/a.bin";
    WriteFile(file, AsBytes("old"));
    // The writer is a temporary that ends with this statement without having been told to finish,
    // so the old content must stay. The append then makes "older".
    FileWriter(file, FileWriter::Mode::Replace).Write(AsBytes("half of the new"));
    AppendFile(file, AsBytes("er"));

    EXPECT_EQ(TextOf(ReadFile(file)), "older");
    // Exactly one entry in the folder means that the abandoned write left no partial file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, ReadsFailQuietlyAndWritesLoudly) {
    const TempFolder folder;
    WriteFile(folder / "empty", {});
    EXPECT_EQ(TextOf(ReadFile(folder / "empty")), "");
    EXPECT_FALSE(ReadFile(folder / "missing"));
    EXPECT_FALSE(ReadFile(folder.path()));
    // The parent in this path is a file, so no folder can be made there.
    EXPECT_THROW(WriteFile(folder / "empty/below", {}), FileError);
}

TEST(Files, OnlyNamesThatStayInsideAreSafe) {
    // Two dots matter only as a whole part of the path, not inside a name such as "a..b".
    for (const char* name : {"a", "a/b.c", "a..b", "..a/b..", "a/./b", "folder/"}) {
        EXPECT_TRUE(IsSafeRelativePath(name)) << name;
    }
    // A ".." part is refused even where the path would end inside, as in "a/..". Backslashes
    // separate parts too, and a drive letter is refused.
    for (const char* name : {"", "..", "../a", "a/..", "a/../../b", "a\\..\\b", "/etc", "\\a", "C:a"}) {
        EXPECT_FALSE(IsSafeRelativePath(name)) << name;
    }
    // The explicit length keeps the null character and what follows in the name. A C function
    // would stop there and see "..".
    EXPECT_FALSE(IsSafeRelativePath({"..\0a", 4}));
}

TEST(Compression, InflatesOnlyWholeStreamsWithinTheLimit) {
    const Bytes plain(100'000, 7);
    Bytes packed = Deflate(plain);
    // The limit is inclusive: exactly 100,000 bytes pass, and a limit one lower gives nothing
    // rather than a shortened result.
    EXPECT_EQ(Inflate(packed, plain.size()), plain);
    EXPECT_FALSE(Inflate(packed, plain.size() - 1));
    EXPECT_FALSE(Inflate(ByteView(packed).first(packed.size() - 1), plain.size()));
    // One flipped bit in the last byte is enough for the whole stream to be refused.
    packed.back() ^= 1;
    EXPECT_FALSE(Inflate(packed, plain.size()));
    EXPECT_EQ(Inflate(Deflate({}), 0), Bytes());
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // One byte needs two padding signs, two bytes need one, and six bytes fill their groups and
    // need none.
    for (const auto& [text, digits] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(text)), digits);
        EXPECT_EQ(TextOf(FromBase64(digits)), text);
    }
    // In turn: no padding, too much of it, data after it, padding in the middle, and a character
    // outside the alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Z=g=", "Zm9!"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Zip, ReadsBackWhatWasWritten) {
    const TempFolder folder;
    const std::string large(10'000, 'x');
    WriteFile(folder / "source", AsBytes(large));
    ZipWriter writer(kBestCompression);
    writer.AddFolder("docs/", folder.path());
    writer.AddFile("docs/large", folder / "source");
    writer.AddBytes("note", AsBytes("hello"));
    WriteFile(folder / "a.zip", writer.Finish());

    ZipReader reader(folder / "a.zip");
    // The folder counts as one entry of its own, and its files are not added with it. Entries keep
    // the order in which they were added.
    ASSERT_EQ(reader.entries().size(), 3);
    EXPECT_TRUE(reader.entries()[0].isFolder());
    EXPECT_EQ(reader.entries()[1].name, "docs/large");
    EXPECT_LT(reader.entries()[1].compressedSize, large.size());
    EXPECT_EQ(ContentOf(reader, 1), large);
    EXPECT_EQ(ContentOf(reader, 2), "hello");
    EXPECT_TRUE(ZipReader(ZipWriter(0).Finish()).entries().empty());
}

TEST(Zip, RefusesDamage) {
    ZipWriter writer(0);
    writer.AddBytes("note", AsBytes("hello"));
    Bytes archive = writer.Finish();
    // The record that closes a zip archive takes at least 22 bytes, so cutting 30 removes it.
    EXPECT_THROW(ZipReader(Bytes(archive.begin(), archive.end() - 30)), ZipError);
    EXPECT_THROW(ZipReader{Bytes()}, ZipError);

    // Level 0 stores the text as it is, so it can be found and altered in the archive. Opening
    // still succeeds, and the damage shows only when the entry is read.
    archive[AsText(archive).find("hello")] = 'j';
    ZipReader reader(archive);
    EXPECT_THROW(ContentOf(reader, 0), ZipError);
}

}  // namespace
}  // namespace ombrix::sys
