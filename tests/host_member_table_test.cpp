// The member table hosts dispatch by: names in any letter case, handles present or absent.
#include <gtest/gtest.h>

#include <string>

#include "morphel/host/member_table.h"

namespace morphel::host {
namespace {

TEST(MemberTable, FindsNamesInAnyLetterCaseAndOnlyThoseNames) {
  // Lengths around the eight-byte steps of the hash, and names a letter case apart.
  const MemberTable<int> table = {
      {"X1", 1},        {"Tag", 2},          {"Caption", 3},        {"AutoSize", 4},
      {"TabHeight", 5}, {"ButtonHeight", 6}, {"FontStrikethru", 7}, {"ScaleHeightAndMore", 8}};
  struct Case {
    std::string name;
    int expected;  // 0: absent
  };
  const Case cases[] = {
      {"X1", 1},
      {"x1", 1},
      {"TAG", 2},
      {"caption", 3},
      {"autosize", 4},
      {"AUTOSIZE", 4},
      {"tabheight", 5},
      {"BUTTONheight", 6},
      {"fontstrikethru", 7},
      {"scaleheightandmore", 8},
      {"X2", 0},
      {"Ta", 0},
      {"Tag ", 0},
      {"AutoSiz", 0},
      {"AutoSizes", 0},
      {"", 0},
      // Characters that differ only in the bit that folds letters are still different names.
      {"X\x11", 0},
      {"Ta\x07", 0},
  };
  for (const Case& c : cases) {
    const MemberHandle handle = table.Resolve(c.name);
    EXPECT_EQ(static_cast<bool>(handle), c.expected != 0) << c.name;
    if (handle) {
      EXPECT_EQ(table[handle], c.expected) << c.name;
    }
    const int* found = table.find(c.name);
    EXPECT_EQ(found == nullptr ? 0 : *found, c.expected) << c.name;
  }
}

TEST(MemberTable, ReplacesUnderAnyCaseKeepsFirstOrderAndGrows) {
  MemberTable<int> table;
  EXPECT_FALSE(table.Resolve("Left"));
  for (int i = 0; i < 200; ++i) table.insert_or_assign("Member" + std::to_string(i), i);
  table.insert_or_assign("MEMBER7", 700);
  EXPECT_EQ(table.size(), 200u);
  for (int i = 0; i < 200; ++i) {
    const int* found = table.find("member" + std::to_string(i));
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(*found, i == 7 ? 700 : i);
  }
  int position = 0;
  bool in_order = true;
  table.ForEach([&](std::string_view name, int) {
    in_order = in_order && name == "Member" + std::to_string(position++);
  });
  EXPECT_TRUE(in_order);  // the first spelling and place stay
  EXPECT_EQ(table.Resolve("Member3"), table.Resolve("MEMBER3"));
  EXPECT_NE(table.Resolve("Member3"), table.Resolve("Member4"));
}

}  // namespace
}  // namespace morphel::host
