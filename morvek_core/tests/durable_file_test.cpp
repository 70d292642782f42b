/*
 * Checks the two durable writers in one folder. writeFileDurably creates a file or replaces one.
 * writeNewFileDurably throws std::system_error when the name is already taken, even by a symbolic
 * link, and leaves the existing contents and any link target untouched.
 */
#include "platform/durable_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DurableFile, ReplacesOrCreatesOnlyNewFilesAsAsked) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path dir = folder.path().toStdString();
    const fs::path file = dir / "file";

    writeFileDurably(file, "first");
    writeFileDurably(file, "second");
    EXPECT_EQ(contents(file), "second");

    writeNewFileDurably(dir / "new", "made");
    EXPECT_EQ(contents(dir / "new"), "made");
    // The name is taken by the file the writes above made, so nothing may be written.
    EXPECT_THROW(writeNewFileDurably(file, "third"), std::system_error);
    EXPECT_EQ(contents(file), "second");

    // A planted link, even one that points nowhere yet, is neither followed nor replaced.
    fs::create_symlink(file, dir / "link");
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    EXPECT_THROW(writeNewFileDurably(dir / "link", "x"), std::system_error);
    EXPECT_THROW(writeNewFileDurably(dir / "dangling", "x"), std::system_error);
    EXPECT_EQ(contents(file), "second");
    // The dangling link's target was not created, which shows the link was not followed.
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

} // namespace
