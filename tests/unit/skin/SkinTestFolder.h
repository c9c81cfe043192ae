#pragma once
// A temporary program folder for the skin readers: the program folder points at it, and the
// process-wide readers and the current profile file start afresh in every test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "skin/ConfigFile.h"
#include "skin/ProfileFile.h"
#include "skin/SkinFile.h"
#include "support/PngFiles.h"

class SkinTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qx-skin-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = std::string(pattern) + "/";
        qx::SetProgramFolderForTesting(qx::Utf8ToWide(m_root));
        ResetReaders();
    }
    void TearDown() override {
        ResetReaders();
        qx::SetProgramFolderForTesting(u"");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    static void ResetReaders() {
        CConfigFile::ResetForTesting();
        CSkinFile::ResetForTesting();
        ResetCurrentProfileFileForTesting();
    }

    CString ProgramFolder() const { return qx::Utf8ToWide(m_root); }
    // A path under the program folder, written as the system writes it: "skin\Blue\skin.ini".
    std::string FileSystemPath(const CString& relative) const { return qx::ToFileSystemPath(ProgramFolder() + relative); }

    void WriteFile(const CString& relative, const std::string& bytes) const {
        const std::filesystem::path path = FileSystemPath(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A skin.ini in the folder (relative, ending in a backslash or empty) that can draw the
    // window: the frame's four areas, each on a one-pixel image.
    void WriteUsableSkin(const CString& relativeFolder) const {
        WriteFile(relativeFolder + u"skin.ini", "[LAYOUT]\nTITLE_BAR=frame.png,0,0,0-0,30,T\n"
                                                "ADDRESS_BAR=frame.png,0,30,0-0,40,L\nMAIN_CONTENT_AREA=frame.png,0,70,0-0,0-20,L\n"
                                                "STATE_BAR=frame.png,0,20,0-0,20,B\n");
        WriteFile(relativeFolder + u"frame.png", qx::test::BlackPng(1, 1));
    }
    void MakeFolder(const CString& relative) const { std::filesystem::create_directories(FileSystemPath(relative)); }
    bool Exists(const CString& relative) const { return std::filesystem::exists(FileSystemPath(relative)); }
    std::string ReadFile(const CString& relative) const {
        std::ifstream in(FileSystemPath(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string m_root;
};
