#include <gtest/gtest.h>

#include "settings/cini.h"
#include "settings/ini_document.h"
#include "support/scratch_dir.h"

using namespace mirelk;
using mirelk::testing::ScratchDir;

TEST(IniDocument, PrivateProfileReading) {
    const IniDocument doc(
        "; comment\r\n"
        "[Sys]\r\n"
        "  fenxitimes = 200  \r\n"
        "FenXiTimes=300\r\n"  // the first match wins
        "Quoted=\"a b\"\r\n"
        "[guolv]\r\n"
        "Check3=0\r\n"
        "[SYS]\r\n"
        "NumSplit=2\r\n");
    EXPECT_EQ(doc.Get("sys", "FenXiTimes"), "200");
    EXPECT_EQ(doc.Get("Sys", "Quoted"), "a b");
    EXPECT_EQ(doc.Get("GuoLv", "CHECK3"), "0");
    EXPECT_EQ(doc.Get("Sys", "NumSplit"), std::nullopt);  // only the first [Sys] is read
    EXPECT_EQ(doc.Get("Sys", "Missing"), std::nullopt);
    EXPECT_EQ(doc.Get("Nope", "FenXiTimes"), std::nullopt);
}

TEST(IniDocument, WritingKeepsOtherLines) {
    IniDocument doc("; keep me\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    doc.Set("a", "X", "10");                  // replaced in place, keeping the stored key name
    doc.Set("A", "z", "3");                   // appended at the end of [A], before the blank line
    doc.Set("C", "w", "4");                   // new section at the end
    doc.Set("B", "v", "5\r\n[Evil]\r\nk=1");  // line breaks cannot add sections
    EXPECT_EQ(doc.Serialize(),
              "; keep me\r\n[A]\r\nx=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\nv=5  [Evil]  k=1\r\n[C]\r\nw=4\r\n");
}

TEST(CIni, ReadWriteDefaultsAndTheCut) {
    ScratchDir dir;
    CIni ini(dir.path(), "config", "GuoLv");
    EXPECT_EQ(ini.ReadInt("Check1", 1), 1);  // missing file
    EXPECT_EQ(ini.ReadText("Name", "dflt"), "dflt");

    EXPECT_TRUE(ini.WriteInt("Check1", 0));  // creates the file and the section
    EXPECT_EQ(dir.Read("config"), "[GuoLv]\r\nCheck1=0\r\n");
    EXPECT_EQ(ini.ReadInt("check1", 1), 0);

    ini.SetSection("Sys");
    EXPECT_EQ(ini.ReadInt("Check1", 7), 7);  // other section
    EXPECT_TRUE(ini.WriteText("Text", std::string(300, 'x')));
    EXPECT_EQ(ini.ReadText("Text", "").size(), 255u);
    EXPECT_TRUE(ini.WriteText("Bad", "abc"));
    EXPECT_EQ(ini.ReadInt("Bad", 5), 0);  // no digits
    EXPECT_TRUE(ini.WriteText("Lead", " 42abc"));
    EXPECT_EQ(ini.ReadInt("Lead", 5), 42);
    EXPECT_EQ(ini.ReadText("Absent", std::string(300, 'd')).size(), 255u);
}

// Values are cut at 255 characters, never inside a character: an address of
// Chinese characters keeps 255 whole characters and stays valid UTF-8.
TEST(CIni, ValuesAreCutAtCharactersNotBytes) {
    ScratchDir dir;
    CIni ini(dir.path(), "sysData", "Config");
    std::string chinese;
    for (int i = 0; i < 300; ++i) chinese += "\xe5\x9c\xb0";  // "地", three bytes each
    const std::string mixed = "http://h/" + chinese;          // 9 one-byte characters first

    ASSERT_TRUE(ini.WriteText("DownLoadHisAddress", mixed));
    const std::string read = ini.ReadText("DownLoadHisAddress", "");
    EXPECT_EQ(read, mixed.substr(0, 9 + 246 * 3));
    EXPECT_EQ(ini.ReadText("Absent", chinese), chinese.substr(0, 255 * 3));
    // Exactly 255 characters come back whole.
    const std::string exact = chinese.substr(0, 255 * 3);
    ASSERT_TRUE(ini.WriteText("Exact", exact));
    EXPECT_EQ(ini.ReadText("Exact", ""), exact);
}
