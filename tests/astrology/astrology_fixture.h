#pragma once

#include "../refdata/fixture_directory.h"

namespace kelvara::testing {

// The tables of the constellation, pairing and fingerprint readings with a
// few controlled rows, built by the real build code:
// - the six facet tables hold 双子座, each text with its own marks and
//   blanks; `aiqing` has 巨蟹座 twice; 天秤座 is in none of them;
// - xingzuolove: 白羊座 with 狮子座 both ways round and 白羊座 with itself;
// - shuxianglove: 鼠 man with 牛 woman (content2 and content4 empty) and 牛
//   man with 鼠 woman (all four);
// - xuexinglove: AB with O, O with AB, A with A;
// - zhiwen: ooxxo and xxxxx.
inline void WriteAstrologyTables(const FixtureDirectory& dir) {
  dir.WriteSource("TarselFile.dll", "ndeq",
                  "title\tcontent\n"
                  "双子座\t  <p>双子座情商甲。</p><p>其二。</p>  \n");
  dir.WriteSource("TarselFile.dll", "aiqing",
                  "title\tcontent\n"
                  "双子座\t<p>实力 在</p>\n"
                  "巨蟹座\t巨蟹座先写的一行。\n"
                  "巨蟹座\t巨蟹座后写的一行。\n");
  dir.WriteSource("TarselFile.dll", "mingren",
                  "title\tcontent\tborn\n"
                  "双子座\t<p>名人<b>粗</b></p>\t某人:1917-05-29\n");
  dir.WriteSource("TarselFile.dll", "baojian",
                  "title\tcontent\n"
                  "双子座\t保健<p>一</p><p>二</p>\n");
  dir.WriteSource("TarselFile.dll", "qingxv",
                  "title\tcontent\n"
                  "双子座\t<P>建议</P>\n");
  dir.WriteSource("TarselFile.dll", "shiye",
                  "title\tcontent\n"
                  "双子座\t缺陷</p>\n");
  dir.WriteSource(
      "dream.dll", "xingzuolove",
      "xingzuo1\txingzuo2\ttitle\tcontent1\tcontent2\trelation\n"
      "白羊座\t狮子座\t 【大吉】烈火同行 \t白羊男遇狮子女。\t "
      "多让一步。 \t三合\n"
      "狮子座\t白羊座\t【大吉】王者与勇士\t狮子男遇白羊女。\t"
      "少些争抢。\t三合\n"
      "白羊座\t白羊座\t【中吉】双火\t两只白羊。\t轮流让步。\t同宫\n");
  dir.WriteSource(
      "TarselFile.dll", "shuxianglove",
      "shengxiao1\tshengxiao2\ttitle\tcontent1\tcontent2\tcontent3\t"
      "content4\trelation\n"
      "鼠\t牛\t上等婚配\t鼠男牛女其一。\t\t鼠男牛女其三。\t\t六合\n"
      "牛\t鼠\t上等婚配\t牛男鼠女一。\t牛男鼠女二。\t牛男鼠女三。\t"
      "牛男鼠女四。\t六合\n");
  dir.WriteSource("TarselFile.dll", "xuexinglove",
                  "xuexing1\txuexing2\ttitle2\tcontent\n"
                  "AB\tO\t  冷静遇上热情 \tAB型男与O型女。\n"
                  "O\tAB\t热心遇上冷面\tO型男与AB型女。\n"
                  "A\tA\t细水长流\t两个A型。\n");
  dir.WriteSource("TarselFile.dll", "zhiwen",
                  "zhiwen\tcontent\n"
                  "ooxxo\t拇指食指为斗，中指无名指为箕，小指为斗。\n"
                  "xxxxx\t五指皆箕。\n");
  dir.Build();
}

}  // namespace kelvara::testing
