// The table of properties drives every way of reaching a property: each row is found by name and
// by identifier, reads the field it names, and a let through it changes that field alone.

#include <gtest/gtest.h>

#include "control_harness.h"
#include "morphel/control/properties.h"
#include "morphel/host/errors.h"

namespace morphel {
namespace {

using control::LetRule;
using control::PropertyInfo;
using control::PropertyType;
using host::Variant;

// Every property's value as the host reads it, in table order.
std::vector<Variant> Snapshot(const control::Morphel& m) {
  std::vector<Variant> values;
  for (const PropertyInfo& row : control::PropertyTable()) {
    values.push_back(control::ValueOf(m.properties(), row));
  }
  return values;
}

TEST(ControlPropertyTable, EveryRowIsOneMemberReachedByNameAndIdentifier) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  ASSERT_EQ(control::PropertyTable().size(), 21u);
  for (const PropertyInfo& row : control::PropertyTable()) {
    const control::MemberInfo* member = control::FindMember(row.name);
    ASSERT_NE(member, nullptr) << row.name;
    EXPECT_EQ(member->kind, control::MemberKind::Property) << row.name;
    EXPECT_EQ(member->dispid, row.dispid) << row.name;
    EXPECT_EQ(member->description, row.description) << row.name;
    EXPECT_EQ(member->browsable, row.browsable) << row.name;
    const Variant value = control::ValueOf(m->properties(), row);
    EXPECT_EQ(*m->Get(row.name), value) << row.name;
    EXPECT_EQ(*m->Invoke(row.dispid, control::InvokeKind::PropertyGet), value) << row.name;
    // The bag is handed 16-bit defaults, True as -1.
    EXPECT_EQ(control::StoredDefault(row).type(), host::VarType::Integer) << row.name;
  }
  EXPECT_EQ(control::FindProperty("minformwidth")->name, "MinFormWidth");
  EXPECT_EQ(control::FindProperty("SaveForm"), nullptr);
}

TEST(ControlPropertyTable, ALetChangesItsOwnFieldAloneAndAFailedOneNothing) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  h.runtime.dialogs().QueueAnswer(host::kAnswerYes);
  h.runtime.dialogs().QueueAnswer(host::kAnswerYes);
  h.runtime.dialogs().QueueAnswer(host::kAnswerYes);
  const auto& rows = control::PropertyTable();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PropertyInfo& row = rows[i];
    const std::vector<Variant> before = Snapshot(*m);

    // A value that converts to no property type fails with 13 and leaves every field as it was.
    EXPECT_EQ(m->Set(row.name, Variant("not a number")).error().number, host::kTypeMismatch)
        << row.name;
    EXPECT_EQ(Snapshot(*m), before) << row.name;

    const Variant next = row.type == PropertyType::Boolean
                             ? Variant::FromBool(!*before[i].ToBool())
                             : Variant(std::int32_t{row.type == PropertyType::Long ? 4321 : 3});
    const auto result = m->Set(row.name, next);
    std::vector<Variant> expected = before;
    if (row.let == LetRule::ReadOnly) {
      EXPECT_FALSE(result) << row.name;
    } else {
      ASSERT_TRUE(result) << row.name;
      expected[i] = next;
    }
    EXPECT_EQ(Snapshot(*m), expected) << row.name;
  }
}

}  // namespace
}  // namespace morphel
